#pragma once
// The colours of the charts, one set for the screen and the paper: what the
// operator sees is what prints.
#include <QColor>
#include <cstddef>
#include <iterator>

namespace documento {

inline const QColor kColorTemperatura(192, 57, 43);
inline const QColor kColorPresion(36, 113, 163);
inline const QColor kColorF0(30, 132, 73);
inline const QColor kColorNivel(125, 60, 152);
// Light shades of the four stages, in their order, laid over white.
inline const QColor kColoresEtapa[] = {QColor(245, 183, 177, 110), QColor(250, 215, 160, 110),
                                       QColor(171, 235, 198, 110), QColor(174, 214, 241, 110)};

// The measured log's curves: the simulated cycle in grey under the readings,
// the retort's column in red, the product columns in turn.
inline const QColor kColorSimulada(0x90, 0x90, 0x90);
inline const QColor kColorAutoclaveMedido(0xb0, 0x30, 0x20);
inline const QColor kColoresProducto[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0x2e, 0x8b, 0x57), QColor(0x8e, 0x44, 0xad),
                                          QColor(0xd3, 0x7a, 0x00), QColor(0x00, 0x80, 0x80)};
inline QColor colorProducto(size_t i) { return kColoresProducto[i % std::size(kColoresProducto)]; }

}  // namespace documento
