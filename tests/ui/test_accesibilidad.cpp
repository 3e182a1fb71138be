// The program from the keyboard and through assistive technology: Enter on
// the focused button, the Tab order, visible focus, accessible names, the
// main window's colours on a dark desktop and the pictures at high density.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "apoyo.h"
#include "ui/estudio/estudio.h"
#include "ui/principal/laminas.h"
#include "ui/comun/paleta.h"
#include "ui/principal/ventanas.h"

namespace {

// UTF-8 conversion keeps accented names such as "Presión ambiente" intact.
QString q(const char* s) { return QString::fromUtf8(s); }

// Activates the window of `w`, gives `w` the focus and types the key where the focus is.
void tecleaEn(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    ASSERT_TRUE(w);
    QWidget* ventana = w->window();
    ventana->activateWindow();
    // Focus only settles in the active window, so the window is activated and awaited first; the
    // hasFocus check stops the test rather than typing into some other widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
    // The key goes to whatever holds the focus, not to w, matching where the operator's keystroke
    // would land.
    QTest::keyClick(QApplication::focusWidget(), tecla, mod);
}

// A missing interface is reported but still returned, so callers can stop with ASSERT before using
// it.
QAccessibleInterface* accesible(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    EXPECT_TRUE(i) << w->objectName().toStdString();
    return i;
}

// WCAG contrast ratio of two colours, 1 to 21.
double contraste(const QColor& a, const QColor& b) {
    // Relative luminance: each channel is linearised, then weighted. White on black gives (1 +
    // 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    auto luz = [](const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luz(a), lb = luz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Sum of the brightness steps between neighbouring device pixels: blur lowers it.
double detalle(const QImage& imagen) {
    // Only horizontal neighbours are compared; dividing by the pixel count makes images of
    // different sizes comparable. A 2-pixel row of 0 and 255 scores 255 / 2 = 127.5.
    const QImage g = imagen.convertToFormat(QImage::Format_Grayscale8);
    double suma = 0;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* fila = g.constScanLine(y);
        for (int x = 1; x < g.width(); ++x) suma += std::abs(int(fila[x]) - int(fila[x - 1]));
    }
    return suma / (double(g.width()) * g.height());
}

// Mean difference of two images of one size, 0 to 255.
double diferencia(const QImage& a, const QImage& b) {
    // Both images are compared pixel for pixel in grey; identical images give 0, all black against
    // all white gives 255.
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8), y = b.convertToFormat(QImage::Format_Grayscale8);
    double suma = 0;
    for (int f = 0; f < x.height(); ++f)
        for (int c = 0; c < x.width(); ++c) suma += std::abs(int(x.constScanLine(f)[c]) - int(y.constScanLine(f)[c]));
    return suma / (double(x.width()) * x.height());
}

}  // namespace

// ---------------------------------------------------------------- Enter

using Teclado = PruebaUi;

