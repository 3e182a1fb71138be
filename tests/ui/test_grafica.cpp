// The cycle chart window: opened from "Ver" only after a run, one instance
// that follows every later run, inputs and units that redraw at once, and
// the exports.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "apoyo.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/ciclo/graficaetapas.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

class Grafica : public PruebaUi {
protected:
    // Opens "Ver" as the operator does and says whether the chart's item is enabled.
    bool habilitada() {
        QMenu* m = form_->findChild<QMenu*>(q("mnuver"));
        m->popup(form_->mapToGlobal(QPoint(10, 10)));
        const bool si = form_->findChild<QAction*>(q("mnugraficaciclo"))->isEnabled();
        m->hide();
        return si;
    }
    // "Ver" > "Gráfica del ciclo" by its access key; the window, when one is open.
    GraficaCiclo* abreGrafica() {
        QMenu* m = form_->findChild<QMenu*>(q("mnuver"));
        m->popup(form_->mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
        QTest::keyClick(m, Qt::Key_G);
        if (m->isVisible()) m->hide();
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
    QString celda(GraficaCiclo* g, int fila, int col) {
        QTableWidgetItem* i = en<QTableWidget>(g, "tablaF0")->item(fila, col);
        return i ? i->text() : QString();
    }
};

TEST_F(Grafica, SoloTrasUnaCorridaYUnaSolaVentana) {
    abre();
    EXPECT_FALSE(habilitada());
    EXPECT_EQ(abreGrafica(), nullptr);

    clic(q("Command2"));
    EXPECT_TRUE(habilitada());
    GraficaCiclo* g = abreGrafica();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), q("Gráfica del ciclo"));
    EXPECT_FALSE(g->isModal());
    ASSERT_TRUE(g->ciclo());
    EXPECT_EQ(g->ciclo()->tramos.size(), 4u);
    // The table holds the F0 of each stage and their sum, as the core gives them.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(celda(g, i, 3), QString::number(double(*g->ciclo()->tramos[size_t(i)].f0), 'f', 4)) << i;
    EXPECT_EQ(celda(g, 4, 0), q("Total"));
    EXPECT_EQ(celda(g, 4, 3), QString::number(double(*g->ciclo()->f0), 'f', 4));
    EXPECT_FALSE(en<QLabel>(g, "sinDatos")->isVisible());
    EXPECT_TRUE(en<QLabel>(g, "nota")->text().contains(q("cota superior")));

    // Opening it again brings back the same window.
    EXPECT_EQ(abreGrafica(), g);
    // The main window keeps nothing else new: its only change is the menu.
    EXPECT_TRUE(guion_.mensajes.empty());
}

TEST_F(Grafica, SigueCadaCorridaNueva) {
    abre();
    clic(q("Command2"));
    GraficaCiclo* g = abreGrafica();
    ASSERT_TRUE(g);
    const float tintAntes = *g->ciclo()->tramos[2].temperaturaInicio;
    const int dibujos = g->dibujos();

    caja(q("Text1"))->setText(q("240"));
    clic(q("Command2"));
    EXPECT_GT(g->dibujos(), dibujos);
    const float tint = float(form_->estado().tint.numero());
    EXPECT_EQ(*g->ciclo()->tramos[2].temperaturaInicio, tint);
    EXPECT_NE(tint, tintAntes);
    // The solid temperature line starts the hold at the new run's internal temperature.
    QLineSeries* t = serie(g, "graficaEstados", "Temperatura");
    ASSERT_TRUE(t && t->count() > 0);
    EXPECT_FLOAT_EQ(float(t->at(0).y()), tint);

    // A recorder temperature beyond the cooling fits: the chart says so.
    caja(q("Text1"))->setText(q("260"));
    clic(q("Command2"));
    EXPECT_TRUE(en<QLabel>(g, "sinDatos")->isVisible());
    EXPECT_EQ(celda(g, 3, 3), q("sin datos"));
    EXPECT_EQ(celda(g, 4, 3), q("sin datos"));
    EXPECT_EQ(serie(g, "graficaLetalidad", "Nivel de agua (enfriamiento)")->count(), 0);
}

