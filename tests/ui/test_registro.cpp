// "Archivo" → "Abrir registro de temperaturas…": the preview with the roles
// and units found, the results with the verdict in words and colour, the
// roles and units changed by the operator, the charts over the simulated
// cycle and on semi-log axes, the PDF section and the errors.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "apoyo.h"
#include "tests/comun/vapor_recortado.h"
#include "tests/documento/poppler.h"
#include "ui/registro/ventanaregistro.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Lethal rates at Tref 250 °F, z 18 °F chosen round (retort 0.1, 1, 1, 10;
// can 0.01, 0.1, 10^-0.5, 1): F0 7.05 and 0.92122777 min.
constexpr const char* kEnsayo =
    "Tiempo (min);Lata (°F);Autoclave (°F);Nota\r\n"
    "0;214;232;inicio\r\n"
    "1;232;250;\r\n"
    "2;241;250;\r\n"
    "3;250;268;fin\r\n";

class Registro : public PruebaUi {
protected:
    VentanaRegistro* abreRegistro(const QString& archivo) {
        guion_.abiertos.push_back(archivo);
        form_->findChild<QAction*>(q("mnuregistro"))->trigger();
        return qobject_cast<VentanaRegistro*>(ventana(q("VentanaRegistro")));
    }
    VentanaRegistro* abreEnsayo() {
        escribeArchivo(q("ensayo.csv"), kEnsayo);
        return abreRegistro(dir_.filePath(q("ensayo.csv")));
    }
    template <class T>
    T* de(QWidget* w, const char* nombre) {
        T* h = w->findChild<T*>(q(nombre));
        if (!h) ADD_FAILURE() << "no existe " << nombre;
        return h;
    }
    QString celda(QWidget* w, int fila, int columna) {
        QTableWidgetItem* i = de<QTableWidget>(w, "resultados")->item(fila, columna);
        return i ? i->text() : QString();
    }
    // The operator picks entry `i` of a list inside the window.
    void eligeEn(QWidget* w, const char* nombre, int i) {
        auto* l = de<QComboBox>(w, nombre);
        l->setCurrentIndex(i);
        emit l->activated(i);
    }
};

TEST_F(Registro, VistaPreviaResultadosYVeredicto) {
    abre();
    VentanaRegistro* v = abreEnsayo();
    ASSERT_TRUE(v);
    EXPECT_EQ(guion_.aperturas, std::vector<QString>{q("Abrir registro de temperaturas")});
    auto* vista = de<QTableWidget>(v, "vistaPrevia");
    ASSERT_EQ(vista->columnCount(), 4);
    EXPECT_EQ(vista->rowCount(), 4);
    EXPECT_EQ(vista->horizontalHeaderItem(0)->text(), q("Tiempo (min)\nTiempo"));
    EXPECT_EQ(vista->horizontalHeaderItem(1)->text(), q("Lata (°F)\nTemperatura (°F)"));
    EXPECT_EQ(vista->horizontalHeaderItem(3)->text(), q("Nota\nNo se usa"));
    EXPECT_EQ(vista->item(3, 3)->text(), q("fin"));
    // The hottest column starts as the retort.
    EXPECT_EQ(de<QComboBox>(v, "papel_0")->currentText(), q("Producto"));
    EXPECT_EQ(de<QComboBox>(v, "papel_1")->currentText(), q("Autoclave"));

    EXPECT_EQ(celda(v, 0, 0), q("Lata (°F)"));
    EXPECT_EQ(celda(v, 0, 1), q("Producto"));
    EXPECT_EQ(celda(v, 0, 2), q("0.921"));
    EXPECT_EQ(celda(v, 1, 2), q("7.050"));
    EXPECT_EQ(celda(v, 1, 6), q("-"));
    auto* resultados = de<QTableWidget>(v, "resultados");
    QTableWidgetItem* veredicto = resultados->item(0, 6);
    EXPECT_EQ(veredicto->text(), q("No cumple"));
    const QColor rojo = veredicto->background().color();
    EXPECT_GT(rojo.red(), rojo.green());

    de<QDoubleSpinBox>(v, "f0Objetivo")->setValue(0.9);
    veredicto = resultados->item(0, 6);
    EXPECT_EQ(veredicto->text(), q("Cumple"));
    const QColor verde = veredicto->background().color();
    EXPECT_GT(verde.green(), verde.red());
    EXPECT_NE(de<QLabel>(v, "resumen")->text().indexOf(q("TRh = 268.0 °F")), -1);
    revisaRecortes(v, "registro abierto");
}

