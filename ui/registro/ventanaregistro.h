#pragma once
// "Registro de temperaturas": a logger's file opened next to the simulator.
// A preview of its first rows with the role and unit found for each column
// (the temperature columns' unit and role can be changed), the results per
// column with the verdict in words and colour, the measured curves over the
// simulated cycle (aligned at steam on), the heat-penetration plot on
// semi-log axes with the fitted line, and the section as a PDF.
#include <QWidget>
#include <optional>

#include "data/registro.h"
#include "model/ciclo/ciclo.h"
#include "model/registro/analisis.h"
#include "model/registro/prediccion.h"

class Interaccion;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class GraficasRegistro;

class VentanaRegistro : public QWidget {
    Q_OBJECT
public:
    explicit VentanaRegistro(Interaccion& io);

    // The simulated cycle drawn under the measured curves (none: only the
    // readings), and the Tref and z the window starts from; both used from
    // the next file read.
    void fijaCiclo(std::optional<autoclave::Ciclo> ciclo, const autoclave::OpcionesCiclo& opciones);

    // The simulated cycle of a new run, drawn at once under the readings
    // shown; the file, its columns' units and roles and Tref, z and the
    // target stay as the operator left them.
    void muestraCiclo(std::optional<autoclave::Ciclo> ciclo);

    // The product model whose cold spot is predicted under the measured
    // retort, from the log's measured initial temperature (none: no
    // prediction); used from the next file read.
    void fijaProducto(std::optional<autoclave::Producto> producto);

    // Reads the file at `ruta` and shows it; false, after telling the
    // operator why, when it cannot be read: then nothing of it is shown, and
    // choosing the unit or the date order reads it again.
    bool abre(const QString& ruta);

    // The log as read, and the analysis shown now.
    const std::optional<autoclave::Registro>& registro() const { return registro_; }
    const std::optional<autoclave::AnalisisRegistro>& analisis() const { return analisis_; }
    const std::optional<autoclave::PrediccionRegistro>& prediccion() const { return prediccion_; }

    // Writes the PDF section; false after telling the operator why not.
    bool exportaPdf(const QString& ruta);

private:
    autoclave::OpcionesLectura opcionesLectura() const;
    void relee();
    void llenaVista();
    void llenaColumnas();
    void recalcula();
    void muestraResultados();
    void exportaPdfClic();

    Interaccion& io_;
    QString ruta_;
    std::optional<autoclave::Ciclo> ciclo_;
    std::optional<autoclave::Registro> registro_;  // as read
    autoclave::Registro usado_;                    // its kept columns in their chosen units
    std::optional<autoclave::AnalisisRegistro> analisis_;
    std::optional<autoclave::Producto> producto_;
    std::optional<autoclave::PrediccionRegistro> prediccion_;

    QLabel* archivo_ = nullptr;
    QComboBox* unidadSin_ = nullptr;
    QComboBox* fecha_ = nullptr;
    QDoubleSpinBox* tref_ = nullptr;
    QDoubleSpinBox* z_ = nullptr;
    QDoubleSpinBox* objetivo_ = nullptr;
    QTableWidget* vista_ = nullptr;
    QTableWidget* columnas_ = nullptr;
    QLabel* resumen_ = nullptr;
    QLabel* prediccionTexto_ = nullptr;
    QTableWidget* resultados_ = nullptr;
    GraficasRegistro* graficas_ = nullptr;
    QPushButton* exportar_ = nullptr;
};
