#pragma once
// The colours of the printed pages: dark grey ink on white, thin rules under
// rows and titles, a light grid in the charts, pale backgrounds for a table's
// header and for a row set apart (a stage, a total), and the verdict's green
// and red, light enough for dark text (the log window shows the same).
#include <QColor>

namespace documento {

inline const QColor kTinta(0x20, 0x20, 0x20);
inline const QColor kSuave(0x60, 0x60, 0x60);  // notes, footers, scale labels
inline const QColor kAviso(0xa0, 0x20, 0x10);  // a warning over the results
inline const QColor kLinea(0xb0, 0xb0, 0xb0);
inline const QColor kRejilla(0xdd, 0xdd, 0xdd);
inline const QColor kFondoCabecera(0xe4, 0xea, 0xf2);
inline const QColor kFondoFila(0xf2, 0xf2, 0xf2);
inline const QColor kCumple(0xd8, 0xf0, 0xd8);
inline const QColor kNoCumple(0xf8, 0xd8, 0xd4);

}  // namespace documento
