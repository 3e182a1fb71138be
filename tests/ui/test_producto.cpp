// The product in the cycle chart window: its inputs redraw the cold spot on
// the chart's axes, F0 by stage for both, the process time that reaches the
// target and its button, the chart's units, the CSV's columns and the PDF's page.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QApplication>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "apoyo.h"
#include "data/numeros.h"
#include "tests/documento/poppler.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/ciclo/graficaetapas.h"
#include "ui/producto/panelproducto.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

class ProductoUi : public PruebaUi {
protected:
    // The worked example's run and its chart window.
    GraficaCiclo* grafica() {
        clic(q("Command2"));
        form_->findChild<QAction*>(q("mnugraficaciclo"))->trigger();
        return qobject_cast<GraficaCiclo*>(ventana(q("GraficaCiclo")));
    }
    template <class T>
    T* en(GraficaCiclo* g, const char* nombre) {
        T* w = g->findChild<T*>(q(nombre));
        if (!w) ADD_FAILURE() << "no existe " << nombre;
        return w;
    }
    QLineSeries* serie(GraficaCiclo* g, const char* grafica, const char* nombre) {
        for (QAbstractSeries* s : en<GraficaEtapas>(g, grafica)->chart()->series())
            if (s->name() == q(nombre)) return qobject_cast<QLineSeries*>(s);
        ADD_FAILURE() << "no hay serie " << nombre;
        return nullptr;
    }
    QString celda(GraficaCiclo* g, const char* tabla, int fila, int col) {
        QTableWidgetItem* i = en<QTableWidget>(g, tabla)->item(fila, col);
        return i ? i->text() : QString();
    }
    void escribe(QDoubleSpinBox* caja, const char* texto) {
        caja->selectAll();
        QTest::keyClicks(caja, q(texto));
        QTest::keyClick(caja, Qt::Key_Tab);
    }
};

// With a product chosen, each chart's legend row holds every entry whole:
// the two dashed lines share one entry, "Tramos esquemáticos".
TEST_F(ProductoUi, LaLeyendaCabeEnteraConElProducto) {
    abre();
    GraficaCiclo* g = grafica();
    ASSERT_TRUE(g);
    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(1);
    ASSERT_TRUE(g->panelProducto()->resultado());
    // The window as it opens on a 1280 × 800 screen, and on a 1024 × 768 one.
    for (QSize tamano : {QSize(1280, 760), QSize(1024, 700)}) {
        g->resize(tamano);
        QApplication::processEvents();
        for (const char* nombre : {"graficaEstados", "graficaLetalidad"}) {
            QLegend* leyenda = en<GraficaEtapas>(g, nombre)->chart()->legend();
            const QFontMetrics letra(leyenda->font());
            QStringList entradas;
            qreal ancho = 0;
            for (QLegendMarker* m : leyenda->markers()) {
                if (!m->isVisible() || !m->series()->isVisible()) continue;
                entradas << m->label();
                // The marker and the gaps either side take about two lines' height.
                ancho += letra.horizontalAdvance(m->label()) + 2 * letra.height();
            }
            EXPECT_LE(ancho, leyenda->geometry().width()) << nombre << " " << tamano.width() << ": "
                                                          << entradas.join(q(", ")).toStdString();
            if (q(nombre) == q("graficaEstados")) {
                EXPECT_EQ(entradas, QStringList({q("Temperatura"), q("Presión absoluta"), q("Tramos esquemáticos"),
                                                 q("Punto frío")}));
            }
        }
    }
}