TEST_F(Teclado, IntroPulsaElBotonConFocoDeLaPrincipal) {
    struct Caso {
        const char* boton;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        std::function<bool(PruebaUi&, Form1&)> pulsado;
    };
    // Each case pairs a button and a key with a check that reads a state the button's action
    // changes; Return and keypad Enter (which carries KeypadModifier) are both covered.
    const Caso casos[] = {
        {"Command2", Qt::Key_Return, Qt::NoModifier, [](PruebaUi&, Form1& f) { return f.estado().ban == 1; }},
        {"Command1", Qt::Key_Enter, Qt::KeypadModifier,
         [](PruebaUi&, Form1& f) { return f.estado().prescorr > 680 && f.estado().ban == 0; }},
        {"Option1_1", Qt::Key_Return, Qt::NoModifier,
         [](PruebaUi&, Form1& f) { return f.findChild<QWidget*>(q("Frame5"))->isVisible(); }},
        {"Option2_1", Qt::Key_Enter, Qt::KeypadModifier, [](PruebaUi&, Form1& f) { return !f.aspersoresAbiertos(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        // A new form for each case, so one button's effect cannot make the next case pass.
        form_.reset();
        abre();
        // The state must be false before the key, or the later check would prove nothing.
        ASSERT_FALSE(c.pulsado(*this, *form_)) << "pressed before the key";
        tecleaEn(hijo<QWidget>(q(c.boton)), c.tecla, c.mod);
        EXPECT_TRUE(c.pulsado(*this, *form_));
        // A key press on a button must not raise any message.
        EXPECT_TRUE(guion_.mensajes.empty());
    }
}

TEST_F(Teclado, IntroConModificadorOEnUnaCajaNoPulsaNada) {
    abre();
    // Ctrl+Enter on "Simular" is not Enter.
    tecleaEn(hijo<QWidget>(q("Command2")), Qt::Key_Return, Qt::ControlModifier);
    // Ctrl+Return must not act as Enter, so "Simular" must not have run.
    EXPECT_EQ(form_->estado().ban, 0);
    // Enter in the value boxes stays discarded, silently, and starts nothing.
    for (const char* nombre : {"Text1", "Text3", "Text4"}) {
        const auto antes = foto();
        tecleaEn(caja(q(nombre)), Qt::Key_Return);
        tecleaEn(caja(q(nombre)), Qt::Key_Enter, Qt::KeypadModifier);
        // foto covers every Text and Combo value, so anything an Enter handler changed would show
        // up here; the focus must also stay in the box.
        EXPECT_EQ(foto(), antes) << nombre;
        EXPECT_TRUE(caja(q(nombre))->hasFocus()) << nombre;
    }
    EXPECT_EQ(form_->estado().ban, 0);
    EXPECT_EQ(guion_.pitidos, 0);
    EXPECT_TRUE(guion_.mensajes.empty());
}

TEST_F(Teclado, IntroEnOpcionesYAyudas) {
    abre();
    // Options: Enter on "Solamente Correlaciones", then on "Aceptar".
    form_->findChild<QAction*>(q("mnuop"))->trigger();
    QWidget* op = ventana(q("op"));
    ASSERT_TRUE(op);
    tecleaEn(op->findChild<QRadioButton*>(q("Option1_1")), Qt::Key_Return);
    EXPECT_TRUE(op->findChild<QRadioButton*>(q("Option1_1"))->isChecked());
    // Selecting the radio button alone leaves ros at 1; only "Aceptar" applies the choice, making
    // it 0, and closes the window.
    EXPECT_EQ(form_->estado().ros, 1) << "an option alone sets nothing";
    tecleaEn(op->findChild<QPushButton*>(q("Command1")), Qt::Key_Return);
    EXPECT_EQ(form_->estado().ros, 0);
    EXPECT_EQ(ventana(q("op")), nullptr);

    for (const char* accion : {"mnuAA", "mnuAP"}) {
        form_->findChild<QAction*>(q(accion))->trigger();
        // Skipping the three letters "mnu" turns "mnuAA" into "AA", the object name of the window
        // the action opens.
        const char* nombre = accion + 3;
        QWidget* v = ventana(q(nombre));
        ASSERT_TRUE(v) << nombre;
        // Enter in the help text is a new line, on "Atras <<" it closes.
        auto* texto = v->findChild<QPlainTextEdit*>(q("Text1"));
        // Return in the text adds a block, showing the key went to the editor and not to a default
        // button.
        const int bloques = texto->blockCount();
        tecleaEn(texto, Qt::Key_Return);
        EXPECT_EQ(texto->blockCount(), bloques + 1) << nombre;
        EXPECT_TRUE(v->isVisible());
        tecleaEn(v->findChild<QPushButton*>(q("Command1")), Qt::Key_Return);
        EXPECT_EQ(ventana(q(nombre)), nullptr) << nombre;
    }
}

TEST_F(Teclado, IntroCierraElInicioDesdeSuBotonConFoco) {
    // The start window is modal; allowing its name keeps Vigilante from rejecting it.
    vigilante_.permitidos.insert(q("ini"));
    bool visto = false;
    // Queued before inicio so it runs from the event loop while the start window is the active
    // modal widget.
    QTimer::singleShot(0, [&] {
        auto* ini = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(ini);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ini));
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco);
        EXPECT_EQ(foco->objectName(), q("Command1")) << "\"Entrar\" has the focus";
        visto = true;
        QTest::keyClick(foco, Qt::Key_Return);
        // Still open after Enter: fail rather than hang.
        if (ini->isVisible()) {
            ADD_FAILURE() << "Enter did not close the start window";
            ini->reject();
        }
    });
    InteraccionQt().inicio();
    // Proves the queued check ran at all.
    EXPECT_TRUE(visto);
}

// ---------------------------------------------------------------- Tab