TEST_F(Grafica, EntradasYUnidadesRedibujan) {
    abre();
    clic(q("Command2"));
    GraficaCiclo* g = abreGrafica();
    ASSERT_TRUE(g);
    for (QWidget* w : g->findChildren<QWidget*>()) {
        if (qobject_cast<QDoubleSpinBox*>(w) || qobject_cast<QComboBox*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }

    const QString f0Antes = celda(g, 2, 3);
    auto* tiempo = en<QDoubleSpinBox>(g, "tiempoProceso");
    tiempo->selectAll();
    QTest::keyClicks(tiempo, q("45"));
    EXPECT_EQ(form_->opcionesCiclo().tiempoProcesoMin, 45.0f);
    const auto& proceso = g->ciclo()->tramos[2];
    EXPECT_NEAR(proceso.fin - proceso.inicio, 2700, 1e-2);
    EXPECT_NE(celda(g, 2, 3), f0Antes);
    // The time axis ends with the cycle.
    EXPECT_NEAR(en<GraficaEtapas>(g, "graficaEstados")->ejeTiempo()->max(), proceso.fin / 60 + 4, 0.5);

    auto* z = en<QDoubleSpinBox>(g, "z");
    z->setValue(10);
    EXPECT_EQ(g->ciclo()->opciones.zF, 10.0f);
    const double tint = form_->estado().tint.numero();
    const double esperado = 2700 * std::pow(10.0, (tint - 250) / 10) / 60;
    EXPECT_NEAR(celda(g, 2, 3).toDouble(), esperado, 1e-4 + 1e-5 * esperado);

    // °C and kPa: the same points converted; the F0 does not depend on the units.
    const QString f0 = celda(g, 4, 3);
    QComboBox* unidades = en<QComboBox>(g, "unidades");
    unidades->setCurrentIndex(1);
    EXPECT_EQ(celda(g, 4, 3), f0);
    auto* graf = en<GraficaEtapas>(g, "graficaEstados");
    EXPECT_EQ(graf->ejeIzquierdo()->titleText(), q("Temperatura (°C)"));
    EXPECT_EQ(graf->ejeDerecho()->titleText(), q("Presión absoluta (kPa)"));
    QLineSeries* t = serie(g, "graficaEstados", "Temperatura");
    EXPECT_NEAR(t->at(0).y(), (tint - 32) / 1.8, 1e-3);
    QLineSeries* p = serie(g, "graficaEstados", "Presión absoluta");
    EXPECT_NEAR(p->at(0).y(), form_->estado().pint * 6.894757, 1e-2);

    // Closed, the window no longer sets the cycle's options.
    g->close();
    EXPECT_EQ(form_->opcionesCiclo().tiempoProcesoMin, 20.0f);
}

TEST_F(Grafica, ExportaPngSvgYCsv) {
    abre();
    clic(q("Command2"));
    GraficaCiclo* g = abreGrafica();
    ASSERT_TRUE(g);
    auto pulsa = [&](const char* boton) {
        auto* b = en<QPushButton>(g, boton);
        ASSERT_TRUE(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // Each export asks the operator's save dialog, proposing its own file in the home folder.
    struct Caso {
        const char* boton;
        const char* archivo;
        const char* filtro;
    } casos[] = {{"exportaPng", "ciclo.png", "*.png"}, {"exportaSvg", "ciclo.svg", "*.svg"}, {"exportaCsv", "ciclo.csv", "*.csv"}};
    en<QComboBox>(g, "unidades")->setCurrentIndex(1);
    for (const Caso& c : casos) {
        guion_.archivos = {dir_.filePath(q(c.archivo))};
        pulsa(c.boton);
        ASSERT_EQ(guion_.guardados.size(), 1u) << c.boton;
        EXPECT_EQ(guion_.guardados[0].propuesto, QDir::home().filePath(q(c.archivo)));
        EXPECT_TRUE(guion_.guardados[0].filtro.contains(q(c.filtro))) << guion_.guardados[0].filtro.toStdString();
        EXPECT_TRUE(guion_.archivos.empty());
        guion_.guardados.clear();
    }

    QImage imagen(dir_.filePath(q("ciclo.png")));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), en<QWidget>(g, "graficas")->size() * g->devicePixelRatioF());

    QFile svg(dir_.filePath(q("ciclo.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray textoSvg = svg.readAll();
    EXPECT_TRUE(textoSvg.contains("<svg"));
    EXPECT_TRUE(textoSvg.contains("</svg>"));
    EXPECT_TRUE(textoSvg.contains("Gráfica del ciclo"));

    QFile csv(dir_.filePath(q("ciclo.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = csv.readAll().split('\n');
    EXPECT_EQ(lineas[0], QByteArray("t_s,t_min,etapa,temperatura_C,presion_kPa,nivel_cm,f0_min"));
    EXPECT_EQ(lineas.size(), qsizetype(g->ciclo()->puntos.size()) + 2);  // the last line ends too
    // 29 °C went through °F and back as 32-bit values: the float it became, in its shortest text.
    EXPECT_TRUE(lineas[1].startsWith("0,0,Venteo,28.999998,")) << lineas[1].toStdString();
    EXPECT_TRUE(guion_.mensajes.empty());

    // Cancelled: nothing written, nothing said. A folder that is not there: said, with the path.
    ASSERT_TRUE(QFile::remove(dir_.filePath(q("ciclo.csv"))));
    guion_.archivos = {std::nullopt};
    pulsa("exportaCsv");
    EXPECT_TRUE(guion_.mensajes.empty());
    EXPECT_FALSE(QFile::exists(dir_.filePath(q("ciclo.csv"))));
    const QString mala = dir_.filePath(q("no/hay/ciclo.csv"));
    guion_.archivos = {mala};
    pulsa("exportaCsv");
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_TRUE(guion_.mensajes[0].critico);
    EXPECT_TRUE(guion_.mensajes[0].texto.contains(QDir::toNativeSeparators(mala))) << guion_.mensajes[0].texto.toStdString();
    EXPECT_FALSE(QFile::exists(mala));
}

}  // namespace
