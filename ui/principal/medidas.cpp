/*
 * Builds fonts from a list of families tried in order, falling back to any sans-serif face, at a
 * point size that may be fractional and with optional bold.
 */
#include "ui/principal/medidas.h"

namespace {

QFont fuente(const QStringList& familias, double puntos, bool negrita) {
    QFont f;
    f.setFamilies(familias);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace

QFont fuenteArial(double puntos, bool negrita) {
    // Liberation Sans is the fallback when Arial is missing.
    return fuente({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, puntos, negrita);
}

QFont fuenteSansSerif(double puntos, bool negrita) {
    return fuente({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans")},
                  puntos, negrita);
}