// Roles and units chosen by the operator: another retort, a column left out,
// a unit corrected.
TEST_F(Registro, PapelesYUnidadesCambiados) {
    abre();
    VentanaRegistro* v = abreEnsayo();
    ASSERT_TRUE(v);
    eligeEn(v, "papel_0", 0);  // the can as the retort
    EXPECT_EQ(de<QComboBox>(v, "papel_1")->currentText(), q("Producto"));
    ASSERT_TRUE(v->analisis());
    EXPECT_EQ(v->analisis()->autoclave, 0u);
    EXPECT_FLOAT_EQ(v->analisis()->trhF, 250);
    EXPECT_EQ(celda(v, 1, 1), q("Producto"));

    eligeEn(v, "papel_1", 2);  // the retort column not used
    EXPECT_EQ(de<QTableWidget>(v, "resultados")->rowCount(), 1);
    EXPECT_EQ(v->analisis()->columnas.size(), 1u);

    eligeEn(v, "unidad_0", 0);  // the can's readings taken as °C
    EXPECT_EQ(celda(v, 0, 3), q("482.0"));  // 250 °C = 482 °F

    // Nothing left: the window says so and keeps what it showed.
    eligeEn(v, "papel_0", 2);
    ASSERT_FALSE(guion_.mensajes.empty());
    EXPECT_EQ(guion_.mensajes.back().titulo, q("ERROR"));
    EXPECT_NE(guion_.mensajes.back().texto.indexOf(q("ninguna columna")), -1);
}

// A file that cannot be read: the usual ERROR naming line and column, and
// nothing of it shown.
TEST_F(Registro, ArchivoMaloDaElErrorDeSiempre) {
    abre();
    // Cancelled: nothing happens.
    guion_.abiertos.push_back(std::nullopt);
    form_->findChild<QAction*>(q("mnuregistro"))->trigger();
    EXPECT_EQ(ventana(q("VentanaRegistro")), nullptr);
    EXPECT_TRUE(guion_.mensajes.empty());

    VentanaRegistro* v = abreEnsayo();
    ASSERT_TRUE(v);
    escribeArchivo(q("malo.csv"), "Tiempo (min);Autoclave (°C)\r\n0;20\r\n1;caliente\r\n");
    abreRegistro(dir_.filePath(q("malo.csv")));
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
    EXPECT_TRUE(guion_.mensajes[0].critico);
    EXPECT_NE(guion_.mensajes[0].texto.indexOf(q("línea 3: columna 2 («Autoclave (°C)»)")), -1)
        << guion_.mensajes[0].texto.toStdString();
    EXPECT_FALSE(v->registro().has_value());
    EXPECT_FALSE(v->analisis().has_value());
    EXPECT_EQ(de<QTableWidget>(v, "resultados")->rowCount(), 0);
    EXPECT_EQ(de<QTableWidget>(v, "vistaPrevia")->rowCount(), 0);
    EXPECT_FALSE(de<QPushButton>(v, "exportarPdf")->isEnabled());
}

