/*
 * Builds and fills the F0-by-stage tables: tablaEtapas returns a configured table without a
 * parent, celdaEtapa puts a new item in a cell, and f0Texto formats the atmosphere's F0 for it.
 */
#include "ui/comun/tablaetapas.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* tablaEtapas(int filas, const QStringList& cabeceras, const QString& nombre, const QString& accesible) {
    // No parent: the widget or layout the caller adds the table to becomes its owner.
    auto* tabla = new QTableWidget(filas, static_cast<int>(cabeceras.size()));
    tabla->setObjectName(nombre);
    tabla->setAccessibleName(accesible);
    tabla->setHorizontalHeaderLabels(cabeceras);
    tabla->verticalHeader()->hide();
    tabla->setTabKeyNavigation(false);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionMode(QAbstractItemView::NoSelection);
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Set after the mode for all sections, so column 0 overrides the stretch.
    tabla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return tabla;
}

void celdaEtapa(QTableWidget* tabla, int fila, int col, const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    // Column 0, the stage name, keeps the default alignment.
    if (col > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tabla->setItem(fila, col, item);
}

QString f0Texto(const std::optional<float>& f0) {
    // For example, 0.5 shows as "0.5000"; only an empty optional gives "sin datos", while zero
    // shows as "0.0000".
    return f0 ? QString::number(double(*f0), 'f', 4) : QStringLiteral("sin datos");
}
