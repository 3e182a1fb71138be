// The menus and the windows around the main one: the report, the options,
// the help windows, the start window, a failed start, closing and the real
// dialogs behind the scripted ones.
#include <gtest/gtest-spi.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "apoyo.h"
#include "data/cp1252.h"
#include "model/simulacion/informe.h"
#include "ui/principal/aplicacion.h"
#include "ui/principal/ventanas.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

class Menus : public PruebaUi {
protected:
    // Opens a menu of the bar and types an access key in it, as the operator does.
    void eligeMenu(const char* menu, Qt::Key tecla) {
        // The menu is found by object name and popped up near the window's top-left corner; the
        // wait for exposure lets the key press reach it.
        QMenu* m = form_->findChild<QMenu*>(q(menu));
        ASSERT_TRUE(m);
        m->popup(form_->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        QTest::keyClick(m, tecla);
        // A key that triggered an action may already have closed the menu; otherwise the menu is
        // hidden so it does not stay open into later steps.
        if (m->isVisible()) m->hide();
    }
    bool guardarHabilitado() {
        QMenu* m = form_->findChild<QMenu*>(q("mnuarchivo"));
        // The menu is popped up before the action is read, because whether Save is enabled is
        // settled when the menu opens.
        m->popup(form_->mapToGlobal(QPoint(10, 10)));
        const bool habilitado = form_->findChild<QAction*>(q("mnuguardaritem"))->isEnabled();
        m->hide();
        return habilitado;
    }
    QString rutaEsperada() { return QDir::homePath() + q("/Resultados.txt"); }
};

// ---------------------------------------------------------------- Archivo and the report

TEST_F(Menus, GuardarSoloTrasUnaCorrida) {
    abre();
    EXPECT_FALSE(guardarHabilitado());
    // With Save disabled, its access key neither writes a file nor shows a message.
    eligeMenu("mnuarchivo", Qt::Key_G);
    EXPECT_FALSE(QFile::exists(rutaEsperada())) << "no report before the first run";
    EXPECT_TRUE(guion_.mensajes.empty());

    // A cancelled run counts for nothing.
    caja(q("Text1"))->setText(q("50"));
    // "50" makes the run ask for the value again, and the scripted answer nullopt cancels that
    // question.
    guion_.respuestas = {std::nullopt};
    clic(q("Command2"));
    EXPECT_FALSE(guardarHabilitado());

    // A run whose input had to be entered again does.
    guion_.respuestas = {q("218")};
    // Answering "218" lets the run finish, and Save becomes enabled.
    clic(q("Command2"));
    EXPECT_TRUE(guardarHabilitado());
    // Decided each time the menu opens.
    form_->estado().ban = 0;
    EXPECT_FALSE(guardarHabilitado());
}

TEST_F(Menus, InformeByteAByteEnLaCarpetaPersonal) {
    abre();
    clic(q("Command2"));
    // An older, longer report is replaced whole.
    {
        QFile viejo(rutaEsperada());
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        // 5000 bytes, longer than the report, so a save that overwrote only the start of the file
        // would leave trailing 'x' bytes.
        viejo.write(QByteArray(5000, 'x'));
    }
    guion_.mensajes.clear();
    eligeMenu("mnuarchivo", Qt::Key_G);

    const QByteArray bytes = lee(rutaEsperada());
    EXPECT_EQ(bytes, QByteArray::fromStdString(autoclave::informeArchivo(form_->estado())));
    const QList<QByteArray> lineas = bytes.split('\n');
    // Twenty lines each ended by CR LF give 21 pieces when split on '\n', the last one empty.
    ASSERT_EQ(lineas.size(), 21) << "20 lines, each ended by CR LF";
    EXPECT_TRUE(lineas.last().isEmpty());
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(lineas[i].endsWith('\r')) << "line " << i + 1;
    EXPECT_EQ(lineas[0], QByteArray("Resultado de la Simulacion\r"));
    EXPECT_EQ(lineas[1], QByteArray("\r"));
    // The literal is split after "\xBA" because a hex escape would otherwise swallow the following
    // 'F'; the byte is written in Windows-1252, not UTF-8.
    EXPECT_EQ(lineas[2], QByteArray("Temperatura seleccionada en el Registrador 218 \xBA" "F\r"));
    EXPECT_EQ(lineas[3], QByteArray("Presion Ambiente 700 mmHg\r"));
    EXPECT_EQ(lineas[4], QByteArray("Temperatura Ambiente 84.2 \xBA" "F\r"));
    EXPECT_EQ(lineas[7], QByteArray("Tiempo de Venteo: 92.5 Seg\r"));
    EXPECT_EQ(lineas[10], QByteArray("Tiempo de Estabilizacion: 311.4864 Seg\r"));
    EXPECT_EQ(lineas[13], QByteArray("Flujo de Condensado: 0.00492 Lb/s\r"));
    EXPECT_EQ(lineas[14], QByteArray("Temperatura de Condensado: 177.1816 \xBA" "F\r"));

    ASSERT_EQ(guion_.mensajes.size(), 1u);
    // The confirmation names the path in native separators and is not critical.
    EXPECT_EQ(guion_.mensajes[0].texto, q("Guardado en ") + QDir::toNativeSeparators(rutaEsperada()));
    EXPECT_EQ(guion_.mensajes[0].titulo, q("Guardar"));
    EXPECT_FALSE(guion_.mensajes[0].critico);

    // Saving again with nothing run in between gives the same bytes.
    eligeMenu("mnuarchivo", Qt::Key_G);
    EXPECT_EQ(lee(rutaEsperada()), bytes);
}

TEST_F(Menus, GuardarFallidoNombraLaRutaYNoDejaArchivo) {
    abre();
    clic(q("Command2"));
    // A folder where the report should go cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(rutaEsperada()));
    // Hidden entries are listed too, so a leftover temporary file would change this list.
    const QStringList antes = QDir::home().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    eligeMenu("mnuarchivo", Qt::Key_G);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
    EXPECT_TRUE(guion_.mensajes[0].critico);
    EXPECT_TRUE(guion_.mensajes[0].texto.contains(QDir::toNativeSeparators(rutaEsperada())))
        << guion_.mensajes[0].texto.toStdString();
    // The message must be more than 25 characters longer than the path, so it carries a reason as
    // well as the path.
    EXPECT_GT(guion_.mensajes[0].texto.size(), QDir::toNativeSeparators(rutaEsperada()).size() + 25) << "and the reason";
    EXPECT_TRUE(QFileInfo(rutaEsperada()).isDir());
    EXPECT_EQ(QDir::home().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), antes)
        << "no temporary file left";
    // Removing the folder lets the next save succeed.
    QDir(rutaEsperada()).removeRecursively();

