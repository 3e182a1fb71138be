// The printable report from the window: the two Archivo items, the PDF the
// operator names and the pages sent to the printer.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include "apoyo.h"
#include "data/numeros.h"
#include "ui/ciclo/graficaciclo.h"
#include <QDoubleSpinBox>
#include "tests/documento/poppler.h"

namespace {

// Converts a UTF-8 literal to a QString, so object names and expected texts with accents or degree
// signs compare correctly.
QString q(const char* s) { return QString::fromUtf8(s); }

// Each test opens the form with abre(), sets the answers the dialogs will give in guion_, and then
// checks what the window recorded there: save requests, messages and print jobs.
class InformePdf : public PruebaUi {
protected:
    // Opens Archivo and types an access key in it, as the operator does.
    void eligeArchivo(Qt::Key tecla) {
        QMenu* m = form_->findChild<QMenu*>(q("mnuarchivo"));
        ASSERT_TRUE(m);
        // The menu pops up over the form, and the key is only sent once the menu is exposed. A key
        // sent earlier would not reach the menu.
        m->popup(form_->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        QTest::keyClick(m, tecla);
        // An accepted item closes the menu by itself. If the menu is still open, for example
        // because the key's item is disabled, it is hidden so the next popup starts fresh.
        if (m->isVisible()) m->hide();
    }
    // Whether each item is enabled when Archivo opens: Guardar, Exportar, Imprimir.
    std::vector<bool> habilitados() {
        QMenu* m = form_->findChild<QMenu*>(q("mnuarchivo"));
        // The states are read while Archivo is open, as the operator would see them, and the menu
        // is hidden again before returning.
        m->popup(form_->mapToGlobal(QPoint(10, 10)));
        std::vector<bool> v;
        // The vector's order is Guardar, Exportar, Imprimir, and the expected vectors in the tests
        // use the same order.
        for (const char* n : {"mnuguardaritem", "mnuexportarpdf", "mnuimprimir"})
            v.push_back(form_->findChild<QAction*>(q(n))->isEnabled());
        m->hide();
        return v;
    }
    // A run of the worked example with the internal temperature shown in °C and the level in ft.
    void corre() {
        clic(q("Command2"));
        // The ASSERT ends this helper, and any later check, when estado().ban is not 1 after the
        // click.
        ASSERT_EQ(form_->estado().ban, 1);
        elige(q("Combo1"), q("C"));
        clic(q("Option1_2"));
        elige(q("Combo14"), q("ft"));
    }
    // The text of the document holds what the window shows of the run.
    void compruebaTexto(const std::string& pdf) {
        const std::string texto = prueba_pdf::texto(pdf);
        // The report also carries the current date formatted as dd/MM/yyyy.
        std::vector<std::string> esperados = {"218 °F", "29 °C", "700 mmHg", "Abiertos", "Correlacion-Ecuaciones",
                                              "Venteo", "Estabilización", "Proceso", "Enfriamiento", "F0 (min)",
                                              "Tiempo de proceso: 20 min", "Tref", "Valor z: 18 °F", "cota superior",
                                              QDate::currentDate().toString(q("dd/MM/yyyy")).toStdString()};
        // Every result box with its digits, the two in other units too.
        for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16})
            esperados.push_back(caja(QStringLiteral("Text%1").arg(n))->text().toStdString());
        // Text5 and Text14 also appear with the units corre() chose on screen, °C and ft.
        esperados.push_back(caja(q("Text5"))->text().toStdString() + " °C");
        esperados.push_back(caja(q("Text14"))->text().toStdString() + " ft");
        // These literal figures are expected for this run in the units not shown on screen.
        esperados.push_back("234.71 °F");
        esperados.push_back("13.17 cm");
        esperados.push_back("0.004920 lb/s");
        // EXPECT rather than ASSERT, so every missing text is reported in one run, with its name
        // in the message.
        for (const std::string& e : esperados) EXPECT_NE(texto.find(e), std::string::npos) << "falta \"" << e << "\"";
        EXPECT_EQ(prueba_pdf::paginas(pdf), 2);
    }
};

