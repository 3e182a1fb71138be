#pragma once
// What the log window's files share: text conversion, the verdict colours
// and the roles a temperature column can take.
#include <QColor>
#include <QString>
#include <string>

#include "documento/colorespagina.h"

namespace registro_ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// Light backgrounds that keep dark text readable: met, not met; as printed.
inline const QColor& kCumple = documento::kCumple;
inline const QColor& kNoCumple = documento::kNoCumple;

// Entries of a temperature column's role list.
enum Papel { kAutoclave = 0, kProducto = 1, kIgnorar = 2 };

}  // namespace registro_ui
