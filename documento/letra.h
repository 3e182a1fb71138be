#pragma once
// The report's typeface and text conversion, shared by its pages and chart.
#include <QFont>
#include <QString>
#include <string>

namespace documento {

// Liberation Sans, metric-compatible with Arial, is embedded in the PDF.
inline QFont letra(double puntos, bool negrita = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace documento