TEST_F(InformePdf, ElementosActivosComoGuardar) {
    abre();
    EXPECT_EQ(habilitados(), std::vector<bool>({false, false, false}));
    eligeArchivo(Qt::Key_P);
    eligeArchivo(Qt::Key_I);
    EXPECT_TRUE(guion_.guardados.empty());
    EXPECT_EQ(guion_.impresiones, 0);

    caja(q("Text1"))->setText(q("50"));
    // With Text1 at 50, the run asks the operator a question. The scripted nullopt cancels it, so
    // no result enables the items.
    guion_.respuestas = {std::nullopt};
    clic(q("Command2"));
    EXPECT_EQ(habilitados(), std::vector<bool>({false, false, false})) << "a cancelled run";

    caja(q("Text1"))->setText(q("218"));
    clic(q("Command2"));
    EXPECT_EQ(habilitados(), std::vector<bool>({true, true, true}));
}

TEST_F(InformePdf, ExportaLaCorridaConLasCifrasDeLasCajas) {
    abre();
    corre();
    const QString ruta = dir_.filePath(q("informe.pdf"));
    // The scripted save dialog answers with this path, and guardados records what the window
    // proposed.
    guion_.archivos = {ruta};
    eligeArchivo(Qt::Key_P);
    ASSERT_EQ(guion_.guardados.size(), 1u);
    EXPECT_EQ(guion_.guardados[0].propuesto, QDir::homePath() + q("/Resultados.pdf"));
    EXPECT_TRUE(guion_.guardados[0].filtro.contains(q("*.pdf")));
    EXPECT_TRUE(guion_.mensajes.empty());
    ASSERT_TRUE(QFile::exists(ruta));
    compruebaTexto(ruta.toStdString());
}

TEST_F(InformePdf, ExportacionCanceladaOFallidaNoDejaNada) {
    abre();
    corre();
    // The folder listing taken now must be unchanged at the end, which shows that neither a cancel
    // nor a failed write leaves a file behind.
    const QStringList antes = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The nullopt answer cancels the dialog, and a cancel shows no message.
    guion_.archivos = {std::nullopt};
    eligeArchivo(Qt::Key_P);
    EXPECT_TRUE(guion_.mensajes.empty());

    // Writing fails because the folder no_existe does not exist. The one critical message must
    // name the path with native separators.
    const QString imposible = dir_.filePath(q("no_existe/informe.pdf"));
    guion_.archivos = {imposible};
    eligeArchivo(Qt::Key_P);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_TRUE(guion_.mensajes[0].critico);
    EXPECT_TRUE(guion_.mensajes[0].texto.contains(QDir::toNativeSeparators(imposible))) << guion_.mensajes[0].texto.toStdString();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
}

TEST_F(InformePdf, ImprimirDibujaLasMismasPaginas) {
    abre();
    corre();
    // The printed pages go to this PDF, so compruebaTexto can check that printing draws the same
    // text as the export.
    guion_.impresoraPdf = dir_.filePath(q("impreso.pdf"));
    eligeArchivo(Qt::Key_I);
    EXPECT_EQ(guion_.impresiones, 1);
    EXPECT_TRUE(guion_.mensajes.empty());
    compruebaTexto(guion_.impresoraPdf.toStdString());
    // The job's name, which a PDF printer keeps as the title.
    const std::string info = prueba_pdf::info(guion_.impresoraPdf.toStdString());
    EXPECT_NE(info.find("Quelvaro — Resultados"), std::string::npos) << info;
}

TEST_F(InformePdf, OpcionesDelCicloDeLaGraficaMientrasEstaAbierta) {
    abre();
    corre();
    QAction* ver = form_->findChild<QAction*>(q("mnugraficaciclo"));
    ASSERT_TRUE(ver);
    ver->trigger();
    auto* grafica = qobject_cast<GraficaCiclo*>(ventana(q("GraficaCiclo")));
    ASSERT_TRUE(grafica);
    // These values differ from the defaults of 20 min, 250 °F and 18 °F, so the report shows which
    // source it used.
    const std::pair<const char*, double> valores[] = {{"tiempoProceso", 45}, {"tref", 240}, {"z", 10}};
    for (auto [nombre, v] : valores) {
        auto* caja = grafica->findChild<QDoubleSpinBox*>(q(nombre));
        ASSERT_TRUE(caja) << nombre;
        caja->setValue(v);
    }
    ASSERT_TRUE(grafica->ciclo() && grafica->ciclo()->f0);
    // The chart's F0 is formatted with 4 fixed decimals and searched for in the report exported
    // while the chart is open.
    const std::string f0Grafica = autoclave::formatea(*grafica->ciclo()->f0, autoclave::fijo(4));

    const QString abierta = dir_.filePath(q("abierta.pdf"));
    const QString cerrada = dir_.filePath(q("cerrada.pdf"));
    guion_.archivos = {abierta};
    eligeArchivo(Qt::Key_P);
    // With the chart closed, the second export falls back to the default process time, Tref and z.
    grafica->close();
    guion_.archivos = {cerrada};
    eligeArchivo(Qt::Key_P);

    const std::string conVentana = prueba_pdf::texto(abierta.toStdString());
    for (const std::string& e : {std::string("Tiempo de proceso: 45 min"), std::string("(Tref): 240 °F"),
                                 std::string("Valor z: 10 °F"), f0Grafica})
        EXPECT_NE(conVentana.find(e), std::string::npos) << "falta \"" << e << "\"";
    const std::string sinVentana = prueba_pdf::texto(cerrada.toStdString());
    for (const char* e : {"Tiempo de proceso: 20 min", "(Tref): 250 °F", "Valor z: 18 °F"})
        EXPECT_NE(sinVentana.find(e), std::string::npos) << "falta \"" << e << "\"";
}

