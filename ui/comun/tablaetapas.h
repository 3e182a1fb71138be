#pragma once
// The read-only table of F0 by stage that the cycle and product windows show.
#include <QStringList>
#include <optional>

class QTableWidget;

// A table of `filas` rows headed by `cabeceras`, named `nombre` (object name)
// and `accesible` (accessible name): no editing, no selection, no scroll bars,
// sized to its contents; the first column fits its text, the others share the
// rest. Tab leaves the table for the next control; the arrows move between cells.
QTableWidget* tablaEtapas(int filas, const QStringList& cabeceras, const QString& nombre, const QString& accesible);

// Puts `texto` in the cell (`fila`, `col`) of such a table: the stage name on
// the left, the figures right-aligned.
void celdaEtapa(QTableWidget* tabla, int fila, int col, const QString& texto);

// The atmosphere's F0 as the tables show it: four decimals, or "sin datos".
QString f0Texto(const std::optional<float>& f0);
