#pragma once
// The colours of the cycle's chart, one set for the screen and the paper:
// what the operator sees is what prints.
#include <QColor>

namespace documento {

inline const QColor kColorTemperatura(192, 57, 43);
inline const QColor kColorPresion(36, 113, 163);
inline const QColor kColorF0(30, 132, 73);
inline const QColor kColorNivel(125, 60, 152);
// Light shades of the four stages, in their order, laid over white.
inline const QColor kColoresEtapa[] = {QColor(245, 183, 177, 110), QColor(250, 215, 160, 110),
                                       QColor(171, 235, 198, 110), QColor(174, 214, 241, 110)};

}  // namespace documento