    // The program goes on: the next save works.
    guion_.mensajes.clear();
    eligeMenu("mnuarchivo", Qt::Key_G);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].titulo, q("Guardar"));
    EXPECT_TRUE(QFileInfo(rutaEsperada()).isFile());
}

// ---------------------------------------------------------------- options

TEST_F(Menus, OpcionesFijaLaOpcionDeCalores) {
    abre();
    eligeMenu("mnuarchivo", Qt::Key_O);
    QWidget* op = ventana(q("op"));
    ASSERT_TRUE(op);
    EXPECT_EQ(op->windowTitle(), q("Opciones"));
    revisaRecortes(op, "op");
    EXPECT_EQ(op->size(), QSize(245, 165));
    EXPECT_EQ(op->findChild<QLabel*>(q("Label1"))->text(), q("Obtencion de los calores:"));
    EXPECT_DOUBLE_EQ(op->findChild<QLabel*>(q("Label1"))->font().pointSizeF(), 14.25);
    auto* ecuaciones = op->findChild<QRadioButton*>(q("Option1_0"));
    auto* correlaciones = op->findChild<QRadioButton*>(q("Option1_1"));
    ASSERT_TRUE(ecuaciones && correlaciones);
    EXPECT_EQ(ecuaciones->text(), q("Correlacion-Ecuaciones"));
    EXPECT_EQ(correlaciones->text(), q("Solamente Correlaciones"));
    EXPECT_EQ(correlaciones->geometry(), QRect(16, 48, 145, 17));
    EXPECT_TRUE(ecuaciones->isChecked());
    // Non-modal, so the main window stays usable while the options are open.
    EXPECT_FALSE(op->isModal()) << "the main window stays usable";

    // Chosen again while open: the same window.
    eligeMenu("mnuarchivo", Qt::Key_O);
    EXPECT_EQ(ventana(q("op")), op);

    QTest::mouseClick(correlaciones, Qt::LeftButton);
    QTest::mouseClick(op->findChild<QPushButton*>(q("Command1")), Qt::LeftButton);
    // Choosing "Solamente Correlaciones" and accepting sets ros to 0 and closes the window.
    EXPECT_EQ(form_->estado().ros, 0);
    EXPECT_EQ(ventana(q("op")), nullptr);

    clic(q("Command2"));
    // With correlations only, these two boxes show these values after a run.
    EXPECT_EQ(caja(q("Text11"))->text(), q("4.4613"));
    EXPECT_EQ(caja(q("Text9"))->text(), q("4.4526"));

    // Opens again as designed; its close box leaves the option alone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    eligeMenu("mnuarchivo", Qt::Key_O);
    op = ventana(q("op"));
    ASSERT_TRUE(op);
    // The window opens with the equations option checked even though ros is 0; the radio buttons
    // do not reflect the current option.
    EXPECT_TRUE(op->findChild<QRadioButton*>(q("Option1_0"))->isChecked());
    op->close();
    EXPECT_EQ(form_->estado().ros, 0);

    // Accepting without a change sets the equations back.
    eligeMenu("mnuarchivo", Qt::Key_O);
    op = ventana(q("op"));
    ASSERT_TRUE(op);
    // Accepting with the default selection sets ros back to 1.
    QTest::mouseClick(op->findChild<QPushButton*>(q("Command1")), Qt::LeftButton);
    EXPECT_EQ(form_->estado().ros, 1);
}

