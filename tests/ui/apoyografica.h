#pragma once
// Test support for the cycle chart window: its children by name, a chart's
// series by its legend name and a table's cell text.
#include <gtest/gtest.h>

#include <QLineSeries>
#include <QTableWidget>
#include <QWidget>

#include "ui/ciclo/graficaetapas.h"

// The child `nombre` of `g`; a failure when there is none.
template <class T>
T* en(QWidget* g, const char* nombre) {
    T* w = g->findChild<T*>(QString::fromUtf8(nombre));
    if (!w) ADD_FAILURE() << "no existe " << nombre;
    return w;
}

// The series called `nombre` in the chart `grafica` of `g`.
inline QLineSeries* serie(QWidget* g, const char* grafica, const char* nombre) {
    for (QAbstractSeries* s : en<GraficaEtapas>(g, grafica)->chart()->series())
        if (s->name() == QString::fromUtf8(nombre)) return qobject_cast<QLineSeries*>(s);
    ADD_FAILURE() << "no hay serie " << nombre;
    return nullptr;
}

// The text of a cell of the table `tabla` in `g`; empty when the cell is.
inline QString celda(QWidget* g, const char* tabla, int fila, int col) {
    QTableWidgetItem* i = en<QTableWidget>(g, tabla)->item(fila, col);
    return i ? i->text() : QString();
}
