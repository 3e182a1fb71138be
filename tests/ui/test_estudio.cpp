// "Estudio paramétrico": opened from "&Ver", filled from the main window,
// computed off the interface thread, charted, exported and cancelled.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

#include <QSet>
#include <cmath>
#include "apoyo.h"
#include "model/estudio/barrido_csv.h"
#include "tests/comun/vapor_recortado.h"
#include "ui/estudio/estudio.h"

using autoclave::DialectoCsv;

namespace {

// Turns a UTF-8 literal into a QString, for object names and the accented texts compared below.
QString q(const char* s) { return QString::fromUtf8(s); }

// Fixture with helpers to open the study window, find its widgets, run a study to its end and read
// the chart's lines.
class EstudioUi : public PruebaUi {
protected:
    // Uses EXPECT rather than ASSERT so the helper can return; on failure it returns null and each
    // caller ASSERTs on the pointer.
    Estudio* abreEstudio() {
        form_->findChild<QAction*>(q("mnuestudio"))->trigger();
        auto* e = qobject_cast<Estudio*>(ventana(q("estudio")));
        EXPECT_TRUE(e);
        return e;
    }
    template <class T>
    T* de(Estudio* e, const char* nombre) {
        T* w = e->findChild<T*>(q(nombre));
        if (!w) ADD_FAILURE() << "no existe " << nombre;
        return w;
    }
    // Clicks "Calcular" and waits for the study to end.
    void calcula(Estudio* e) {
        // The spy is made before the click so a terminado emitted during the click is not missed.
        // When the click leaves no study running, for example after a refused input, there is
        // nothing to wait for.
        QSignalSpy fin(e, &Estudio::terminado);
        QTest::mouseClick(de<QPushButton>(e, "calcular"), Qt::LeftButton);
        if (e->calculando()) {
            ASSERT_TRUE(fin.wait(20000)) << "the study did not end";
        }
    }
    // Every series in the chart is cast to a line series; any other kind would come back as a null
    // entry.
    QList<QLineSeries*> series(Estudio* e) {
        QList<QLineSeries*> r;
        for (QAbstractSeries* s : de<QChartView>(e, "grafica")->chart()->series())
            r.append(qobject_cast<QLineSeries*>(s));
        return r;
    }
};

TEST_F(EstudioUi, SeAbreUnaVezConLasEntradasDeLaVentana) {
    abre();
    caja(q("Text3"))->setText(q("77"));
    elige(q("Combo3"), 2);  // F
    caja(q("Text4"))->setText(q("13,9"));
    elige(q("Combo4"), 1);  // Psi
    form_->estado().ros = 0;
    // Snapshot of the main window, compared later to show that opening and editing the study
    // leaves it unchanged.
    const auto antes = foto();
    Estudio* e = abreEstudio();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(e->windowTitle(), q("Estudio paramétrico"));
    EXPECT_EQ(abreEstudio(), e) << "one instance";

    const autoclave::ParametrosBarrido p = e->parametros();
    // The range defaults to 218 to 258 by 2. The ambient and pressure entries are copied from the
    // main window as text with their unit indices, so "13,9" stays as typed.
    EXPECT_EQ(p.desde, 218);
    EXPECT_EQ(p.hasta, 258);
    EXPECT_EQ(p.paso, 2);
    EXPECT_EQ(p.aspersores, autoclave::AspersoresBarrido::Ambos);
    EXPECT_EQ(p.textoAmbiente, "77");
    EXPECT_EQ(p.unidadAmbiente, 2);
    EXPECT_EQ(p.textoPresion, "13,9");
    EXPECT_EQ(p.unidadPresion, 1);
    EXPECT_TRUE(p.soloCorrelaciones);
    // Editable afterwards, and the main window does not follow.
    de<QLineEdit>(e, "ambiente")->setText(q("80"));
    EXPECT_EQ(e->parametros().textoAmbiente, "80");
    EXPECT_EQ(foto(), antes);

    for (QLineEdit* c : e->findChildren<QLineEdit*>()) {
        // The line edit inside a combo box is skipped; the combo box's own accessible name is
        // checked in the next loop.
        if (qobject_cast<QComboBox*>(c->parent())) continue;
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
    }
    for (QComboBox* l : e->findChildren<QComboBox*>()) EXPECT_FALSE(l->accessibleName().isEmpty()) << l->objectName().toStdString();
    revisaRecortes(e, "abierto");
}

TEST_F(EstudioUi, CalcularLlenaLaTablaYLaGrafica) {
    abre();
    const auto antes = foto();
    Estudio* e = abreEstudio();
    ASSERT_TRUE(e);
    calcula(e);
    EXPECT_TRUE(guion_.mensajes.empty());
    auto* tabla = de<QTableView>(e, "tabla");
    const QAbstractItemModel* m = tabla->model();
    // (258 − 218) / 2 + 1 = 21 temperatures, each run with the sprinklers open and closed, gives
    // 42 rows.
    ASSERT_EQ(m->rowCount(), 42);  // 218..258 by 2, open and closed
    ASSERT_EQ(m->columnCount(), 15);
    EXPECT_EQ(m->headerData(14, Qt::Horizontal, Qt::ToolTipRole).toString(), q("F0 del ciclo (min)"));
    // Each heading whole on one line in its tool tip, and shown folded into lines no
    // longer than its longest word, so the columns are about as wide as their figures.
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), q("Temperatura (°F)"));
    EXPECT_EQ(m->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), q("Tiempo de estabilización (s)"));
    EXPECT_EQ(m->headerData(8, Qt::Horizontal, Qt::ToolTipRole).toString(), q("Flujo de condensado (lb/s)"));
    EXPECT_EQ(m->headerData(13, Qt::Horizontal, Qt::ToolTipRole).toString(), q("Presión barométrica corregida (mmHg)"));
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), q("Tiempo de\nestabilización\n(s)"));
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString entero = m->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
        const QString mostrado = m->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(QString(mostrado).replace(QLatin1Char('\n'), QLatin1Char(' ')), entero) << c;
        qsizetype palabra = 0;
        // Longest word of the whole heading. For "Tiempo de estabilización (s)" it is
        // "estabilización", 14 characters, so no shown line may be longer than 14.
        for (const QString& p : entero.split(QLatin1Char(' '))) palabra = std::max(palabra, p.size());
        for (const QString& linea : mostrado.split(QLatin1Char('\n'))) EXPECT_LE(linea.size(), palabra) << c;
    }
    // The worked example, as the main window shows it at 218 ºF.
    EXPECT_EQ(m->index(0, 0).data().toString(), q("218"));
    EXPECT_EQ(m->index(0, 1).data().toString(), q("Abiertos"));
    EXPECT_EQ(m->index(1, 1).data().toString(), q("Cerrados"));
    EXPECT_EQ(m->index(0, 3).data().toString(), q("311.4864"));
    EXPECT_EQ(m->index(0, 4).data().toString(), q("234.7098"));
    EXPECT_EQ(m->index(41, 0).data().toString(), q("258"));
    // The same number of decimals down every column (311.6 is written 311.6000).
    EXPECT_EQ(m->index(2, 3).data().toString(), q("311.6000"));
    for (int c = 0; c < m->columnCount(); ++c) {
        // Column 1 holds the sprinkler state as words, so it has no decimals to compare.
        if (c == 1) continue;
        QSet<qsizetype> decimales;
        for (int f = 0; f < m->rowCount(); ++f) {
            const QString t = m->index(f, c).data().toString();
            // Counts the digits after the point, and 0 when there is none. "311.6000" has size 8
            // and its point at 3, giving 8 − 3 − 1 = 4. Empty cells are left out.
            if (!t.isEmpty()) decimales.insert(t.contains(QLatin1Char('.')) ? t.size() - t.indexOf(QLatin1Char('.')) - 1 : 0);
        }
        EXPECT_EQ(decimales.size(), 1) << c;
    }
    // At the size it opens at, the table's columns fit without a horizontal
    // scroll bar, and that size fits a 1280 × 800 screen with its frame and a panel.
    const QSize inicial = Estudio::tamanoInicial();
    // 1260 × 740 leaves room on a 1280 × 800 screen for the window frame and a panel.
    EXPECT_LE(inicial.width(), 1260);
    EXPECT_LE(inicial.height(), 740);
    e->resize(inicial);
    QApplication::processEvents();
    ASSERT_EQ(e->size(), inicial);
    int columnas = 0;
    // The summed widths only serve the failure message below.
    for (int c = 0; c < m->columnCount(); ++c) columnas += tabla->horizontalHeader()->sectionSizeHint(c);
    EXPECT_EQ(tabla->horizontalScrollBar()->maximum(), 0)
        << "columns " << columnas << " px, shown " << tabla->viewport()->width() << " px";
    auto* grafica = de<QChartView>(e, "grafica");
    EXPECT_GE(grafica->height(), 220);
    EXPECT_GE(grafica->width(), 600);
    // At least six rows are visible at the opening size.
    EXPECT_GE(tabla->viewport()->height(), 6 * tabla->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(de<QLabel>(e, "estado")->text(), q("42 corridas"));
    EXPECT_TRUE(de<QPushButton>(e, "exportar")->isEnabled());

    // The temperature axis ticks on round values, from 0 in steps of 1, 2 or 5 × 10^n.
    auto* vista = de<QChartView>(e, "grafica");
    auto* ejeX = qobject_cast<QValueAxis*>(vista->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(ejeX);
    EXPECT_EQ(ejeX->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(ejeX->tickAnchor(), 0);
    // Reduces the tick step to its leading figure. A step of 20 gives log10 ≈ 1.3, a decade of 10
    // and a ratio of 2. A step of 5 gives a decade of 1 and a ratio of 5.
    const double paso = ejeX->tickInterval(), decada = std::pow(10.0, std::floor(std::log10(paso)));
    EXPECT_TRUE(paso / decada == 1 || paso / decada == 2 || paso / decada == 5) << paso;

    // One line per sprinkler state, of the result picked.
    auto* resultado = de<QComboBox>(e, "resultado");
    // Result index columna matches table column columna + 2, after the temperature and state
    // columns.
    for (int columna : {1, 8, 10}) {
        resultado->setCurrentIndex(columna);
        QList<QLineSeries*> s = series(e);
        ASSERT_EQ(s.size(), 2);
        EXPECT_EQ(s[0]->name(), q("Aspersores abiertos"));
        EXPECT_EQ(s[1]->name(), q("Aspersores cerrados"));
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(s[k]->count(), 21);
            for (int i = 0; i < 21; ++i) {
                // Rows alternate open and closed at each temperature, so point i of line k is row
                // 2i + k at 218 + 2i °F. The Y value must equal the unrounded number kept under
                // UserRole, not the text shown.
                EXPECT_EQ(s[k]->at(i).x(), 218 + 2 * i);
                EXPECT_EQ(s[k]->at(i).y(), m->index(2 * i + k, columna + 2).data(Qt::UserRole).toDouble());
            }
        }
        auto ejes = s[0]->attachedAxes();
        ASSERT_EQ(ejes.size(), 2);
        // The result's name over the chart, its unit on the axis.
        EXPECT_EQ(q("%1 (%2)").arg(s[0]->chart()->title(), ejes[1]->titleText()), resultado->currentText());
    }
    // The cooling times differ between the states: the two lines are not one.
    resultado->setCurrentIndex(8);
    EXPECT_NE(series(e)[0]->at(0).y(), series(e)[1]->at(0).y());

    // Only one state: one line.
    de<QComboBox>(e, "aspersores")->setCurrentIndex(1);
    de<QLineEdit>(e, "paso")->setText(q("10"));
    calcula(e);
    ASSERT_EQ(m->rowCount(), 5);
    ASSERT_EQ(series(e).size(), 1);
    EXPECT_EQ(series(e)[0]->name(), q("Aspersores cerrados"));

    EXPECT_EQ(foto(), antes);
    // ban stays 0: the study's runs do not count as runs of the main window.
    EXPECT_EQ(form_->estado().ban, 0) << "a study is not a run of the main window";
}

TEST_F(EstudioUi, ExportaEnLosDosDialectos) {
    abre();
    Estudio* e = abreEstudio();
    ASSERT_TRUE(e);
    // Up to 222 by 2 gives 218, 220 and 222, times two states, so 6 rows.
    de<QLineEdit>(e, "hasta")->setText(q("222"));
    calcula(e);
    ASSERT_EQ(e->filas().size(), 6u);
    // The dialect is the window's choice; the file name is asked like every save in the program.
    auto* formato = de<QComboBox>(e, "formato");
    for (DialectoCsv d : {DialectoCsv::Coma, DialectoCsv::PuntoYComa}) {
        const QString ruta = dir_.filePath(d == DialectoCsv::Coma ? q("coma.csv") : q("puntoycoma.csv"));
        formato->setCurrentIndex(d == DialectoCsv::Coma ? 0 : 1);
        guion_.archivos = {ruta};
        guion_.guardados.clear();
        QTest::mouseClick(de<QPushButton>(e, "exportar"), Qt::LeftButton);
        ASSERT_EQ(guion_.guardados.size(), 1u);
        // The proposed name is estudio.csv in the home folder.
        EXPECT_EQ(guion_.guardados[0].propuesto, QDir::home().filePath(q("estudio.csv")));
        // The comma dialect writes a decimal point, and the semicolon one a decimal comma, as its
        // filter text says.
        EXPECT_TRUE(guion_.guardados[0].filtro.contains(d == DialectoCsv::Coma ? q("punto decimal") : q("coma decimal")))
            << guion_.guardados[0].filtro.toStdString();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.toStdString(), autoclave::csvBarrido(e->filas(), d));
        // One header line and six rows, each ending in CRLF.
        EXPECT_EQ(bytes.count("\r\n"), 7);
        EXPECT_TRUE(bytes.startsWith(d == DialectoCsv::Coma ? "temperatura_F,aspersores," : "temperatura_F;aspersores;"));
        // The same third figure is written 92.5 with the comma separator and 92,5 with the
        // semicolon.
        EXPECT_TRUE(bytes.contains(d == DialectoCsv::Coma ? "\r\n218,abiertos,92.5," : "\r\n218;abiertos;92,5;"));
    }
    // Cancelling the dialog writes nothing; a folder that does not exist is told.
    guion_.archivos = {std::nullopt};
    QTest::mouseClick(de<QPushButton>(e, "exportar"), Qt::LeftButton);
    EXPECT_TRUE(guion_.mensajes.empty());
    EXPECT_EQ(de<QLabel>(e, "estado")->text(), q("Guardado en ") + QDir::toNativeSeparators(dir_.filePath(q("puntoycoma.csv"))));
    const QString mala = dir_.filePath(q("no/estudio.csv"));
    guion_.archivos = {mala};
    QTest::mouseClick(de<QPushButton>(e, "exportar"), Qt::LeftButton);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_TRUE(guion_.mensajes[0].texto.startsWith(q("No se pudo guardar el estudio en"))) << guion_.mensajes[0].texto.toStdString();
    EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
    EXPECT_FALSE(QFile::exists(mala));
    // Each export used one scripted answer, so none is left.
    EXPECT_TRUE(guion_.archivos.empty());
}

