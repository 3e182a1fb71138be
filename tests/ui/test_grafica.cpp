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
#include <QGraphicsRectItem>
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
    // Tref and z shown and typed in °C, the computation still in °F.
    auto* tref = en<QDoubleSpinBox>(g, "tref");
    EXPECT_EQ(tref->suffix(), q(" °C"));
    EXPECT_EQ(z->suffix(), q(" °C"));
    EXPECT_NEAR(tref->value(), 121.1, 0.051);
    EXPECT_NEAR(z->value(), 10 / 1.8, 0.051);
    EXPECT_EQ(g->ciclo()->opciones.trefF, 250.0f) << "a change of unit changes no value";
    EXPECT_EQ(g->ciclo()->opciones.zF, 10.0f);
    z->setValue(10);
    EXPECT_NEAR(g->ciclo()->opciones.zF, 18.0f, 1e-4) << "z 10 °C is 18 °F";
    tref->setValue(121.0);
    EXPECT_NEAR(g->ciclo()->opciones.trefF, 249.8f, 1e-3) << "121 °C typed is 249.8 °F";
    unidades->setCurrentIndex(0);
    EXPECT_EQ(tref->suffix(), q(" °F"));
    EXPECT_NEAR(tref->value(), 249.8, 1e-9);
    EXPECT_NEAR(z->value(), 18.0, 1e-9);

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

    // At print resolution, the charts' shape kept, with a caption of the run under them.
    QImage imagen(dir_.filePath(q("ciclo.png")));
    ASSERT_FALSE(imagen.isNull());
    const QSize graficas = en<QWidget>(g, "graficas")->size();
    EXPECT_GE(imagen.width(), 2000);
    const double escala = double(imagen.width()) / graficas.width();
    EXPECT_GT(imagen.height(), graficas.height() * escala + 10) << "room for the caption";
    bool texto = false;
    for (int y = int(graficas.height() * escala) + 4; y < imagen.height() && !texto; ++y)
        for (int x = 0; x < imagen.width() && !texto; x += 2) texto = imagen.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(texto) << "the caption is written";
    for (const char* parte : {"registrador 103.3 °C", "aspersores abiertos", "tiempo de proceso 20.0 min", "Tref 121.1 °C"})
        EXPECT_TRUE(g->pieDeFoto().contains(q(parte))) << parte << " in " << g->pieDeFoto().toStdString();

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

// The two charts share their time axis: same start and end on screen; a
// 600-minute hold leaves the stage names apart; the window has a minimum
// size at which nothing is clipped.
TEST_F(Grafica, EjesDeTiempoAlineadosYNombresSinSolaparse) {
    abre();
    clic(q("Command2"));
    GraficaCiclo* g = abreGrafica();
    ASSERT_TRUE(g);
    en<QDoubleSpinBox>(g, "tiempoProceso")->setValue(600);
    for (QSize tam : {QSize(1000, 720), g->minimumSizeHint(), QSize(1400, 900)}) {
        g->resize(tam.expandedTo(g->minimumSize()));
        QTest::qWait(50);
        auto* arriba = en<GraficaEtapas>(g, "graficaEstados");
        auto* abajo = en<GraficaEtapas>(g, "graficaLetalidad");
        const QRectF a = arriba->chart()->plotArea(), b = abajo->chart()->plotArea();
        EXPECT_NEAR(arriba->mapTo(g, QPoint(int(a.left()), 0)).x(), abajo->mapTo(g, QPoint(int(b.left()), 0)).x(), 1);
        EXPECT_NEAR(a.width(), b.width(), 1);
        for (GraficaEtapas* graf : {arriba, abajo}) {
            std::vector<QRectF> nombres;
            for (QGraphicsItem* item : graf->chart()->childItems())
                if (auto* r = dynamic_cast<QGraphicsRectItem*>(item); r && r->zValue() == 20 && r->isVisible())
                    nombres.push_back(r->sceneBoundingRect());
            ASSERT_EQ(nombres.size(), 4u);
            for (size_t i = 0; i < nombres.size(); ++i)
                for (size_t j = i + 1; j < nombres.size(); ++j)
                    EXPECT_FALSE(nombres[i].intersects(nombres[j])) << i << " and " << j << " overlap";
        }
        revisaRecortes(g, "gráfica del ciclo");
    }
}
