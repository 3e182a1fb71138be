/*
 * Builds fonts from a list of family preferences: Qt takes the first family installed, so
 * Liberation Sans stands in where the Windows families are absent, and the sans-serif hint covers
 * a system with none of them.
 */
#include "ui/medidas.h"

QFont fuenteArial(double puntos, bool negrita) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QFont fuenteSansSerif(double puntos, bool negrita) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}