// ---------------------------------------------------------------- the real dialogs

// Calls `haz` with the modal dialog named `nombre` as soon as it is on screen.
template <class Dialogo>
void cuandoAparezca(const QString& nombre, std::function<void(Dialogo*)> haz) {
    // The dialog's exec blocks the test, so a timer polls every 10 ms from inside the modal event
    // loop. It lives on the heap and is removed with deleteLater, because it is stopped from
    // within its own timeout.
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, nombre, haz] {
        auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
        // Other modal widgets, or one not yet visible, are skipped, so `haz` runs only for the
        // named dialog.
        if (!d || d->objectName() != nombre || !d->isVisible()) return;
        // Stopping the timer before calling `haz` makes sure `haz` runs once, even if it opens its
        // own event loop.
        reloj->stop();
        reloj->deleteLater();
        haz(d);
    });
    reloj->start();
}

TEST_F(InformePdf, DialogoRealProponeElArchivoYPoneLaExtension) {
    // The watcher is told that this dialog may appear during the test.
    vigilante_.permitidos.insert(q("dialogoGuardar"));
    const QString propuesto = dir_.filePath(q("Resultados.pdf"));
    bool visto = false;
    cuandoAparezca<QFileDialog>(q("dialogoGuardar"), [&](QFileDialog* d) {
        visto = true;
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->windowTitle(), q("Exportar informe PDF"));
        EXPECT_EQ(d->selectedFiles(), QStringList{propuesto});
        // The name has no suffix, so accepting adds the default suffix "pdf" and the call returns
        // otro.pdf.
        d->selectFile(dir_.filePath(q("otro")));
        static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, which adds the suffix
    });
    auto r = InteraccionQt().archivoGuardar(nullptr, q("Exportar informe PDF"), propuesto, q("Documentos PDF (*.pdf)"), q("pdf"));
    EXPECT_TRUE(visto);
    EXPECT_EQ(r, std::optional<QString>(dir_.filePath(q("otro.pdf"))));

    // Rejecting the dialog makes archivoGuardar return nullopt.
    cuandoAparezca<QFileDialog>(q("dialogoGuardar"), [](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(InteraccionQt().archivoGuardar(nullptr, q("x"), propuesto, q("*.pdf"), q("pdf")), std::nullopt);
}

TEST_F(InformePdf, VistaPreviaRealMuestraLasPaginasEnSuPapel) {
    vigilante_.permitidos.insert(q("vistaImpresion"));
    int pintadas = 0;
    int paginas = -1;
    cuandoAparezca<QPrintPreviewDialog>(q("vistaImpresion"), [&](QPrintPreviewDialog* d) {
        // The page count comes from the preview widget inside the dialog, so the test can check
        // that the painter's newPage produced 2 pages.
        if (auto* w = d->findChild<QPrintPreviewWidget*>()) paginas = w->pageCount();
        EXPECT_EQ(d->printer()->pageLayout().pageSize().id(), QPageSize::Letter);
        d->reject();
    });
    const QPageLayout carta(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    InteraccionQt().imprime(nullptr, carta, [&](QPrinter& p) {
        ++pintadas;
        QPainter pintor(&p);
        pintor.drawText(100, 100, q("uno"));
        p.newPage();
        pintor.drawText(100, 100, q("dos"));
    });
    // The check uses at least 1 rather than exactly 1, because the preview may call the painting
    // callback more than once.
    EXPECT_GE(pintadas, 1);
    EXPECT_EQ(paginas, 2);
}

}  // namespace
