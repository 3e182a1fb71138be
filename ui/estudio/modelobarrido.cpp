#include "ui/estudio/modelobarrido.h"

#include <algorithm>

#include <cmath>
#include <optional>

#include "data/numeros.h"
#include "data/textocorto.h"

using autoclave::columnasBarrido;
using autoclave::FilaBarrido;

namespace {
constexpr int kColumnasFijas = 2;  // temperature, sprinklers

QString titulo(int seccion) {
    if (seccion == 0) return QStringLiteral("Temperatura (°F)");
    if (seccion == 1) return QStringLiteral("Aspersores");
    const auto& c = columnasBarrido()[static_cast<size_t>(seccion - kColumnasFijas)];
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.titulo), QString::fromUtf8(c.unidad));
}

// The heading folded into lines no longer than its longest word, so a column
// is as wide as its figures or that word, not as its whole heading.
QString enLineas(const QString& texto) {
    const QStringList palabras = texto.split(QLatin1Char(' '));
    qsizetype ancho = 0;
    for (const QString& p : palabras) ancho = std::max(ancho, p.size());
    QStringList lineas;
    for (const QString& p : palabras) {
        if (!lineas.isEmpty() && lineas.back().size() + 1 + p.size() <= ancho)
            lineas.back() += QLatin1Char(' ') + p;
        else
            lineas.append(p);
    }
    return lineas.join(QLatin1Char('\n'));
}
}  // namespace

namespace {
// Decimals of a number's shortest text ("311.4864" → 4, "1.5e-05" → 6).
int decimalesDe(const std::string& t) {
    const auto e = t.find('e');
    const std::string mantisa = t.substr(0, e);
    const auto punto = mantisa.find('.');
    const int propios = punto == std::string::npos ? 0 : int(mantisa.size() - punto - 1);
    return e == std::string::npos ? propios : std::max(0, propios - std::stoi(t.substr(e + 1)));
}
}  // namespace

// One number of decimals per column: as many as its most precise figure
// needs, but no more than 7 significant digits of its largest give (the
// results are 32-bit values).
void ModeloBarrido::fija(std::vector<FilaBarrido> filas) {
    beginResetModel();
    filas_ = std::move(filas);
    const int columnas = columnCount();
    decimales_.assign(static_cast<size_t>(columnas), 0);
    for (int c = 0; c < columnas; ++c) {
        if (c == 1) continue;
        int necesarios = 0;
        double mayor = 0;
        for (const FilaBarrido& f : filas_) {
            const std::optional<double> x =
                c == 0 ? f.temperatura : autoclave::valorColumna(columnasBarrido()[static_cast<size_t>(c - kColumnasFijas)], f);
            if (!x) continue;
            mayor = std::max(mayor, std::fabs(*x));
            const std::string t = c == 0 ? autoclave::textoTemperatura(*x) : autoclave::textoCorto(static_cast<float>(*x));
            necesarios = std::max(necesarios, decimalesDe(t));
        }
        const int siete = c == 0 || mayor == 0 ? necesarios : 6 - int(std::floor(std::log10(mayor)));
        decimales_[static_cast<size_t>(c)] = std::clamp(std::min(necesarios, siete), 0, 9);
    }
    endResetModel();
}

int ModeloBarrido::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloBarrido::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : kColumnasFijas + static_cast<int>(columnasBarrido().size());
}

QVariant ModeloBarrido::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const FilaBarrido& f = filas_[static_cast<size_t>(indice.row())];
    const int c = indice.column();
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (c == 1) {
        if (rol == Qt::DisplayRole) return f.abiertos ? QStringLiteral("Abiertos") : QStringLiteral("Cerrados");
        if (rol == Qt::UserRole) return f.abiertos;
        return {};
    }
    const std::optional<double> valor =
        c == 0 ? f.temperatura : autoclave::valorColumna(columnasBarrido()[static_cast<size_t>(c - kColumnasFijas)], f);
    // A result the run has no data for is an empty cell.
    if (!valor) return rol == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    const double x = *valor;
    if (rol == Qt::UserRole) return x;
    if (rol != Qt::DisplayRole) return {};
    return QString::number(x, 'f', c < static_cast<int>(decimales_.size()) ? decimales_[static_cast<size_t>(c)] : 6);
}

QVariant ModeloBarrido::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion == Qt::Vertical) return rol == Qt::DisplayRole ? QVariant(seccion + 1) : QVariant();
    if (seccion < 0 || seccion >= columnCount()) return {};
    // Display: folded into lines; tool tip: the heading on one line.
    if (rol == Qt::DisplayRole) return enLineas(titulo(seccion));
    if (rol == Qt::ToolTipRole) return titulo(seccion);
    return {};
}