TEST_F(Teclado, TabSigueElOrdenDeLecturaYLlegaATodo) {
    abre();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // The form must give the first focus to the recorder temperature box without any click.
    EXPECT_EQ(QApplication::focusWidget(), caja(q("Text1"))) << "the operator starts at the recorder temperature";

    // The operator's way: the recorder's temperature, the ambient inputs, the
    // sprinklers and "Simular" (the inputs before the button that uses them),
    // then the stages, the internal conditions and the result frame shown.
    const QStringList entradas{"Text1", "Combo5", "Text3", "Combo3", "Text4", "Combo4", "Command1", "Combo15",
                               "Option2_0", "Command2"};
    struct Etapa {
        const char* opcion;
        QStringList resultados;
    };
    const Etapa etapas[] = {
        {"Option1_0", {"Combo7"}},
        {"Option1_1", {"Combo8", "Combo9", "Combo11", "Combo10", "Combo12"}},
        {"Option1_2", {"Combo13", "Combo14", "Combo16"}},
    };
    for (const Etapa& e : etapas) {
        SCOPED_TRACE(e.opcion);
        clic(q(e.opcion));
        // Tab enters an option group at its selected button; the walk starts there and comes round.
        QStringList esperado{q(e.opcion), q("Combo1"), q("Combo2")};
        esperado += e.resultados;
        esperado += entradas;
        hijo<QWidget>(q(e.opcion))->setFocus(Qt::TabFocusReason);
        QStringList visto;
        // One press more than the expected names, so the last name recorded shows the walk wrapped
        // back to the start.
        for (int i = 0; i < esperado.size() + 1; ++i) {
            visto << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visto.mid(0, esperado.size()), esperado);
        EXPECT_EQ(visto.last(), q(e.opcion)) << "and round again";
        // Shift+Tab goes back the same way.
        hijo<QWidget>(q(e.opcion))->setFocus(Qt::TabFocusReason);
        QStringList atras, atrasEsperado{esperado.first()};
        // Backwards from the start the walk meets the rest in reverse: for {A, B, C} it is A, C,
        // B.
        for (qsizetype i = esperado.size() - 1; i > 0; --i) atrasEsperado << esperado[i];
        for (int i = 0; i < esperado.size(); ++i) {
            atras << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        EXPECT_EQ(atras, atrasEsperado);
    }
    // Inside an option group the arrows move to the other buttons and select them, as on the desktop.
    clic(q("Option1_0"));
    clic(q("Option2_0"));
    struct Flecha {
        const char* desde;
        Qt::Key tecla;
        const char* hasta;
    };
    const Flecha flechas[] = {{"Option1_0", Qt::Key_Down, "Option1_1"}, {"Option1_1", Qt::Key_Down, "Option1_2"},
                              {"Option1_2", Qt::Key_Up, "Option1_1"},   {"Option2_0", Qt::Key_Down, "Option2_1"},
                              {"Option2_1", Qt::Key_Up, "Option2_0"}};
    for (const Flecha& f : flechas) {
        tecleaEn(hijo<QWidget>(q(f.desde)), f.tecla);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), q(f.hasta)) << f.desde;
        EXPECT_TRUE(hijo<QAbstractButton>(q(f.hasta))->isChecked()) << f.hasta;
    }
    // The value boxes' key filter beeps on keys it refuses; Tab and Shift+Tab must not be among
    // them.
    EXPECT_EQ(guion_.pitidos, 0) << "Tab and Shift+Tab pass the value boxes' key filter";
}

// Walking the window with Tab, each control looks different while it has the focus.
TEST_F(Teclado, ElFocoSeVe) {
    abre();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QWidget* primero = QApplication::focusWidget();
    ASSERT_TRUE(primero);
    int vistos = 0;
    // Each widget is grabbed while focused and again after Tab moves on; the two images must
    // differ. The 40-step cap stops the loop if the walk never returns to the start.
    do {
        QWidget* w = QApplication::focusWidget();
        const QImage con = w->grab().toImage();
        QTest::keyClick(w, Qt::Key_Tab);
        // ASSERT so a widget that keeps the focus ends the test instead of looping.
        ASSERT_NE(QApplication::focusWidget(), w);
        EXPECT_NE(w->grab().toImage(), con) << w->objectName().toStdString() << " shows no focus";
        ++vistos;
    } while (QApplication::focusWidget() != primero && vistos < 40);
    // 14 matches the walk of the venting stage counted in the Tab test.
    EXPECT_EQ(vistos, 14) << "every control of the venting stage once";
}