TEST_F(EstudioUi, UnEstudioLargoSeCancelaSinBloquearLaVentana) {
    abre();
    Estudio* e = abreEstudio();
    ASSERT_TRUE(e);
    de<QLineEdit>(e, "desde")->setText(q("110"));
    de<QLineEdit>(e, "hasta")->setText(q("260"));
    // (260 − 110) / 0.0002 = 750000 steps, plus one, is 750001 temperatures, and times two states
    // 1500002 runs, over the 1000000 limit. With 0.0005 it is 300001 × 2 = 600002 runs.
    de<QLineEdit>(e, "paso")->setText(q("0.0002"));  // 750001 temperatures, 1500002 runs: refused
    calcula(e);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_TRUE(guion_.mensajes[0].texto.contains(q("el máximo es 1000000")));
    de<QLineEdit>(e, "paso")->setText(q("0.0005"));  // 600002 runs
    QSignalSpy fin(e, &Estudio::terminado);
    QTest::mouseClick(de<QPushButton>(e, "calcular"), Qt::LeftButton);
    ASSERT_TRUE(e->calculando());
    EXPECT_FALSE(de<QPushButton>(e, "calcular")->isEnabled());
    // The event loop keeps running: the progress bar moves while the study runs.
    auto* progreso = de<QProgressBar>(e, "progreso");
    // qWaitFor keeps processing events. The bar moving while calculando() is still true shows that
    // the work runs off the interface thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progreso->value() > 0; }, 10000));
    EXPECT_TRUE(e->calculando());
    EXPECT_EQ(progreso->maximum(), 600002);
    QTest::mouseClick(de<QPushButton>(e, "cancelar"), Qt::LeftButton);
    ASSERT_TRUE(fin.wait(10000));
    EXPECT_FALSE(e->calculando());
    // The rows computed before "Cancelar" stay, in the study's order, and can be exported.
    const auto& hechas = e->filas();
    ASSERT_GT(hechas.size(), 0u);
    EXPECT_LT(hechas.size(), 600002u);
    EXPECT_EQ(de<QTableView>(e, "tabla")->model()->rowCount(), int(hechas.size()));
    // Partial results start at desde and never go down in temperature, whatever order the workers
    // finished in.
    EXPECT_EQ(hechas.front().temperatura, e->parametros().desde);
    for (size_t i = 1; i < hechas.size(); ++i)
        EXPECT_GE(hechas[i].temperatura, hechas[i - 1].temperatura) << i;
    EXPECT_EQ(de<QLabel>(e, "estado")->text(),
              QStringLiteral("Estudio cancelado: %1 de 600002 corridas").arg(hechas.size()));
    EXPECT_TRUE(de<QPushButton>(e, "calcular")->isEnabled());
    EXPECT_TRUE(de<QPushButton>(e, "exportar")->isEnabled());
    EXPECT_EQ(guion_.mensajes.size(), 1u);

    // Closing the window while a study runs stops it.
    QTest::mouseClick(de<QPushButton>(e, "calcular"), Qt::LeftButton);
    ASSERT_TRUE(e->calculando());
    // QPointer turns null once the window is deleted. Processing the deferred deletions shows that
    // closing during a study leads to deletion rather than waiting on the running work.
    QPointer<Estudio> cerrada = e;
    e->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cerrada.isNull());
}