TEST_F(ProductoUi, EntradasRedibujanElPuntoFrioYElTiempoNecesario) {
    abre();
    GraficaCiclo* g = grafica();
    ASSERT_TRUE(g);
    const PanelProducto* panel = g->panelProducto();
    QLineSeries* frio = serie(g, "graficaEstados", "Punto frío");
    QLineSeries* f0 = serie(g, "graficaLetalidad", "F0 del producto");
    // Without a product the window is the cycle's alone.
    EXPECT_FALSE(panel->resultado());
    EXPECT_EQ(frio->count(), 0);
    EXPECT_FALSE(frio->isVisible());
    EXPECT_FALSE(en<QWidget>(g, "envase")->isVisible());

    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(1);
    ASSERT_TRUE(panel->resultado());
    EXPECT_TRUE(frio->isVisible() && frio->count() > 1);
    EXPECT_GT(f0->count(), 1);
    EXPECT_EQ(en<QComboBox>(g, "envase")->currentText(), q("303x406"));
    // Until the operator sets it, the product starts at the run's ambient 29 ºC.
    EXPECT_NEAR(frio->at(0).y(), 84.2, 1e-3);
    EXPECT_TRUE(en<QLabel>(g, "penetracion")->text().contains(q("fh = 59.11 min")));
    EXPECT_TRUE(en<QLabel>(g, "penetracion")->text().contains(q("jh = 2.040")));

    escribe(en<QDoubleSpinBox>(g, "temperaturaInicial"), "140");
    const autoclave::ProductoCiclo r = *panel->resultado();
    EXPECT_EQ(r.producto.temperaturaInicialF, 140.0f);
    EXPECT_NEAR(frio->at(0).y(), 140, 1e-3);
    EXPECT_NEAR(frio->at(frio->count() - 1).y(), *r.temperaturaFinal, 1e-3);
    // F0 by stage for both: the atmosphere's as in the cycle's own table, the product's from the result.
    const char* etapas[] = {"Venteo", "Estabilización", "Proceso", "Enfriamiento", "Total"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(celda(g, "tablaF0Producto", i, 0), q(etapas[i])) << i;
        EXPECT_EQ(celda(g, "tablaF0Producto", i, 1), celda(g, "tablaF0", i, 3)) << i;
        const std::optional<float> esperado = i < 4 ? r.etapas[size_t(i)].f0 : r.f0;
        EXPECT_EQ(celda(g, "tablaF0Producto", i, 2), QString::number(double(*esperado), 'g', 4)) << i;
    }
    EXPECT_LT(*r.f0, 0.1f * *g->ciclo()->f0);
    EXPECT_EQ(en<QLabel>(g, "letalidadPendiente")->isVisible(), r.letalidadPendiente);

    // The button sets the process time the design found; the cycle then reaches the target.
    ASSERT_TRUE(r.tiempoProcesoNecesarioMin);
    const QString texto = QStringLiteral("Tiempo de proceso necesario: %1 min")
                              .arg(QString::number(double(*r.tiempoProcesoNecesarioMin), 'f', 1));
    EXPECT_EQ(en<QLabel>(g, "tiempoNecesario")->text(), texto);
    auto* fijar = en<QPushButton>(g, "fijarTiempo");
    ASSERT_TRUE(fijar->isEnabled());
    QTest::mouseClick(fijar, Qt::LeftButton);
    EXPECT_FLOAT_EQ(float(en<QDoubleSpinBox>(g, "tiempoProceso")->value()), *r.tiempoProcesoNecesarioMin);
    EXPECT_GE(*panel->resultado()->f0, 3.0f);
    EXPECT_EQ(en<QLabel>(g, "tiempoNecesario")->text(), texto);

    // A higher target needs a longer hold.
    escribe(en<QDoubleSpinBox>(g, "f0Objetivo"), "6");
    EXPECT_GT(*panel->resultado()->tiempoProcesoNecesarioMin, *r.tiempoProcesoNecesarioMin);

    // Each model and geometry shows its own inputs.
    auto* modelo = en<QComboBox>(g, "modeloProducto");
    auto* envase = en<QComboBox>(g, "envase");
    envase->setCurrentText(q("Placa"));
    EXPECT_TRUE(en<QWidget>(g, "espesor")->isVisible());
    EXPECT_FALSE(en<QWidget>(g, "diametro")->isVisible());
    EXPECT_EQ(panel->resultado()->producto.forma, autoclave::FormaProducto::Placa);
    envase->setCurrentText(q("Otro cilindro"));
    EXPECT_TRUE(en<QWidget>(g, "diametro")->isEnabled());
    escribe(en<QDoubleSpinBox>(g, "diametro"), "50");
    EXPECT_EQ(panel->resultado()->producto.diametroMm, 50.0f);
    modelo->setCurrentIndex(2);
    EXPECT_TRUE(en<QWidget>(g, "fh")->isVisible());
    EXPECT_FALSE(en<QWidget>(g, "difusividad")->isVisible());
    EXPECT_EQ(panel->resultado()->penetracion.jh, 1.0f);
    modelo->setCurrentIndex(0);
    EXPECT_FALSE(panel->resultado());
    EXPECT_EQ(frio->count(), 0);
}

TEST_F(ProductoUi, RedibujarLasMismasLineasDejaLosMismosEjes) {
    abre();
    GraficaCiclo* g = grafica();
    ASSERT_TRUE(g);
    auto* eje = en<GraficaEtapas>(g, "graficaEstados")->ejeIzquierdo();
    const double min = eje->min(), max = eje->max();
    const int marcas = eje->tickCount();
    // Choosing a product and going back, or any input changed and restored, redraws the same lines.
    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(1);
    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(0);
    en<QDoubleSpinBox>(g, "z")->setValue(10);
    en<QDoubleSpinBox>(g, "z")->setValue(18);
    EXPECT_EQ(eje->min(), min);
    EXPECT_EQ(eje->max(), max);
    EXPECT_EQ(eje->tickCount(), marcas);
}