// The chart and study windows: Tab in reading order, Enter on their buttons.
TEST_F(Teclado, GraficaYEstudioConElTeclado) {
    abre();
    // Runs "Simular" first so the chart and study windows have results to show.
    clic(q("Command2"));
    // The names of the controls Tab visits from `primero` until it comes back;
    // each looks different while it has the focus.
    auto recorre = [](QWidget* primero) {
        QStringList visto;
        primero->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(primero->window()));
        primero->setFocus(Qt::TabFocusReason);
        // At most 30 presses; the walk stops early when the focus returns to the first widget or
        // leaves every widget.
        for (int i = 0; i < 30; ++i) {
            QWidget* foco = QApplication::focusWidget();
            if (!foco) break;
            // A spin box's value box speaks for the spin box.
            if (auto* caja = qobject_cast<QAbstractSpinBox*>(foco->parentWidget())) foco = caja;
            if (i > 0 && foco == primero) break;
            visto << foco->objectName();
            const QImage con = foco->grab().toImage();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_NE(foco->grab().toImage(), con) << foco->objectName().toStdString() << " shows no focus";
        }
        return visto;
    };

    form_->findChild<QAction*>(q("mnugraficaciclo"))->trigger();
    QWidget* g = ventana(q("GraficaCiclo"));
    ASSERT_TRUE(g);
    EXPECT_EQ(recorre(g->findChild<QWidget*>(q("tiempoProceso"))),
              (QStringList{"tiempoProceso", "tref", "z", "unidades", "exportaPng", "exportaSvg", "exportaCsv", "exportaXlsx",
                           "tablaF0", "modeloProducto"}));
    // One scripted file name per button: an empty deque afterwards shows the save dialog was asked
    // once, and the file existing shows the export wrote it.
    for (const char* boton : {"exportaPng", "exportaSvg", "exportaCsv", "exportaXlsx"}) {
        const QString ruta = dir_.filePath(q(boton));
        guion_.archivos = {ruta};
        tecleaEn(g->findChild<QPushButton*>(q(boton)), Qt::Key_Return);
        EXPECT_TRUE(guion_.archivos.empty()) << boton << " asked for no file";
        EXPECT_TRUE(QFile::exists(ruta)) << boton;
    }

    form_->findChild<QAction*>(q("mnuestudio"))->trigger();
    auto* e = qobject_cast<Estudio*>(ventana(q("estudio")));
    ASSERT_TRUE(e);
    QSignalSpy fin(e, &Estudio::terminado);
    tecleaEn(e->findChild<QPushButton*>(q("calcular")), Qt::Key_Return);
    // When the calculation already finished during the key press there is nothing to wait for;
    // otherwise the test waits up to 20 s for terminado.
    if (e->calculando()) {
        ASSERT_TRUE(fin.wait(20000));
    }
    EXPECT_EQ(e->filas().size(), 42u);
    EXPECT_EQ(recorre(e->findChild<QWidget*>(q("desde"))),
              (QStringList{"desde", "hasta", "paso", "aspersores", "ambiente", "unidadAmbiente", "presion", "unidadPresion",
                           "calores", "tiempoProceso", "tref", "z", "calcular", "exportar", "formato", "exportarXlsx",
                           "tabla", "resultado"}));
    const QString csv = dir_.filePath(q("estudio.csv"));
    guion_.archivos = {csv};
    tecleaEn(e->findChild<QPushButton*>(q("exportar")), Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(csv));
    // A long study, cancelled with Enter.
    e->findChild<QLineEdit*>(q("paso"))->setText(q("0.0005"));
    tecleaEn(e->findChild<QPushButton*>(q("calcular")), Qt::Key_Return);
    ASSERT_TRUE(e->calculando());
    tecleaEn(e->findChild<QPushButton*>(q("cancelar")), Qt::Key_Return);
    // The spy's wait looks for a new emission of terminado, so it waits for the cancelled run to
    // end rather than counting the earlier one.
    ASSERT_TRUE(fin.wait(10000));
    EXPECT_FALSE(e->calculando());
    EXPECT_EQ(e->findChild<QLabel*>(q("estado"))->text(), q("Estudio cancelado"));
    EXPECT_TRUE(guion_.mensajes.empty());
}

// ---------------------------------------------------------------- assistive technology

using Accesibilidad = PruebaUi;