// No header names a unit: the window says so, and choosing the unit reads
// the file again.
TEST_F(Registro, UnidadElegidaCuandoElEncabezadoNoLaDice) {
    abre();
    escribeArchivo(q("sin.csv"), "t;A;B\r\n0;20;20\r\n1;121;30\r\n");
    VentanaRegistro* v = abreRegistro(dir_.filePath(q("sin.csv")));
    ASSERT_TRUE(v);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_NE(guion_.mensajes[0].texto.indexOf(q("unidad")), -1);
    EXPECT_FALSE(v->analisis().has_value());
    eligeEn(v, "unidadRegistro", 1);  // °C
    EXPECT_EQ(guion_.mensajes.size(), 1u);
    ASSERT_TRUE(v->analisis().has_value());
    EXPECT_EQ(de<QTableWidget>(v, "resultados")->rowCount(), 2);
    EXPECT_EQ(celda(v, 0, 3), q("249.8"));  // 121 °C
}

// The example log over the worked example's cycle: curves aligned at steam
// on, the semi-log plot with its line, and the PDF section.
TEST_F(Registro, GraficasSobreElCicloYPdf) {
    abre();
    clic(q("Command2"));
    ASSERT_EQ(form_->estado().ban, 1);
    VentanaRegistro* v = abreRegistro(q(AUTOCLAVE_REGISTRO_EJEMPLO));
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->analisis());
    QChart* curvas = de<QChartView>(v, "graficaCurvas")->chart();
    QList<QAbstractSeries*> series = curvas->series();
    ASSERT_EQ(series.size(), 4);
    auto* simulada = qobject_cast<QLineSeries*>(series[0]);
    auto* medida = qobject_cast<QLineSeries*>(series[1]);
    EXPECT_EQ(simulada->name(), q("Autoclave simulado"));
    EXPECT_EQ(simulada->pen().style(), Qt::DashLine);
    // The simulated cycle starts at steam on; the log's first reading 2 min before.
    EXPECT_FLOAT_EQ(simulada->at(0).x(), 0);
    EXPECT_FLOAT_EQ(v->analisis()->inicioVaporMin, 2);
    EXPECT_NEAR(medida->at(0).x(), -2, 1e-6);

    QChart* pen = de<QChartView>(v, "graficaPenetracion")->chart();
    EXPECT_EQ(de<QComboBox>(v, "productoPenetracion")->count(), 2);
    bool logaritmico = false;
    for (QAbstractAxis* e : pen->axes(Qt::Vertical)) logaritmico = logaritmico || qobject_cast<QLogValueAxis*>(e);
    EXPECT_TRUE(logaritmico);
    QStringList nombres;
    for (QAbstractSeries* s : pen->series()) nombres << s->name();
    EXPECT_TRUE(nombres.contains(q("Recta ajustada"))) << nombres.join(',').toStdString();
    EXPECT_NE(de<QLabel>(v, "ajustePenetracion")->text().indexOf(q("fh = ")), -1);

    // Without a product in the cycle chart there is no prediction.
    EXPECT_FALSE(v->prediccion().has_value());
    EXPECT_NE(de<QLabel>(v, "prediccion")->text().indexOf(q("Elija un producto")), -1);

    const QString pdf = dir_.filePath(q("registro.pdf"));
    guion_.archivos.push_back(pdf);
    QTest::mouseClick(de<QPushButton>(v, "exportarPdf"), Qt::LeftButton);
    ASSERT_EQ(guion_.guardados.size(), 1u);
    EXPECT_TRUE(guion_.guardados[0].propuesto.endsWith(q("registro_ejemplo.pdf")));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(prueba_pdf::paginas(pdf.toStdString()), 2);
    const std::string texto = prueba_pdf::texto(pdf.toStdString());
    for (const char* esperado : {"Registro de temperaturas", "Temp, °C (frasco, centro)", "No cumple",
                                 "Temperaturas medidas sobre el ciclo simulado", "Penetración de calor", "fh ="})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;

    // A folder that does not exist: the usual ERROR naming the file, nothing written.
    const QString mala = dir_.filePath(q("no-existe/registro.pdf"));
    guion_.archivos.push_back(mala);
    QTest::mouseClick(de<QPushButton>(v, "exportarPdf"), Qt::LeftButton);
    ASSERT_FALSE(guion_.mensajes.empty());
    EXPECT_EQ(guion_.mensajes.back().titulo, q("ERROR"));
    EXPECT_NE(guion_.mensajes.back().texto.indexOf(q("registro.pdf")), -1) << guion_.mensajes.back().texto.toStdString();
    EXPECT_FALSE(QFile::exists(mala));
}

