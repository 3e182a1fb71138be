/*
 * Starts the program either normally or as an unattended screenshot run. The screenshot run drives
 * the main window in a fixed order: it simulates, then shows the three stages, the menu windows,
 * the product chart, the parametric study, the optional log and a 150 °F run. Each step finds its
 * controls and windows by object name. InteraccionCapturas answers every dialog so that nothing
 * waits for an operator. Every image goes through guarda, and the exit code is 0 only if every
 * image was saved.
 */
#include "ui/principal/aplicacion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "ui/ciclo/graficaciclo.h"
#include "ui/estudio/estudio.h"
#include "ui/principal/form1.h"
#include "ui/principal/interaccionqt.h"
#include "ui/comun/paleta.h"
#include "ui/principal/teclado.h"
#include "ui/principal/ventanas.h"

// Returns 1 when the data in the current folder cannot be loaded; otherwise returns the event
// loop's exit code.
int arranca(Interaccion& io) {
    instalaTeclaEntrar();
    Form1 ventana(io);
    if (!ventana.carga(QDir::currentPath())) return 1;
    ventana.show();
    return QApplication::exec();
}

namespace {

// Runs a local event loop for `ms` milliseconds so that pending paints and layouts happen. The
// timer is tied to `bucle`, so it cannot outlive the loop.
void espera(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Raises the window and lets it paint for 300 ms before grabbing it; without that wait the image
// can show a stale or covered window. It reports each file on stderr.
bool guarda(QWidget* w, const QString& archivo) {
    w->raise();
    espera(300);
    const bool bien = w->grab().save(archivo);
    std::fprintf(stderr, "%s %s\n", bien ? "guardada" : "NO guardada", qPrintable(archivo));
    return bien;
}

// No operator is there: dialogs are reported and cancelled, the start window
// is photographed and closed.
class InteraccionCapturas : public InteraccionQt {
public:
    explicit InteraccionCapturas(QString dir) : dir_(std::move(dir)) {}

    void mensaje(QWidget*, const QString& texto, const QString& titulo, bool) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(texto));
    }
    std::optional<QString> pregunta(QWidget*, const QString& prompt, const QString&) override {
        std::fprintf(stderr, "sin respuesta: %s\n", qPrintable(prompt));
        return std::nullopt;
    }
    void inicio() override {
        Ini ini;
        ini.show();
        // guarda comes before `&& bien_` so that the capture still happens after an earlier
        // failure; written the other way round, short-circuiting would skip it.
        bien_ = guarda(&ini, dir_ + QStringLiteral("/inicio.png")) && bien_;
        ini.close();
    }
    void pitido() override {}
    // The log opened over the run: AUTOCLAVE_CAPTURAS_REGISTRO names it.
    std::optional<QString> archivoAbrir(QWidget*, const QString&, const QString&) override {
        // An unset or empty variable gives std::nullopt, so no log is opened.
        const QString ruta = qEnvironmentVariable("AUTOCLAVE_CAPTURAS_REGISTRO");
        if (ruta.isEmpty()) return std::nullopt;
        return ruta;
    }

    bool bien_ = true;

private:
    QString dir_;
};

// The example log over the run's cycle, with a target of 2 min so that both
// verdicts show and the chart's product set to the log's jar (50 × 60 mm,
// 1.7e-7 m²/s) so that its prediction is drawn, then its heat-penetration plot.
bool capturaRegistro(Form1& ventana, const QString& dir) {
    // The chart's product is set before the log window opens, so that the log window draws the
    // prediction for that product.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<GraficaCiclo*>(w); g && g->isVisible()) {
            g->findChild<QComboBox*>(QStringLiteral("modeloProducto"))->setCurrentIndex(1);
            g->findChild<QComboBox*>(QStringLiteral("envase"))->setCurrentText(QStringLiteral("Otro cilindro"));
            g->findChild<QDoubleSpinBox*>(QStringLiteral("diametro"))->setValue(50);
            g->findChild<QDoubleSpinBox*>(QStringLiteral("altura"))->setValue(60);
            g->findChild<QDoubleSpinBox*>(QStringLiteral("difusividad"))->setValue(1.7);
        }
    ventana.findChild<QAction*>(QStringLiteral("mnuregistro"))->trigger();
    QWidget* registro = nullptr;
    // If several visible windows match, the last one found is used; if none does, the capture
    // fails.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VentanaRegistro") && w->isVisible()) registro = w;
    if (!registro) return false;
    registro->findChild<QDoubleSpinBox*>(QStringLiteral("f0Objetivo"))->setValue(2);
    bool bien = guarda(registro, dir + QStringLiteral("/registro.png"));
    // Tab index 1 holds the heat-penetration plot.
    registro->findChild<QTabWidget*>(QStringLiteral("graficasRegistro"))->setCurrentIndex(1);
    return guarda(registro, dir + QStringLiteral("/registro_penetracion.png")) && bien;
}

}  // namespace