TEST_F(Accesibilidad, CajasYListasNombradasPorSuEtiquetaYSuMarco) {
    abre();
    struct Caso {
        const char* caja;
        const char* nombre;
        const char* lista;
        const char* unidad;
        const char* etiqueta;
    };
    // Each case: the value box, its accessible name, its unit list, the list's name and the
    // visible label; Text15 has no label, so its relation check is skipped.
    const Caso casos[] = {
        {"Text1", "Temperatura del registrador", "Combo5", "Unidad de la temperatura del registrador", "Label1"},
        {"Text3", "Temperatura ambiente", "Combo3", "Unidad de la temperatura ambiente", "Label3"},
        {"Text4", "Presión ambiente", "Combo4", "Unidad de la presión ambiente", "Label4"},
        {"Text15", "Presión ambiente corregida", "Combo15", "Unidad de la presión ambiente corregida", nullptr},
        {"Text5", "Temperatura interna", "Combo1", "Unidad de la temperatura interna", "Label5"},
        {"Text6", "Presión interna", "Combo2", "Unidad de la presión interna", "Label6"},
        {"Text7", "Tiempo de venteo", "Combo7", "Unidad del tiempo de venteo", "Label13"},
        {"Text8", "Tiempo de estabilización", "Combo8", "Unidad del tiempo de estabilización", "Label14"},
        {"Text9", "Calor perdido al ambiente", "Combo9", "Unidad del calor perdido al ambiente", "Label16"},
        {"Text11", "Calor aprovechable", "Combo11", "Unidad del calor aprovechable", "Label15"},
        {"Text10", "Flujo de condensado", "Combo10", "Unidad del flujo de condensado", "Label7"},
        {"Text12", "Temperatura del condensado", "Combo12", "Unidad de la temperatura del condensado", "Label8"},
        {"Text13", "Tiempo de enfriamiento", "Combo13", "Unidad del tiempo de enfriamiento", "Label9"},
        {"Text14", "Nivel del agua al final del enfriamiento", "Combo14",
         "Unidad del nivel del agua al final del enfriamiento", "Label10"},
        {"Text16", "Temperatura interna al final del enfriamiento", "Combo16",
         "Unidad de la temperatura interna al final del enfriamiento", "Label11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        QAccessibleInterface* caja = accesible(hijo<QWidget>(q(c.caja)));
        QAccessibleInterface* lista = accesible(hijo<QWidget>(q(c.lista)));
        ASSERT_TRUE(caja && lista);
        // Qt's bridge reads a list's selected entry as its name, so the unit list's own name is
        // checked both on the widget and as the description.
        EXPECT_EQ(caja->text(QAccessible::Name), q(c.nombre));
        // The list's own name; on Linux Qt's bridge reads the selected entry as name,
        // so the unit's name is also the description.
        EXPECT_EQ(hijo<QWidget>(q(c.lista))->accessibleName(), q(c.unidad));
        EXPECT_EQ(lista->text(QAccessible::Description), q(c.unidad));
#ifndef Q_OS_UNIX
        EXPECT_EQ(lista->text(QAccessible::Name), q(c.unidad));
#endif
        EXPECT_EQ(caja->role(), QAccessible::EditableText);
        EXPECT_EQ(lista->role(), QAccessible::ComboBox);
        // Inputs are editable; results are read-only, as the eye sees them greyed.
        const bool entrada = std::string(c.caja) == "Text1" || std::string(c.caja) == "Text3" || std::string(c.caja) == "Text4";
        EXPECT_EQ(caja->state().readOnly, !entrada);
        EXPECT_EQ(caja->state().disabled, !entrada);
        if (c.etiqueta) {
            // The visible label is related to its box.
            bool etiquetada = false;
            // Any interface related as a label that is the named label object passes the check.
            for (const auto& [otro, relacion] : caja->relations(QAccessible::Label))
                etiquetada = etiquetada || otro->object() == hijo<QObject>(q(c.etiqueta));
            EXPECT_TRUE(etiquetada) << c.etiqueta;
        }
    }
    // The result boxes keep what the run writes.
    clic(q("Command2"));
    // The Value text tracks the box after a run; the figure is what the data files copied in SetUp
    // give.
    EXPECT_EQ(accesible(caja(q("Text8")))->text(QAccessible::Value), q("311.49"));
}

TEST_F(Accesibilidad, DibujosYMarcosDicenSuEtapa) {
    abre();
    // Each entry: the picture, its result frame, the stage word in both names and a word the
    // picture's description must mention.
    const std::tuple<const char*, const char*, const char*, const char*> casos[] = {
        {"Image1", "Frame4", "venteo", "válvula de venteo"},
        {"Image2", "Frame5", "cocción", "condensado"},
        {"Image3", "Frame7", "enfriamiento", "aspersores"},
    };
    for (const auto& [imagen, marco, etapa, detalle] : casos) {
        QAccessibleInterface* i = accesible(hijo<QWidget>(q(imagen)));
        ASSERT_TRUE(i);
        EXPECT_EQ(i->text(QAccessible::Name), q("Dibujo de la etapa de ") + q(etapa));
        EXPECT_TRUE(i->text(QAccessible::Description).contains(q(detalle))) << imagen;
        // Over 80 characters, so the description says more than a caption would.
        EXPECT_GT(i->text(QAccessible::Description).size(), 80) << imagen;
        EXPECT_EQ(accesible(hijo<QWidget>(q(marco)))->text(QAccessible::Name), q("Resultados de la etapa de ") + q(etapa));
    }
}

TEST_F(Accesibilidad, CadaControlDeCadaVentanaTieneNombre) {
    abre();
    clic(q("Command2"));
    // All secondary windows are opened together and Ini is built directly, so every window is
    // walked in one pass.
    for (const char* accion : {"mnuAA", "mnuAP", "mnuop", "mnugraficaciclo", "mnuestudio"})
        form_->findChild<QAction*>(q(accion))->trigger();
    Ini ini;
    ini.show();
    QList<QWidget*> ventanas{form_.get(), ventana(q("AA")), ventana(q("AP")), ventana(q("op")), &ini,
                             ventana(q("GraficaCiclo")), ventana(q("estudio"))};
    // The parts a compound control is made of speak through it.
    auto parte = [](QWidget* w, QWidget* v) {
        for (QWidget* p = w->parentWidget(); p && p != v; p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p))
                return true;
        return false;
    };
    for (QWidget* v : ventanas) {
        ASSERT_TRUE(v);
        for (QWidget* w : v->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(v) || parte(w, v)) continue;
            // Only controls an assistive tool reads out are checked; a label counts only when it
            // shows a picture, since a text label's name is its text.
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                 qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w) || qobject_cast<QChartView*>(w) ||
                                 qobject_cast<QProgressBar*>(w) ||
                                 (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->pixmap().isNull());
            if (!control) continue;
            QAccessibleInterface* i = accesible(w);
            ASSERT_TRUE(i);
            EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty())
                << v->objectName().toStdString() << "/" << w->objectName().toStdString();
        }
    }
    // The start window's picture must also describe itself, not only have a name.
    EXPECT_FALSE(accesible(ini.findChild<QWidget*>(q("Image1")))->text(QAccessible::Description).isEmpty());

    // In the chart and study windows each labelled control's name says what its label says
    // (its unit spelled out), and a drop-down list carries its name as the description too.
    for (QWidget* v : {ventana(q("GraficaCiclo")), ventana(q("estudio"))}) {
        int etiquetas = 0;
        for (QLabel* l : v->findChildren<QLabel*>()) {
            if (!l->buddy()) continue;
            ++etiquetas;
            // The label text is stripped of mnemonic and colon and cut before any unit in
            // brackets: "&Paso (s):" becomes "Paso". Without " (", indexOf gives -1 and left keeps
            // the whole text.
            QString texto = l->text().remove(QLatin1Char('&')).remove(QLatin1Char(':'));
            texto = texto.left(texto.indexOf(QLatin1String(" ("))).trimmed();
            // Qt's Linux bridge names a drop-down list by its entry: its own name is the widget's.
            const QString nombre = qobject_cast<QComboBox*>(l->buddy()) ? l->buddy()->accessibleName()
                                                                         : accesible(l->buddy())->text(QAccessible::Name);
            EXPECT_TRUE(nombre.contains(texto, Qt::CaseInsensitive))
                << v->objectName().toStdString() << ": \"" << texto.toStdString() << "\" -> \"" << nombre.toStdString() << "\"";
            if (qobject_cast<QComboBox*>(l->buddy())) {
                EXPECT_EQ(l->buddy()->accessibleDescription(), l->buddy()->accessibleName()) << nombre.toStdString();
            }
        }
        // At least four labelled controls per window, so the loop cannot pass by finding none.
        EXPECT_GE(etiquetas, 4) << v->objectName().toStdString();
    }
    // The study's chart says what it draws now.
    QWidget* estudio = ventana(q("estudio"));
    // With entry 8 selected the study's chart must describe the plot now on show, in words a
    // screen reader can speak.
    estudio->findChild<QComboBox*>(q("resultado"))->setCurrentIndex(8);
    EXPECT_TRUE(accesible(estudio->findChild<QWidget*>(q("grafica")))->text(QAccessible::Description)
                    .startsWith(q("Tiempo de enfriamiento (s) frente a la temperatura del registrador")));
}

