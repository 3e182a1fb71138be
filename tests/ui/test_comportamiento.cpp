// How the windows behave under a window manager: called up again from a
// minimised or hidden state, wholly on screen, the help resizable, the
// save and print shortcuts, the start window's focus.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "apoyo.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/ventanas.h"

namespace {
// Turns a UTF-8 literal into a QString, for the object names and accented texts the tests compare.
QString q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

using Comportamiento = PruebaUi;

// Each "Ver" item and "Opciones" bring their window back whatever state the operator left it in.
TEST_F(Comportamiento, MenusRestauranUnaVentanaMinimizadaUOculta) {
    abre();
    // One run of the main window comes first, so each case below opens its window after a run.
    clic(q("Command2"));
    const struct {
        const char* accion;
        const char* ventana;
    } casos[] = {{"mnugraficaciclo", "GraficaCiclo"}, {"mnuestudio", "estudio"}, {"mnuop", "op"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        QAction* a = form_->findChild<QAction*>(q(c.accion));
        ASSERT_TRUE(a);
        a->trigger();
        QWidget* w = ventana(q(c.ventana));
        ASSERT_TRUE(w);
        // Minimising and then hiding the window covers both states the menu action must undo, and
        // the same action is triggered after each.
        w->showMinimized();
        ASSERT_TRUE(w->isMinimized());
        a->trigger();
        EXPECT_FALSE(w->isMinimized());
        EXPECT_TRUE(w->isVisible());
        w->hide();
        a->trigger();
        EXPECT_TRUE(w->isVisible());
        // Triggering again must reuse the first window rather than open a second one with the same
        // object name.
        EXPECT_EQ(ventana(q(c.ventana)), w) << "still one window";
    }
}

// The windows that open larger than the screen fit in its free area.
TEST_F(Comportamiento, VentanasNuevasSeAbrenEnterasEnPantalla) {
    abre();
    clic(q("Command2"));
    // The available geometry leaves out panels and task bars, and the frame geometry includes the
    // title bar, so the whole decorated window must fit.
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* accion : {"mnugraficaciclo", "mnuestudio"}) {
        form_->findChild<QAction*>(q(accion))->trigger();
        QWidget* w = ventana(q(accion == std::string("mnuestudio") ? "estudio" : "GraficaCiclo"));
        ASSERT_TRUE(w) << accion;
        EXPECT_TRUE(libre.contains(w->frameGeometry())) << accion << ": " << w->frameGeometry().width() << "x"
                                                        << w->frameGeometry().height() << " in " << libre.width()
                                                        << "x" << libre.height();
        w->close();
    }
}

TEST_F(Comportamiento, LaAyudaCambiaDeTamanoConSuTexto) {
    abre();
    form_->findChild<QAction*>(q("mnuAA"))->trigger();
    QWidget* aa = ventana(q("AA"));
    ASSERT_TRUE(aa);
    auto* texto = aa->findChild<QPlainTextEdit*>(q("Text1"));
    auto* atras = aa->findChild<QPushButton*>(q("Command1"));
    const QSize antes = aa->size();
    const QRect textoAntes = texto->geometry();
    // Offset from the back button's bottom-right corner to the window's. For a 400 × 300 window
    // whose button ends at (389, 289) it is (11, 11), and it must not change when the window
    // grows.
    const QPoint esquinaAtras = QPoint(antes.width(), antes.height()) - atras->geometry().bottomRight();
    EXPECT_EQ(aa->minimumSize(), antes) << "never smaller than designed";
    EXPECT_GT(aa->maximumWidth(), antes.width());
    aa->resize(antes + QSize(200, 150));
    // The text area takes the whole 200 × 150 growth, so the button, kept at its corner offset,
    // moves with the window's edge.
    EXPECT_EQ(texto->geometry().size(), textoAntes.size() + QSize(200, 150));
    EXPECT_EQ(QPoint(aa->width(), aa->height()) - atras->geometry().bottomRight(), esquinaAtras) << "keeps its corner";
    EXPECT_TRUE(aa->rect().contains(atras->geometry()));
}

TEST_F(Comportamiento, CtrlSGuardaYCtrlPImprimeTrasUnaCorrida) {
    abre();
    form_->activateWindow();
    // Key clicks reach the shortcuts of the active window, so the window must be active before
    // Ctrl+S and Ctrl+P are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(guion_.mensajes.empty()) << "nothing to save before the first run";
    clic(q("Command2"));
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].titulo, q("Guardar"));
    // Set before Ctrl+P, so the single printing counted below has a path in the test's directory.
    guion_.impresoraPdf = dir_.filePath(q("impreso.pdf"));
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(guion_.impresiones, 1);
}

// "Entrar" has the focus and shows it from the start.
TEST_F(Comportamiento, EntrarMuestraSuFoco) {
    vigilante_.permitidos.insert(q("ini"));
    bool visto = false;
    // A zero timer fires once the event loop runs, here inside the modal start window that
    // inicio() opens and waits on. The ASSERTs in the lambda only leave the lambda, which is why
    // visto is checked after inicio() returns.
    QTimer::singleShot(0, [&] {
        auto* ini = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(ini);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ini));
        auto* entrar = ini->findChild<QPushButton*>(q("Command1"));
        ASSERT_TRUE(entrar);
        EXPECT_TRUE(entrar->hasFocus());
        const QImage conFoco = entrar->grab().toImage();
        entrar->clearFocus();
        // Grabbing the button with and without focus must give different images; otherwise the
        // focus has no visible mark.
        EXPECT_NE(entrar->grab().toImage(), conFoco) << "the focus is not seen";
        visto = true;
        // Accepting the dialog ends its modal loop, so inicio() can return.
        ini->accept();
    });
    InteraccionQt().inicio();
    EXPECT_TRUE(visto);
}
