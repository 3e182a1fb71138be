#pragma once
// "Estudio paramétrico": the run repeated over a range of recorder
// temperatures, shown as a table and as a chart of one result, and exported
// as CSV. The study runs on a thread of its own so the window stays
// responsive; it can be cancelled. The main window is not touched.
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "model/estudio/barrido.h"
#include "model/estudio/barrido_csv.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class Interaccion;
class ModeloBarrido;

class Estudio : public QWidget {
    Q_OBJECT
public:
    // Where "Exportar CSV" writes and in which dialect.
    struct Destino {
        QString ruta;
        autoclave::DialectoCsv dialecto;
    };

    // `inicial` fills the inputs: the range defaults and the main window's
    // ambient inputs and heat option.
    Estudio(Interaccion& io, const autoclave::ParametrosBarrido& inicial);
    ~Estudio() override;

    // The size the window opens at: the table's fifteen columns side by side
    // without a scroll bar, the chart below, within a 1280 × 800 screen.
    static QSize tamanoInicial();

    // The study the inputs describe; raises ErrorEjecucion for a field that
    // is not a number.
    autoclave::ParametrosBarrido parametros() const;
    bool calculando() const { return hilo_.joinable(); }
    const std::vector<autoclave::FilaBarrido>& filas() const;
    // Writes the CSV whole or not at all; false after telling the operator why.
    bool exporta(const Destino& destino);
    // The same for the Excel workbook (.xlsx) of the table.
    bool exportaXlsx(const QString& ruta);

signals:
    // A study has ended: completed, cancelled or failed.
    void terminado();

private:
    struct Resultado {
        std::optional<std::vector<autoclave::FilaBarrido>> filas;
        std::vector<autoclave::FilaBarrido> parciales;  // the rows done when cancelled
        std::optional<QString> error;
    };
    void construye(const autoclave::ParametrosBarrido& inicial);
    void calcular();
    void cancelar();
    void exportar();
    void exportarXlsx();
    // Writes `bytes` whole to `ruta` or nothing; false after telling the operator why.
    bool guarda(const QString& ruta, const std::string& bytes, const std::string& que);
    void termina(Resultado r);
    void dibuja();
    void enCurso(bool si);
    void informa(const QString& texto);

    Interaccion& io_;
    QLineEdit* desde_ = nullptr;
    QLineEdit* hasta_ = nullptr;
    QLineEdit* paso_ = nullptr;
    QComboBox* aspersores_ = nullptr;
    QLineEdit* ambiente_ = nullptr;
    QComboBox* unidadAmbiente_ = nullptr;
    QLineEdit* presion_ = nullptr;
    QComboBox* unidadPresion_ = nullptr;
    QComboBox* calores_ = nullptr;
    QLineEdit* tiempoProceso_ = nullptr;  // the cycle of each run's F0
    QLineEdit* tref_ = nullptr;
    QLineEdit* z_ = nullptr;
    QPushButton* calcular_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* exportarXlsx_ = nullptr;
    QComboBox* formato_ = nullptr;  // the CSV dialect "Exportar CSV" writes
    QProgressBar* progreso_ = nullptr;
    QLabel* estado_ = nullptr;
    QComboBox* resultado_ = nullptr;
    QTableView* tabla_ = nullptr;
    ModeloBarrido* modelo_ = nullptr;
    QChart* grafica_ = nullptr;
    QChartView* vistaGrafica_ = nullptr;

    std::thread hilo_;
    std::atomic<bool> cancelado_ = false;
    std::atomic<std::size_t> hechas_ = 0, total_ = 0;
    QTimer reloj_;  // brings the progress bar up to date while a study runs
};