// ---------------------------------------------------------------- colours

class Colores : public PruebaUi {
protected:
    // The palette is application-wide, so the one saved when the fixture was built is restored
    // first; otherwise later tests would start dark.
    void TearDown() override {
        QApplication::setPalette(anterior_);
        PruebaUi::TearDown();
    }
    // What the operator reads: every frame, the recorder row and "Simular".
    std::vector<QImage> lectura() {
        // The widgets are grabbed in a fixed order, so two calls pair up by index.
        std::vector<QImage> imagenes;
        for (const char* n : {"Frame1", "Frame6", "Frame3", "Frame2", "Frame5", "Label1", "Text1", "Combo5", "Command2"})
            imagenes.push_back(hijo<QWidget>(q(n))->grab().toImage());
        return imagenes;
    }
    QPalette anterior_ = QApplication::palette();
};

TEST_F(Colores, EscritorioOscuroDejaLaPrincipalComoSeDibujo) {
    abre();
    clic(q("Option1_1"));
    clic(q("Command2"));
    // Focus on the form itself, so no control shows a focus frame in one set of grabs and not in
    // the other.
    form_->setFocus();
    const std::vector<QImage> claro = lectura();

    QApplication::setPalette(paletaOscura());
    // Lets the palette-change events reach the widgets before the second run and the grabs.
    QApplication::processEvents();
    clic(q("Command2"));
    // The second "Simular" redraws the results under the dark palette; ban confirms the run
    // happened.
    EXPECT_EQ(form_->estado().ban, 2);
    const std::vector<QImage> oscuro = lectura();
    ASSERT_EQ(claro.size(), oscuro.size());
    for (size_t i = 0; i < claro.size(); ++i) EXPECT_TRUE(claro[i] == oscuro[i]) << "element " << i << " changed colour";

    // Dark text on the light surfaces, whatever the desktop.
    const QPalette clara = paletaClara();
    // These widgets keep the light palette in every text and surface role, whatever the
    // application palette is.
    for (const char* n : {"Label1", "Label3", "Label14", "Frame3", "Option1_0", "Command2", "Text1", "Text8", "Combo9", "StatusBar1"}) {
        const QPalette p = hijo<QWidget>(q(n))->palette();
        for (auto rol : {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base, QPalette::ButtonText,
                         QPalette::Button})
            EXPECT_EQ(p.color(QPalette::Active, rol), clara.color(QPalette::Active, rol)) << n << " role " << rol;
    }
    const QPalette resultado = caja(q("Text8"))->palette();
    // 7.0 is the WCAG level for enhanced contrast; the greyed result boxes must meet it in their
    // disabled colours.
    EXPECT_GE(contraste(resultado.color(QPalette::Disabled, QPalette::Text), resultado.color(QPalette::Disabled, QPalette::Base)), 7.0)
        << "result figures stay legible";
}

