#pragma once
// The main window "Quelvaro": the inputs, the stage display, the result boxes
// with their unit lists and the menus. It owns the process state and is the
// operator the computation core talks to.
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "model/operador/operador.h"
#include "model/ciclo/ciclo.h"
#include "model/simulacion/estadosim.h"
#include "model/simulacion/simular.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class Ayuda;
class GraficaCiclo;
class Estudio;
class VentanaRegistro;
class Interaccion;
class Opciones;
namespace autoclave {
struct Documento;
}

// Where "&Guardar " writes the results report.
QString rutaInforme();

// What the key filter of the three input boxes does with a key press:
// passes it, discards it (silently or with the beep), or pastes only the
// characters the boxes take.
enum class AccionTecla { Pasa, Descarta, DescartaConPitido, PegaFiltrado };
// The characters a value box takes: digits, "+", ",", "-" and ".".
bool caracterDeValor(QChar c);
class QKeyEvent;
AccionTecla filtraTecla(const QKeyEvent& tecla);

class Form1 : public QMainWindow, public autoclave::Operador {
    Q_OBJECT
public:
    explicit Form1(Interaccion& io, QWidget* padre = nullptr);
    ~Form1() override;

    // The load sequence, run before the window is first shown. Returns false
    // after telling the operator when a help file is missing in `dir`.
    bool carga(const QString& dir);

    autoclave::EstadoSim& estado() { return est_; }

    // The operator interface of the computation core.
    std::string texto(autoclave::Caja caja) override;
    int indice(autoclave::Lista lista) override;
    void escribe(autoclave::Caja caja, const std::string& texto) override;
    void selecciona(autoclave::Lista lista, int indice) override;
    void mensaje(const std::string& texto, const std::string& titulo, bool critico) override;
    std::optional<std::string> pregunta(const std::string& prompt, const std::string& titulo) override;
    bool aspersoresAbiertos() override;

    // Writes the results report and says where it went.
    void guardarinforme();

    // The inputs and sprinkler state of the last completed run, as read when
    // it started; what is drawn or reported from the run uses these.
    const autoclave::EntradaSim& entradaCorrida() const { return entradaCorrida_; }
    // Process time, Tref and z of the cycle: the chart window's while it is
    // open, otherwise the defaults.
    autoclave::OpcionesCiclo opcionesCiclo() const;

    // The printable report of the last completed run: written as a PDF file
    // the operator names, or sent to a printer through a preview.
    void exportarPdf();
    void imprimir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void construyeMenus();
    QLineEdit* caja(const std::string& nombre) const;
    QComboBox* lista(const std::string& nombre) const;
    QLineEdit* caja(autoclave::Caja c) const { return caja(autoclave::nombre(c)); }
    QComboBox* lista(autoclave::Lista l) const { return lista(autoclave::nombre(l)); }
    void convierte(QComboBox* lista);
    void etapa(int indice);
    // The notes on what the last run cannot stand for, by its frames.
    void muestraNotas();
    void simularClic();
    void corregirClic();
    void abreArchivo();
    void muestraOpciones();
    void muestraAyuda(QPointer<Ayuda>& ventana, bool autoclave);
    autoclave::Documento documento();
    void abreVer();
    void muestraGraficaCiclo();
    void muestraEstudio();
    void abreRegistro();
    // The last completed run's cycle under `opciones` for the log window:
    // none before a run, or when it cannot be drawn (the operator is told
    // why, unless `callado`: another window has just said so).
    std::optional<autoclave::Ciclo> cicloRegistro(const autoclave::OpcionesCiclo& opciones, bool callado = false);
    // The open log window draws the run just completed.
    void registroSigueCorrida();

    Interaccion& io_;
    autoclave::EstadoSim est_;
    std::map<std::string, QLineEdit*> cajas_;
    std::map<std::string, QComboBox*> listas_;
    QButtonGroup* etapas_ = nullptr;
    QButtonGroup* aspersores_ = nullptr;
    QLabel* imagenes_[3] = {};
    QWidget* marcosEtapa_[3] = {};
    QLabel* notaEnfriamiento_ = nullptr;  // by the cooling frame: its boxes have no data
    QLabel* avisoEbullicion_ = nullptr;   // under the internal conditions: below boiling
    QAction* guardar_ = nullptr;
    QMenu* ver_ = nullptr;
    autoclave::EntradaSim entradaCorrida_;
    QDateTime horaCorrida_;  // when the last completed run started
    QAction* exportarPdf_ = nullptr;
    QAction* imprimir_ = nullptr;
    QPointer<Ayuda> aa_;
    QPointer<Ayuda> ap_;
    QPointer<Opciones> op_;
    // The cycle chart and the state of the last completed run it draws.
    QAction* graficaCiclo_ = nullptr;
    QPointer<GraficaCiclo> grafica_;
    autoclave::EstadoSim estadoCorrida_;
    std::shared_ptr<const autoclave::Tabla> vaporCorrida_;  // its steam table
    QPointer<Estudio> estudio_;
    QPointer<VentanaRegistro> registro_;  // the measured log's window
};