// A new run while the log is open: the window draws that run's simulated
// cycle at once, over the same file with the columns, units and options the
// operator chose, without asking for the file again.
TEST_F(Registro, SigueCadaCorridaNueva) {
    abre();
    clic(q("Command2"));
    ASSERT_EQ(form_->estado().ban, 1);
    const float tintAntes = float(form_->estado().tint.numero());
    VentanaRegistro* v = abreRegistro(q(AUTOCLAVE_REGISTRO_EJEMPLO));
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->analisis());
    // The hottest point of the simulated curve: the hold at the run's internal temperature.
    auto maximoSimulado = [&] {
        double maximo = -1e30;
        int encontradas = 0;
        for (QAbstractSeries* s : de<QChartView>(v, "graficaCurvas")->chart()->series())
            if (s->name() == q("Autoclave simulado")) {
                ++encontradas;
                for (const QPointF& p : qobject_cast<QLineSeries*>(s)->points()) maximo = std::max(maximo, p.y());
            }
        EXPECT_EQ(encontradas, 1);
        return maximo;
    };
    EXPECT_NEAR(maximoSimulado(), tintAntes, 0.01);

    // The operator's choices: the bag not used, the jar's readings taken as °F, Tref 240 °F.
    eligeEn(v, "papel_2", 2);
    eligeEn(v, "unidad_1", 1);
    de<QDoubleSpinBox>(v, "tref")->setValue(240);
    const QString archivo = de<QLabel>(v, "archivoRegistro")->text();
    const QString resumen = de<QLabel>(v, "resumen")->text();
    const autoclave::AnalisisRegistro analisis = *v->analisis();
    const size_t aperturas = guion_.aperturas.size();

    caja(q("Text1"))->setText(q("240"));
    clic(q("Command2"));
    const float tint = float(form_->estado().tint.numero());
    ASSERT_GT(tint, tintAntes + 10);
    EXPECT_NEAR(maximoSimulado(), tint, 0.01);
    EXPECT_TRUE(guion_.mensajes.empty());

    // The same file, read once, analysed as the operator left it.
    EXPECT_EQ(guion_.aperturas.size(), aperturas);
    EXPECT_EQ(de<QLabel>(v, "archivoRegistro")->text(), archivo);
    EXPECT_EQ(de<QLabel>(v, "resumen")->text(), resumen);
    EXPECT_EQ(de<QComboBox>(v, "papel_2")->currentIndex(), 2);
    EXPECT_EQ(de<QComboBox>(v, "unidad_1")->currentIndex(), 1);
    EXPECT_EQ(de<QDoubleSpinBox>(v, "tref")->value(), 240);
    ASSERT_TRUE(v->analisis());
    EXPECT_EQ(v->analisis()->columnas.size(), 2u);
    EXPECT_FLOAT_EQ(v->analisis()->opciones.trefF, 240);
    EXPECT_FLOAT_EQ(v->analisis()->columnas[1].f0Min, analisis.columnas[1].f0Min);

    // Closed, it is left alone; opened again, it draws the last run.
    v->close();
    caja(q("Text1"))->setText(q("230"));
    clic(q("Command2"));
    const float tintUltima = float(form_->estado().tint.numero());
    EXPECT_EQ(abreRegistro(q(AUTOCLAVE_REGISTRO_EJEMPLO)), v);
    EXPECT_NEAR(maximoSimulado(), tintUltima, 0.01);
}