TEST_F(Colores, VentanasPequenasSiguenAlEscritorioYSeLeen) {
    // The form is rebuilt after each palette is set, so it is created under that desktop.
    for (const QPalette& escritorio : {paletaClara(), paletaOscura()}) {
        QApplication::setPalette(escritorio);
        form_.reset();
        abre();
        for (const char* accion : {"mnuAA", "mnuAP", "mnuop"}) form_->findChild<QAction*>(q(accion))->trigger();
        Ini ini;
        ini.show();
        // The cast gives the initializer list one element type.
        for (QWidget* v : {ventana(q("AA")), ventana(q("AP")), ventana(q("op")), static_cast<QWidget*>(&ini)}) {
            ASSERT_TRUE(v);
            SCOPED_TRACE(v->objectName().toStdString());
            for (QWidget* w : v->findChildren<QWidget*>()) {
                const QPalette p = w->palette();
                const std::string n = w->objectName().toStdString();
                // The small windows must keep the desktop's button text colour, and every text
                // pair must reach the WCAG minimum of 4.5.
                EXPECT_EQ(p.color(QPalette::ButtonText), escritorio.color(QPalette::ButtonText)) << n;
                EXPECT_GE(contraste(p.color(QPalette::ButtonText), p.color(QPalette::Button)), 4.5) << n;
                EXPECT_GE(contraste(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5) << n;
            }
            // Only the small windows are checked for the desktop's window colour; the start window
            // is left out of this check.
            if (v != &ini) {
                EXPECT_EQ(v->palette().color(QPalette::Window), escritorio.color(QPalette::Window));
                EXPECT_GE(contraste(v->palette().color(QPalette::WindowText), v->palette().color(QPalette::Window)), 4.5);
            }
        }
        ini.close();
        for (const char* n : {"AA", "AP", "op"}) ventana(q(n))->close();
        // Closing and flushing deletions leaves no window from this pass, so ventana does not see
        // two with one name in the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chart and study windows follow the desktop like the small windows; the
// chart window's warning stays legible on either.
TEST_F(Colores, GraficaYEstudioSiguenAlEscritorioYSeLeen) {
    for (const QPalette& escritorio : {paletaClara(), paletaOscura()}) {
        QApplication::setPalette(escritorio);
        form_.reset();
        abre();
        caja(q("Text1"))->setText(q("260"));  // beyond the cooling fits: the warning shows
        clic(q("Command2"));
        for (const char* accion : {"mnugraficaciclo", "mnuestudio"}) form_->findChild<QAction*>(q(accion))->trigger();
        QWidget* grafica = ventana(q("GraficaCiclo"));
        ASSERT_TRUE(grafica);
        EXPECT_TRUE(grafica->findChild<QLabel*>(q("sinDatos"))->isVisible());
        for (QWidget* v : {grafica, ventana(q("estudio"))}) {
            ASSERT_TRUE(v);
            SCOPED_TRACE(v->objectName().toStdString());
            EXPECT_EQ(v->palette().color(QPalette::Window), escritorio.color(QPalette::Window));
            for (QWidget* w : v->findChildren<QWidget*>()) {
                const QPalette p = w->palette();
                const std::string n = w->objectName().toStdString();
                // A greyed control is drawn faint on purpose; what it shows when enabled must read.
                for (auto [texto, fondo] : {std::pair{QPalette::WindowText, QPalette::Window},
                                            std::pair{QPalette::ButtonText, QPalette::Button},
                                            std::pair{QPalette::Text, QPalette::Base}})
                    EXPECT_GE(contraste(p.color(QPalette::Active, texto), p.color(QPalette::Active, fondo)), 4.5)
                        << n << " role " << texto;
            }
        }
        // Closed and deleted before the next palette, so ventana finds only that pass's windows.
        grafica->close();
        ventana(q("estudio"))->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------- density

TEST(Laminas, NitidasAlDobleDeDensidadYElMismoDibujo) {
    // Each picture must load from the resources; a missing one stops that case.
    for (const char* nombre : {"venteo", "coccion", "enfriamiento", "inicio"}) {
        SCOPED_TRACE(nombre);
        const QImage jpeg(QStringLiteral(":/imagenes/%1.jpg").arg(q(nombre)));
        ASSERT_FALSE(jpeg.isNull());
        // At one device pixel per pixel the window shows the JPEG itself.
        const QPixmap uno = lamina(q(nombre), 1.0);
        EXPECT_EQ(uno.devicePixelRatio(), 1.0);
        // Both sides are converted to RGB32 so only the pixels are compared, not the formats.
        EXPECT_TRUE(uno.toImage().convertToFormat(QImage::Format_RGB32) == jpeg.convertToFormat(QImage::Format_RGB32));

        const QPixmap dos = lamina(q(nombre), 2.0);
        EXPECT_EQ(dos.devicePixelRatio(), 2.0);
        // At ratio 2 the pixmap has twice the pixels per side but the same logical size, so the
        // layout does not move.
        ASSERT_EQ(dos.size(), jpeg.size() * 2);
        EXPECT_EQ(dos.deviceIndependentSize().toSize(), jpeg.size());
        const QImage nitida = dos.toImage();
        // The same picture: drawn back at one pixel per pixel it is close to the JPEG...
        const QImage reducida = nitida.scaled(jpeg.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaled back down, the mean grey difference must stay under 4 out of 255.
        EXPECT_LT(diferencia(reducida, jpeg), 4.0);
        // ...and sharper than the JPEG blown up to the same size.
        const QImage ampliada = jpeg.scaled(jpeg.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // At least 30% more neighbour contrast than the JPEG enlarged to the same size, so the 2x
        // picture is not just an upscale.
        EXPECT_GT(detalle(nitida), 1.3 * detalle(ampliada));
    }
}

using Escala = PruebaUi;

// Also run at QT_SCALE_FACTOR=2 (ctest ui.escala200), where it checks the 2x pictures.
TEST_F(Escala, DibujosSegunLaDensidadDePantalla) {
    abre();
    // Without QT_SCALE_FACTOR the factor is 1, and the form's ratio must match it.
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", q("1")).toDouble();
    EXPECT_DOUBLE_EQ(form_->devicePixelRatioF(), factor);
    for (int etapa = 0; etapa < 3; ++etapa) {
        // Clicking each stage's option shows its picture: Option1_0 goes with Image1, and so on.
        clic(QStringLiteral("Option1_%1").arg(etapa));
        auto* imagen = hijo<QLabel>(QStringLiteral("Image%1").arg(etapa + 1));
        EXPECT_EQ(imagen->pixmap().devicePixelRatio(), factor) << etapa;
        // The logical size stays the same at any factor; only the pixel count changes.
        EXPECT_EQ(imagen->pixmap().deviceIndependentSize().toSize(), QSize(800, 650)) << etapa;
    }
    Ini ini;
    ini.show();
    auto* portada = ini.findChild<QLabel*>(q("Image1"));
    EXPECT_EQ(portada->pixmap().devicePixelRatio(), factor);
    // The start window's picture follows the same rule at its own logical size.
    EXPECT_EQ(portada->pixmap().deviceIndependentSize().toSize(), QSize(300, 300));
}