// ---------------------------------------------------------------- help windows

TEST_F(Menus, AyudasMuestranLosArchivosComoTexto) {
    // Markup, an accented letter in Windows-1252 and enough lines to scroll.
    QByteArray autoclave("Autoclave <b>no es negrita</b> &amp; tampoco \xE9sto\r\n");
    // Each of the 80 lines carries an accented letter as a single Windows-1252 byte and is long
    // enough to wrap, so the text needs scrolling.
    for (int i = 0; i < 80; ++i) autoclave += "L\xEDnea " + QByteArray::number(i) + " de una ayuda larga que se parte en varias l\xEDneas\r\n";
    // Markup, a blank line and no final line break; all must appear literally.
    const QByteArray programa("<h1>Programa</h1>\r\n\r\nFin");
    escribeArchivo(q("ayudautoclave.txt"), autoclave);
    escribeArchivo(q("ayudaProg.txt"), programa);
    abre();

    struct Caso {
        const char* nombre;
        Qt::Key tecla;
        const char* titulo;
        QSize cliente;
        const char* leyenda;
        QRect caja;
        QByteArray archivo;
    };
    const Caso casos[] = {
        {"AA", Qt::Key_A, "Ayuda Autoclave", {368, 319}, "Acerca Del Autoclave......", {16, 56, 273, 249}, autoclave},
        {"AP", Qt::Key_P, "Ayuda Programa", {358, 323}, "Acerca del Programa.....", {16, 56, 257, 249}, programa},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // "&Acerca del Autoclave" and "&Acerca del Programa" share the key A: A then Return, or P.
        auto elige = [&] {
            QMenu* m = form_->findChild<QMenu*>(q("mnuayuda"));
            m->popup(form_->mapToGlobal(QPoint(60, 10)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
            m->setActiveAction(m->actions()[c.tecla == Qt::Key_A ? 0 : 1]);
            QTest::keyClick(m, Qt::Key_Return);
        };
        elige();
        QWidget* v = ventana(q(c.nombre));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->windowTitle(), q(c.titulo));
        revisaRecortes(v, c.nombre);
        EXPECT_EQ(v->size(), c.cliente);
        EXPECT_FALSE(v->isModal());
        EXPECT_EQ(v->parentWidget(), nullptr) << "a window of its own";
        EXPECT_EQ(v->findChild<QLabel*>(q("Label1"))->text(), q(c.leyenda));
        EXPECT_DOUBLE_EQ(v->findChild<QLabel*>(q("Label1"))->font().pointSizeF(), 15.75);
        auto* texto = v->findChild<QPlainTextEdit*>(q("Text1"));
        ASSERT_TRUE(texto);
        EXPECT_EQ(texto->geometry(), c.caja);
        // The expected text is the file decoded from Windows-1252, with CR LF turned into LF;
        // markup such as <b> stays as plain text.
        const QString esperado = QString::fromStdString(autoclave::cp1252AUtf8(c.archivo.toStdString())).replace(q("\r\n"), q("\n"));
        EXPECT_EQ(texto->toPlainText(), esperado);
        // The box can be edited, but the edits are not kept, as the next steps show.
        EXPECT_FALSE(texto->isReadOnly());
        EXPECT_EQ(texto->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(texto->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(texto->textCursor().position(), 0);
        EXPECT_EQ(texto->verticalScrollBar()->value(), 0) << "the box shows the beginning";

        // Edited and scrolled, then chosen again: the same window, the stored text, the beginning.
        texto->setPlainText(q("cambiado"));
        texto->moveCursor(QTextCursor::End);
        // Choosing the item again brings back the same window with the stored text and the cursor
        // at position 0, undoing the edit.
        elige();
        EXPECT_EQ(ventana(q(c.nombre)), v);
        EXPECT_EQ(texto->toPlainText(), esperado);
        EXPECT_EQ(texto->textCursor().position(), 0);

        QTest::mouseClick(v->findChild<QPushButton*>(q("Command1")), Qt::LeftButton);
        EXPECT_EQ(ventana(q(c.nombre)), nullptr) << "\"Atras <<\" closes it";
    }
    QWidget* aa = nullptr;
    // Pending deletions are processed first, so a window that was only hidden would still show up
    // in the list below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == q("AA")) aa = w;
    EXPECT_EQ(aa, nullptr) << "a closed help window is unloaded";
    // The stored help text is the decoded file, untouched by the edit made in the box.
    EXPECT_TRUE(form_->estado().sContenido == autoclave::cp1252AUtf8(autoclave.toStdString()));
}

TEST_F(Menus, AyudaLargaSeDesplazaYAjusta) {
    QByteArray largo;
    // One line of 200 words (1600 characters) followed by 60 short lines.
    for (int i = 0; i < 200; ++i) largo += "palabra ";
    largo += "\r\n";
    for (int i = 0; i < 60; ++i) largo += "linea\r\n";
    escribeArchivo(q("ayudaProg.txt"), largo);
    abre();
    form_->findChild<QAction*>(q("mnuAP"))->trigger();
    QWidget* v = ventana(q("AP"));
    ASSERT_TRUE(v);
    auto* texto = v->findChild<QPlainTextEdit*>(q("Text1"));
    // Lets the layout run, so the scroll bar ranges are computed before they are read.
    QApplication::processEvents();
    EXPECT_GT(texto->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(texto->verticalScrollBar()->value(), 0);
    // No horizontal scrolling, and the first block is laid out over several lines: long lines wrap
    // instead of scrolling.
    EXPECT_EQ(texto->horizontalScrollBar()->maximum(), 0) << "long lines wrap instead";
    EXPECT_GT(texto->document()->firstBlock().layout()->lineCount(), 1);
}

// ---------------------------------------------------------------- start and stop

using Arranque = PruebaUi;

TEST_F(Arranque, InicioModalYCualquierCierreSigue) {
    struct Caso {
        const char* que;
        std::function<void(QDialog*)> cierra;
    };
    const Caso casos[] = {
        {"Entrar", [](QDialog* d) { QTest::mouseClick(d->findChild<QPushButton*>(q("Command1")), Qt::LeftButton); }},
        {"close box", [](QDialog* d) { d->close(); }},
    };
    // Lets the start dialog run modal without the watcher failing the test; the last test shows
    // the watcher failing on a dialog that is not listed.
    vigilante_.permitidos.insert(q("ini"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Guion guion;
        bool visto = false;
        // The zero-delay timer fires inside the modal loop started by the real inicio(), so the
        // dialog is checked while it is open and then closed in the chosen way.
        guion.alIniciar = [&] {
            QTimer::singleShot(0, [&] {
                auto* ini = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(ini);
                visto = true;
                EXPECT_EQ(ini->objectName(), q("ini"));
                EXPECT_EQ(ini->windowTitle(), q("inicio"));
                revisaRecortes(ini, "ini");
                EXPECT_EQ(ini->size(), QSize(319, 317));
                auto* imagen = ini->findChild<QLabel*>(q("Image1"));
                EXPECT_EQ(imagen->geometry(), QRect(8, 8, 300, 300));
                EXPECT_EQ(imagen->pixmap().deviceIndependentSize().toSize(), QSize(300, 300));
                auto* entrar = ini->findChild<QPushButton*>(q("Command1"));
                EXPECT_EQ(entrar->text(), q("Entrar"));
                EXPECT_EQ(entrar->geometry(), QRect(24, 272, 81, 25));
                EXPECT_DOUBLE_EQ(entrar->font().pointSizeF(), 8.25);
                int visibles = 0;
                for (QWidget* w : QApplication::topLevelWidgets()) visibles += w->isVisible();
                EXPECT_EQ(visibles, 1) << "only the start window is on the screen";
                c.cierra(ini);
            });
            InteraccionQt().inicio();
        };
        Form1 f(guion);
        // Loading goes on and succeeds whether the start window was closed with Entrar or with its
        // close box.
        EXPECT_TRUE(f.carga(QDir::currentPath()));
        EXPECT_TRUE(visto);
        EXPECT_EQ(f.findChild<QComboBox*>(q("Combo1"))->count(), 3) << "the load went on";
        EXPECT_EQ(f.findChild<QLineEdit*>(q("Text7"))->text(), q("0"));
    }
}

TEST_F(Arranque, FaltaUnaAyudaYNoArranca) {
    for (const char* archivo : {"ayudautoclave.txt", "ayudaProg.txt"}) {
        SCOPED_TRACE(archivo);
        // Kept so the file can be written back before the next case.
        const QByteArray guardado = lee(q(archivo));
        ASSERT_TRUE(QFile::remove(q(archivo)));
        {
            Guion guion;
            Form1 f(guion);
            // Loading fails before the start window: no inicio call and a single critical message
            // naming the missing file.
            EXPECT_FALSE(f.carga(QDir::currentPath()));
            EXPECT_EQ(guion.inicios, 0);
            ASSERT_EQ(guion.mensajes.size(), 1u);
            EXPECT_TRUE(guion.mensajes[0].texto.contains(q(archivo))) << guion.mensajes[0].texto.toStdString();
            EXPECT_TRUE(guion.mensajes[0].critico);
        }
        {
            Guion guion;
            // Full start-up returns non-zero and leaves no window visible.
            EXPECT_NE(arranca(guion), 0);
            EXPECT_EQ(guion.inicios, 0);
            EXPECT_EQ(guion.mensajes.size(), 1u);
            for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
        escribeArchivo(q(archivo), guardado);
    }
    // An empty help file is a help text like any other.
    escribeArchivo(q("ayudaProg.txt"), {});
    abre();
    EXPECT_TRUE(guion_.mensajes.empty());
    EXPECT_TRUE(form_->estado().sContenido2.esTexto());
    EXPECT_EQ(form_->estado().sContenido2.textoGuardado(), "");
}

TEST_F(Arranque, CerrarLaPrincipalTerminaSoloConLaUltimaVentana) {
    abre();
    form_->findChild<QAction*>(q("mnuAA"))->trigger();
    form_->findChild<QAction*>(q("mnuop"))->trigger();
    // Inside the event loop: each step runs only while the program is still running.
    int pasos = 0;
    // The steps run at 0, 50 and 100 ms; if closing the main window ended the loop, the later
    // timers would never fire and pasos would stay below 3.
    QTimer::singleShot(0, [&] { ++pasos; form_->close(); });
    QTimer::singleShot(50, [&] { ++pasos; ventana(q("AA"))->close(); });
    QTimer::singleShot(100, [&] { ++pasos; ventana(q("op"))->close(); });
    QTimer seguro;
    seguro.setSingleShot(true);
    // Five-second guard: if the loop does not end, the test fails and the loop is stopped with
    // exit code 3.
    QObject::connect(&seguro, &QTimer::timeout, [] {
        ADD_FAILURE() << "closing the last window did not end the program";
        QApplication::exit(3);
    });
    seguro.start(5000);
    // exec returns 0 when the loop ends normally.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(pasos, 3) << "help and options windows keep the program running";
}

TEST_F(Arranque, SalirCierraTodasLasVentanasYElBucle) {
    // The real operator's Salir, inside a real event loop.
    vigilante_.permitidos.insert(q("ini"));
    // The real interaction object is used, not the scripted one.
    InteraccionQt io;
    Form1 f(io);
    f.show();
    f.findChild<QAction*>(q("mnuAA"))->trigger();
    f.findChild<QAction*>(q("mnuAP"))->trigger();
    f.findChild<QAction*>(q("mnuop"))->trigger();
    // Salir is triggered from inside the running loop, with the help and options windows open.
    QTimer::singleShot(0, [&] { f.findChild<QAction*>(q("mnusaliritem"))->trigger(); });
    QTimer seguro;
    seguro.setSingleShot(true);
    QObject::connect(&seguro, &QTimer::timeout, [] {
        ADD_FAILURE() << "Salir did not end the event loop";
        QApplication::exit(3);
    });
    seguro.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // After the loop ends, no top-level window remains visible.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// ---------------------------------------------------------------- the real dialogs

using Dialogos = PruebaUi;

TEST_F(Dialogos, MensajeConTituloIconoYUnBoton) {
    // Allows modal dialogs whose object name is empty.
    vigilante_.permitidos.insert(QString());
    struct Caso {
        bool critico;
        QMessageBox::Icon icono;
    };
    // A critical message uses the Critical icon; any other message has no icon.
    for (const Caso& c : {Caso{true, QMessageBox::Critical}, Caso{false, QMessageBox::NoIcon}}) {
        bool visto = false;
        // The timer fires inside the message box's modal loop, checks it and clicks Ok so mensaje
        // returns.
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(caja);
            visto = true;
            EXPECT_EQ(caja->windowTitle(), q("ERROR"));
            EXPECT_EQ(caja->text(), q("Error en la Entrada de presion"));
            EXPECT_EQ(caja->icon(), c.icono);
            EXPECT_EQ(caja->buttons().size(), 1);
            caja->button(QMessageBox::Ok)->click();
        });
        InteraccionQt().mensaje(nullptr, q("Error en la Entrada de presion"), q("ERROR"), c.critico);
        // visto proves the box was really shown and inspected.
        EXPECT_TRUE(visto);
    }
}

TEST_F(Dialogos, CajaDePreguntaRespondeOCancela) {
    vigilante_.permitidos.insert(QString());
    for (bool acepta : {true, false}) {
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(caja);
            EXPECT_EQ(caja->windowTitle(), q("Quelvaro"));
            EXPECT_EQ(caja->labelText(), q("Introduzca una presion valida en mmHg. (680-740)"));
            EXPECT_EQ(caja->textValue(), QString());
            // The same text is typed in both cases: accepting returns it, and rejecting returns
            // nullopt despite it.
            caja->setTextValue(q("700"));
            if (acepta)
                caja->accept();
            else
                caja->reject();
        });
        auto r = InteraccionQt().pregunta(nullptr, q("Introduzca una presion valida en mmHg. (680-740)"), q("Quelvaro"));
        EXPECT_EQ(r, acepta ? std::optional<QString>(q("700")) : std::nullopt);
    }
}

TEST_F(Dialogos, VigilanteFallaLaPruebaEnVezDeColgarse) {
    // No timer answers this box, so the watcher must report a non-fatal failure with this text
    // instead of letting the test hang.
    EXPECT_NONFATAL_FAILURE(InteraccionQt().mensaje(nullptr, q("nadie responde"), q("ERROR"), true), "unexpected modal dialog");
}