int capturas(const QString& dir) {
    // mkpath also creates any missing parent folders.
    QDir().mkpath(dir);
    instalaTeclaEntrar();
    // AUTOCLAVE_CAPTURAS_PALETA=oscura: as on a desktop with dark colours.
    if (qEnvironmentVariable("AUTOCLAVE_CAPTURAS_PALETA") == QLatin1String("oscura"))
        QApplication::setPalette(paletaOscura());
    InteraccionCapturas io(dir);
    Form1 ventana(io);
    if (!ventana.carga(QDir::currentPath())) return 1;
    ventana.show();
    // Gives the window time to appear before "Simular" is clicked.
    espera(500);
    ventana.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Takes in whatever the start-window capture has recorded in io so far.
    bool bien = io.bien_;
    const char* etapas[] = {"venteo", "coccion", "enfriamiento"};
    for (int i = 0; i < 3; ++i) {
        // Option1_0 to Option1_2 select each stage in turn, saved as venteo.png, coccion.png and
        // enfriamiento.png.
        ventana.findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(i))->click();
        bien = guarda(&ventana, dir + QStringLiteral("/%1.png").arg(QLatin1String(etapas[i]))) && bien;
    }
    struct Ventana {
        const char* accion;
        const char* nombre;
        const char* archivo;
    };
    const Ventana ventanas[] = {
        {"mnuAA", "AA", "ayuda_autoclave"}, {"mnuAP", "AP", "ayuda_programa"}, {"mnuop", "op", "opciones"},
        {"mnugraficaciclo", "GraficaCiclo", "ciclo"}};
    for (const Ventana& v : ventanas) {
        ventana.findChild<QAction*>(QString::fromLatin1(v.accion))->trigger();
        QWidget* hallada = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(v.nombre) && w->isVisible()) hallada = w;
        // When no window is found, guarda is skipped and the run is marked failed.
        bien = hallada && guarda(hallada, dir + QStringLiteral("/%1.png").arg(QLatin1String(v.archivo))) && bien;
        // The chart again in °C and kPa.
        if (hallada && QLatin1String(v.nombre) == QLatin1String("GraficaCiclo")) {
            hallada->findChild<QComboBox*>(QStringLiteral("unidades"))->setCurrentIndex(1);
            bien = guarda(hallada, dir + QStringLiteral("/ciclo_celsius.png")) && bien;
            // Index 0 is restored so that later captures of the chart show its first units again.
            hallada->findChild<QComboBox*>(QStringLiteral("unidades"))->setCurrentIndex(0);
        }
    }
    // The chart again with a 303x406 can of a conduction-heating product filled at 60 °C.
    GraficaCiclo* grafica = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<GraficaCiclo*>(w); g && g->isVisible()) grafica = g;
    if (grafica) {
        grafica->findChild<QComboBox*>(QStringLiteral("modeloProducto"))->setCurrentIndex(1);
        grafica->findChild<QComboBox*>(QStringLiteral("envase"))->setCurrentText(QStringLiteral("303x406"));
        // 140 °F is the 60 °C of the comment above: (140 − 32) × 5/9 = 60.
        grafica->findChild<QDoubleSpinBox*>(QStringLiteral("temperaturaInicial"))->setValue(140);
    }
    bien = grafica && guarda(grafica, dir + QStringLiteral("/producto.png")) && bien;
    // The parametric study with its defaults, charting the cooling time.
    ventana.findChild<QAction*>(QStringLiteral("mnuestudio"))->trigger();
    Estudio* estudio = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<Estudio*>(w); e && e->isVisible()) estudio = e;
    if (estudio) {
        QEventLoop fin;
        // The connection is made before the click so that the end of a study cannot be missed.
        QObject::connect(estudio, &Estudio::terminado, &fin, &QEventLoop::quit);
        estudio->findChild<QComboBox*>(QStringLiteral("resultado"))->setCurrentIndex(8);
        estudio->findChild<QPushButton*>(QStringLiteral("calcular"))->click();
        // The loop is entered only while the study's thread is still running; if the study has
        // already ended, terminado has fired and exec would never return.
        if (estudio->calculando()) fin.exec();
    }
    bien = estudio && guarda(estudio, dir + QStringLiteral("/estudio.png")) && bien;
    // The log is captured only when its variable is set, because the log window opens the file
    // that the variable names.
    if (qEnvironmentVariableIsSet("AUTOCLAVE_CAPTURAS_REGISTRO")) bien = capturaRegistro(ventana, dir) && bien;
    // The study is closed before the main window is re-run at 150 °F.
    if (estudio) estudio->close();
    // 150 °F: below boiling, and outside the cooling fits' band.
    ventana.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("150"));
    ventana.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Option1_2 shows the cooling stage of the new run.
    ventana.findChild<QRadioButton*>(QStringLiteral("Option1_2"))->click();
    bien = guarda(&ventana, dir + QStringLiteral("/ebullicion_150F.png")) && bien;
    QApplication::closeAllWindows();
    // Returns 0 only if every capture above was saved.
    return bien ? 0 : 1;
}