TEST_F(ProductoUi, UnidadesYSinDatosDeEnfriamiento) {
    abre();
    caja(q("Text1"))->setText(q("260"));  // beyond the cooling fits
    GraficaCiclo* g = grafica();
    ASSERT_TRUE(g);
    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(2);  // stirred, fh 10 min
    const autoclave::ProductoCiclo r = *g->panelProducto()->resultado();
    EXPECT_FALSE(r.f0);
    EXPECT_EQ(celda(g, "tablaF0Producto", 3, 2), q("sin datos"));
    EXPECT_TRUE(en<QLabel>(g, "soloCalentamiento")->isVisible());
    // At the hold's end the stirred product is near the retort: lethality is still pending.
    EXPECT_TRUE(r.letalidadPendiente);
    EXPECT_TRUE(en<QLabel>(g, "letalidadPendiente")->isVisible());

    // ºC: the cold spot's line, its final temperature and the initial temperature's box.
    QLineSeries* frio = serie(g, "graficaEstados", "Punto frío");
    const double ultimoF = frio->at(frio->count() - 1).y();
    auto* inicial = en<QDoubleSpinBox>(g, "temperaturaInicial");
    const double inicialF = inicial->value();
    en<QComboBox>(g, "unidades")->setCurrentIndex(1);
    EXPECT_NEAR(frio->at(frio->count() - 1).y(), (ultimoF - 32) / 1.8, 1e-3);
    EXPECT_NEAR(inicial->value(), (inicialF - 32) / 1.8, 0.06);
    EXPECT_EQ(inicial->suffix(), q(" °C"));
    EXPECT_TRUE(en<QLabel>(g, "temperaturaFinal")->text().endsWith(q(" °C")));
    // The product is the same: only its units changed.
    EXPECT_NEAR(g->panelProducto()->resultado()->producto.temperaturaInicialF, r.producto.temperaturaInicialF, 0.1);
}

TEST_F(ProductoUi, CsvYPdfConElProducto) {
    abre();
    GraficaCiclo* g = grafica();
    ASSERT_TRUE(g);
    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(1);
    escribe(en<QDoubleSpinBox>(g, "temperaturaInicial"), "140");
    const autoclave::ProductoCiclo r = *g->panelProducto()->resultado();

    const QString csv = dir_.filePath(q("ciclo.csv"));
    guion_.archivos = {csv};
    QTest::mouseClick(en<QPushButton>(g, "exportaCsv"), Qt::LeftButton);
    QFile archivo(csv);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(size_t(lineas.size()), g->ciclo()->puntos.size() + 1);
    EXPECT_TRUE(lineas[0].endsWith(q(",f0_min,temperatura_producto_F,f0_producto_min")))
        << lineas[0].toStdString();
    const QStringList ultima = lineas.back().split(QLatin1Char(','));
    ASSERT_GE(ultima.size(), 2);
    EXPECT_EQ(ultima[ultima.size() - 2].toStdString(), autoclave::textoDefecto(*r.puntos.back().temperatura));
    EXPECT_EQ(ultima.back().toStdString(), autoclave::textoDefecto(*r.puntos.back().f0));

    // The PDF gains the product's page while the product is set in the open window.
    const QString pdf = dir_.filePath(q("informe.pdf"));
    guion_.archivos = {pdf};
    form_->findChild<QAction*>(q("mnuexportarpdf"))->trigger();
    ASSERT_EQ(prueba_pdf::paginas(pdf.toStdString()), 3);
    const std::string texto = prueba_pdf::texto(pdf.toStdString());
    char necesario[64];
    std::snprintf(necesario, sizeof necesario, "Tiempo de proceso necesario: %.1f min", double(*r.tiempoProcesoNecesarioMin));
    for (const std::string& e : {std::string("Producto: punto frío y tiempo de proceso"), std::string("59.11 min"),
                                 std::string("2.040"), std::string("140.0 °F"), std::string(necesario),
                                 std::string("Página 3 de 3")})
        EXPECT_NE(texto.find(e), std::string::npos) << "falta \"" << e << "\"";
    en<QComboBox>(g, "modeloProducto")->setCurrentIndex(0);
    guion_.archivos = {pdf};
    form_->findChild<QAction*>(q("mnuexportarpdf"))->trigger();
    EXPECT_EQ(prueba_pdf::paginas(pdf.toStdString()), 2);
}

}  // namespace