// A run whose cycle cannot be drawn, with the chart and the log window open:
// the operator is told once, and the log keeps its readings without a cycle.
TEST_F(Registro, UnCicloImposibleSeDiceUnaVez) {
    abre();
    clic(q("Command2"));
    form_->findChild<QAction*>(q("mnugraficaciclo"))->trigger();
    ASSERT_TRUE(ventana(q("GraficaCiclo")));
    VentanaRegistro* v = abreRegistro(q(AUTOCLAVE_REGISTRO_EJEMPLO));
    ASSERT_TRUE(v);
    // Steam rows from 150 °F up: the run is in them, a closed-sprinkler
    // cooling from 230 °F ends below them.
    QFile original(dir_.filePath(q("propiedades.txt")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray tabla =
        QByteArray::fromStdString(pruebas::vaporRecortado(original.readAll().toStdString(), 1000, 90, 150));
    original.close();
    escribeArchivo(q("propiedades.txt"), tabla);
    caja(q("Text1"))->setText(q("230"));
    clic(q("Option2_1"));
    guion_.mensajes.clear();
    clic(q("Command2"));
    ASSERT_EQ(form_->estado().ban, 2) << "the run itself completes";
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_TRUE(guion_.mensajes[0].texto.contains(q("por debajo de la primera fila")))
        << guion_.mensajes[0].texto.toStdString();
    ASSERT_TRUE(v->analisis());
    for (QAbstractSeries* s : de<QChartView>(v, "graficaCurvas")->chart()->series())
        EXPECT_NE(s->name(), q("Autoclave simulado"));
}

// A product chosen in the cycle chart: its cold spot under the measured
// retort, from the log's first product reading, drawn with the readings and
// written in the PDF section.
TEST_F(Registro, PrediccionDelProductoDeLaGrafica) {
    abre();
    clic(q("Command2"));
    form_->findChild<QAction*>(q("mnugraficaciclo"))->trigger();
    QWidget* grafica = ventana(q("GraficaCiclo"));
    ASSERT_TRUE(grafica);
    auto* modelo = grafica->findChild<QComboBox*>(q("modeloProducto"));
    ASSERT_TRUE(modelo);
    modelo->setCurrentIndex(1);  // conduction, the default can
    emit modelo->activated(1);
    VentanaRegistro* v = abreRegistro(q(AUTOCLAVE_REGISTRO_EJEMPLO));
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->prediccion().has_value());
    const autoclave::PrediccionRegistro& p = *v->prediccion();
    // The jar starts at 29 °C (84.2 °F); the can heats more slowly than it.
    EXPECT_FLOAT_EQ(p.puntos.front().temperatura, 84.2f);
    EXPECT_LT(p.temperaturaFinalF, 224.7f);
    ASSERT_TRUE(p.diferenciaMaximaF.has_value());
    EXPECT_FALSE(p.cumple);
    const QString texto = de<QLabel>(v, "prediccion")->text();
    EXPECT_NE(texto.indexOf(q("No cumple")), -1) << texto.toStdString();
    QStringList nombres;
    for (QAbstractSeries* s : de<QChartView>(v, "graficaCurvas")->chart()->series()) nombres << s->name();
    EXPECT_TRUE(nombres.contains(q("Punto frío previsto"))) << nombres.join(',').toStdString();

    const QString pdf = dir_.filePath(q("prediccion.pdf"));
    guion_.archivos.push_back(pdf);
    QTest::mouseClick(de<QPushButton>(v, "exportarPdf"), Qt::LeftButton);
    const std::string textoPdf = prueba_pdf::texto(pdf.toStdString());
    for (const char* esperado : {"Predicción del producto bajo el autoclave medido", "F0 previsto en el punto frío",
                                 "Punto frío previsto"})
        EXPECT_NE(textoPdf.find(esperado), std::string::npos) << esperado << "\n" << textoPdf;
}

}  // namespace
