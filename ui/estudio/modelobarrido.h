#pragma once
// The rows of a parametric study as a Qt table: the temperature, the
// sprinklers and every result, one row per run, units in the headings.
#include <QAbstractTableModel>
#include <vector>

#include "model/estudio/barrido.h"

class ModeloBarrido : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void fija(std::vector<autoclave::FilaBarrido> filas);
    const std::vector<autoclave::FilaBarrido>& filas() const { return filas_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    // Display: the number with as many decimals as every other of its column;
    // Qt::UserRole: the number itself.
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

private:
    std::vector<autoclave::FilaBarrido> filas_;
    std::vector<int> decimales_;  // per column, set when the rows are
};