TEST_F(EstudioUi, ErroresComoMensajesDeEstaVentana) {
    abre();
    const auto antes = foto();
    Estudio* e = abreEstudio();
    ASSERT_TRUE(e);
    struct Caso {
        const char* campo;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"desde", "100", "(100 °F) está fuera del intervalo 110-260"},
        {"paso", "0", "debe ser un número positivo"},
        {"paso", "dos", "Paso del estudio"},
        {"ambiente", "40", "Introduzca una temperatura valida en ºC. (20-34)"},
        {"presion", "600", "Introduzca una presion valida en mmHg. (680-740)"},
    };
    // Each case sets one bad field and expects exactly one critical ERROR message and no study.
    // The field is restored afterwards, so the next case fails only on its own field.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        auto* campo = de<QLineEdit>(e, c.campo);
        const QString original = campo->text();
        campo->setText(q(c.texto));
        guion_.mensajes.clear();
        calcula(e);
        EXPECT_FALSE(e->calculando());
        ASSERT_EQ(guion_.mensajes.size(), 1u);
        EXPECT_TRUE(guion_.mensajes[0].texto.contains(q(c.mensaje))) << guion_.mensajes[0].texto.toStdString();
        EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
        EXPECT_TRUE(guion_.mensajes[0].critico);
        campo->setText(original);
    }
    // Validation only reports errors; it never puts a question to the operator.
    EXPECT_TRUE(guion_.preguntas.empty()) << "a study never asks";

    // A run that fails part way: the error, and no table.
    calcula(e);
    // A full table first, so the empty one after the failure shows that earlier rows were cleared.
    ASSERT_EQ(e->filas().size(), 42u);
    QFile original(dir_.filePath(q("propiedades.txt")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // A steam table that ends at 240 ºF: internal temperatures past it are not found.
    const QByteArray tabla = QByteArray::fromStdString(pruebas::vaporRecortado(original.readAll().toStdString(), 240));
    escribeArchivo(q("propiedades.txt"), tabla);
    guion_.mensajes.clear();
    calcula(e);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_TRUE(guion_.mensajes[0].texto.startsWith(q("Estudio detenido en "))) << guion_.mensajes[0].texto.toStdString();
    // On failure, the rows, the table and the chart lines are all cleared, and the main window is
    // unchanged.
    EXPECT_EQ(e->filas().size(), 0u);
    EXPECT_EQ(de<QLabel>(e, "estado")->text(), q("Estudio detenido por un error"));
    EXPECT_TRUE(series(e).isEmpty());
    EXPECT_EQ(foto(), antes);
}

// The main window's runs read the tables afresh: an edit between two runs shows.
TEST_F(EstudioUi, UnaTablaEditadaEntreDosCorridasSeVe) {
    abre();
    clic(q("Command2"));
    EXPECT_EQ(caja(q("Text6"))->text(), q("22.70"));
    QFile original(dir_.filePath(q("propiedades.txt")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray tabla;
    for (const QByteArray& linea : original.readAll().split('\n')) {
        QList<QByteArray> campos = linea.split(',');
        // Only lines with seven fields are treated as data. Their second field is doubled to nine
        // significant figures, and every other line is written back as it was.
        if (campos.size() == 7) campos[1] = QByteArray::number(2 * campos[1].toDouble(), 'g', 9);
        tabla += campos.join(',') + "\n";
    }
    original.close();
    escribeArchivo(q("propiedades.txt"), tabla);
    clic(q("Command2"));
    // Doubling that table column doubles the figure shown, 22.70 to 45.40, so the second run read
    // the edited file.
    EXPECT_EQ(caja(q("Text6"))->text(), q("45.40"));
    // A study started now reads the edited table too.
    Estudio* e = abreEstudio();
    ASSERT_TRUE(e);
    calcula(e);
    ASSERT_FALSE(e->filas().empty());
    // The study reads the edited file as well: its column 5 shows 45.40164 at 218 °F, where the
    // main window showed 45.40.
    EXPECT_EQ(de<QTableView>(e, "tabla")->model()->index(0, 5).data().toString(), q("45.40164"));
}

}  // namespace
