// The main window driven as an operator would: its load sequence, layout,
// key filter, runs, unit lists, pressure correction and stage display.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTime>

#include "apoyo.h"
#include "ui/principal/barraestado.h"
#include "data/valor.h"
#include "model/simulacion/estadosim.h"

using autoclave::EstadoSim;
using autoclave::Valor;

namespace {

// Literals in this file carry non-ASCII text such as "º", "á" and "…", so every name, caption and
// expected text goes through UTF-8 decoding before it is compared with Qt strings.
QString q(const char* s) { return QString::fromUtf8(s); }

double numero(const QString& texto) {
    bool bien = false;
    const double x = texto.toDouble(&bien);
    EXPECT_TRUE(bien) << texto.toStdString();
    return x;
}

}  // namespace

// ---------------------------------------------------------------- load

using Carga = PruebaUi;

// The start window must come first: lists and selections are filled only after it closes, and the
// load sequence then writes its zeros.
TEST_F(Carga, PrimeroInicioLuegoListasSeleccionesYCeros) {
    bool visibleDuranteIni = true;
    int entradasDuranteIni = -1;
    // The hook runs while the start window is up. It captures whether the main window is already
    // visible and how many entries Combo1 holds at that moment.
    guion_.alIniciar = [&] {
        visibleDuranteIni = form_->isVisible();
        entradasDuranteIni = form_->findChild<QComboBox*>(q("Combo1"))->count();
    };
    abre();
    EXPECT_EQ(guion_.inicios, 1);
    EXPECT_FALSE(visibleDuranteIni);
    EXPECT_EQ(entradasDuranteIni, 0) << "lists are filled after the start window closes";
    EXPECT_TRUE(guion_.mensajes.empty());

    // Right after load no run has happened, so ban is still 0. The working directory recorded in
    // the state is the process's current path.
    const EstadoSim& est = form_->estado();
    EXPECT_EQ(est.ros, 1);
    EXPECT_EQ(est.ban, 0);
    EXPECT_TRUE(est.tventeo.esDouble());
    EXPECT_EQ(est.tventeo.numero(), 92.5);
    EXPECT_EQ(QString::fromStdString(est.direccc), QDir::currentPath());

    struct Lista {
        const char* nombre;
        QStringList entradas;
        int seleccion;
    };
    // Expected entries and selected index of each list after load. For example, Combo1 selected at
    // index 2 shows "F", and Combo2 at index 1 shows "Psi".
    const QStringList temp{"C", "K", "F"}, pres{"mmHg", "Psi", "KPa"}, tiempo{"s", "min", "H"}, calor{"Btu/H", "Btu/s", "W"};
    const Lista listas[] = {
        {"Combo1", temp, 2},  {"Combo2", pres, 1},   {"Combo3", temp, 0},  {"Combo4", pres, 0},
        {"Combo5", temp, 2},  {"Combo7", tiempo, 0}, {"Combo8", tiempo, 0}, {"Combo9", calor, 1},
        {"Combo10", {"Lb/s", "Kg/s"}, 0}, {"Combo11", calor, 1}, {"Combo12", temp, 0}, {"Combo13", tiempo, 0},
        {"Combo14", {"cm", "m", "ft"}, 0}, {"Combo15", pres, 0}, {"Combo16", temp, 2},
    };
    // Reads every entry text of each list so that both order and content are checked, not just the
    // count.
    for (const Lista& l : listas) {
        QComboBox* c = lista(q(l.nombre));
        QStringList entradas;
        for (int i = 0; i < c->count(); ++i) entradas << c->itemText(i);
        EXPECT_EQ(entradas, l.entradas) << l.nombre;
        EXPECT_EQ(c->currentIndex(), l.seleccion) << l.nombre;
    }

    // Boxes written by a list's conversion keep it; the load sequence's zeros cover the rest.
    const std::pair<const char*, const char*> cajas[] = {
        {"Text1", "218"}, {"Text3", "29"},  {"Text4", "700"},  {"Text5", "0"},  {"Text6", "0.00"},
        {"Text7", "0"},   {"Text8", "0"},   {"Text9", "0"},    {"Text10", "0"}, {"Text11", "0.0000"},
        {"Text12", "0"},  {"Text13", "0"},  {"Text14", "0"},   {"Text15", "0.00"}, {"Text16", "0.00"},
    };
    // Text1, Text3 and Text4 hold the input values; every other box listed holds a zero, with as
    // many decimals as its own format gives.
    for (const auto& [nombre, texto] : cajas) EXPECT_EQ(caja(q(nombre))->text(), q(texto)) << nombre;

    // The first stage and "Abiertos" start checked, which is why aspersoresAbiertos reports true
    // before anything is clicked.
    EXPECT_TRUE(hijo<QRadioButton>(q("Option1_0"))->isChecked());
    EXPECT_TRUE(hijo<QRadioButton>(q("Option2_0"))->isChecked());
    EXPECT_TRUE(form_->aspersoresAbiertos());
}

// ---------------------------------------------------------------- layout

using Disposicion = PruebaUi;

TEST_F(Disposicion, AreaClienteYControlesEnSuSitio) {
    abre();
    EXPECT_EQ(form_->windowTitle(), q("Quelvaro"));
    QWidget* cliente = form_->centralWidget();
    // The client area is 770 by 620 pixels. Because minimum and maximum sizes are equal, the
    // operator cannot resize the window.
    EXPECT_EQ(cliente->size(), QSize(770, 620));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "the window does not resize";
    // QRect::bottom() is top + height - 1. The +1 therefore means the client area starts on the
    // very next row below the menu bar, with no gap or overlap.
    EXPECT_EQ(form_->menuBar()->geometry().bottom() + 1, cliente->geometry().top());

    // Where things are, as the operator sees it: the status bar along the
    // bottom, the frames on the right without overlapping one another (the
    // three stage frames take turns in one place), the picture filling the
    // rest, and every control inside what holds it.
    const QRect area = cliente->rect();
    auto* barra = hijo<QWidget>(q("StatusBar1"));
    ASSERT_TRUE(barra);
    // The status bar must span the full client width and sit flush with the bottom edge.
    EXPECT_EQ(barra->geometry(), QRect(0, area.height() - barra->height(), area.width(), barra->height()));
    // The usable area is everything above the status bar; all frames must fit inside it.
    const QRect util(0, 0, area.width(), area.height() - barra->height());
    // Maps a widget's origin into client-area coordinates, so that controls nested in different
    // frames can be compared. A widget that is not found fails the check and yields an empty
    // rectangle.
    auto sitio = [&](const char* nombre) {
        QWidget* w = hijo<QWidget>(q(nombre));
        EXPECT_TRUE(w) << nombre;
        return w ? QRect(w->mapTo(cliente, QPoint(0, 0)), w->size()) : QRect();
    };
    const char* fijos[] = {"Frame1", "Frame6", "Frame3", "Frame2", "Command2"};
    const char* etapas[] = {"Frame5", "Frame4", "Frame7"};
    // Tracks the leftmost edge of the fixed frames. The picture must cover everything from x = 0
    // up to that edge.
    int izquierda = area.width();
    for (const char* f : fijos) {
        EXPECT_TRUE(util.contains(sitio(f))) << f;
        izquierda = std::min(izquierda, sitio(f).left());
        // The pointer comparison is enough here, since f and g both walk the same array.
        for (const char* g : fijos)
            if (f != g) {
                EXPECT_FALSE(sitio(f).intersects(sitio(g))) << f << " y " << g;
            }
        // Fixed frames must also stay clear of the three stage frames, which share one spot and
        // are shown one at a time.
        for (const char* g : etapas) EXPECT_FALSE(sitio(f).intersects(sitio(g))) << f << " y " << g;
    }
    for (const char* g : etapas) EXPECT_TRUE(util.contains(sitio(g))) << g;
    // Each stage picture must cover the strip left of the frames over the full usable height.
    for (const char* imagen : {"Image1", "Image2", "Image3"})
        EXPECT_TRUE(sitio(imagen).contains(QRect(0, 0, izquierda, util.height()))) << imagen;
    // The recorder temperature: its label, box and list on one row, left of the frames.
    const QRect l1 = sitio("Label1"), t1 = sitio("Text1"), c5 = sitio("Combo5");
    EXPECT_LE(l1.right(), t1.left());
    // The +1 tolerates the box's last pixel column touching the list's first one.
    EXPECT_LE(t1.right(), c5.left() + 1);
    EXPECT_LE(c5.right(), izquierda);
    EXPECT_EQ(t1.top(), c5.top());
    // The label counts as on the box's row when the box's vertical centre falls within the label's
    // height.
    EXPECT_TRUE(l1.top() <= t1.center().y() && t1.center().y() <= l1.bottom());
    // Option buttons stacked in their frames, "Corregir Presion" under the ambient rows.
    const struct {
        const char* marco;
        const char* grupo;
        int botones;
    } grupos[] = {{"Frame1", "Option1", 3}, {"Frame6", "Option2", 2}};
    for (auto [marco, grupo, botones] : grupos) {
        QRect anterior;
        for (int i = 0; i < botones; ++i) {
            // Builds names such as "Option1_0", "Option1_1" and "Option2_1" from the group prefix
            // and the button index.
            const QString nombre = QStringLiteral("%1_%2").arg(QLatin1String(grupo)).arg(i);
            const QRect b = sitio(nombre.toLatin1().constData());
            EXPECT_TRUE(sitio(marco).contains(b)) << nombre.toStdString();
            if (i > 0) {
                // Each button's top must be at or below the previous button's bottom, so buttons
                // are stacked and never overlap.
                EXPECT_GE(b.top(), anterior.bottom()) << nombre.toStdString();
            }
            anterior = b;
        }
    }
    EXPECT_TRUE(sitio("Frame3").contains(sitio("Command1")));
    // "Corregir Presion" sits below the ambient pressure box.
    EXPECT_GE(sitio("Command1").top(), sitio("Text4").bottom());

    // Rows of each frame, top to bottom: label, value box, unit list.
    struct Fila {
        const char* marco;
        const char* etiqueta;
        const char* caja;
        const char* lista;
    };
    // Rows of the same frame are listed next to each other and top to bottom, because the ordering
    // check only compares a row with the one just before it. Command1 stands in as the leading
    // control for two Frame3 rows.
    const Fila filas[] = {
        {"Frame3", "Label3", "Text3", "Combo3"},   {"Frame3", "Command1", "Text4", "Combo4"},
        {"Frame3", "Command1", "Text15", "Combo15"}, {"Frame2", "Label5", "Text5", "Combo1"},
        {"Frame2", "Label6", "Text6", "Combo2"},     {"Frame5", "Label14", "Text8", "Combo8"},
        {"Frame5", "Label16", "Text9", "Combo9"},   {"Frame5", "Label15", "Text11", "Combo11"},
        {"Frame5", "Label7", "Text10", "Combo10"}, {"Frame5", "Label8", "Text12", "Combo12"},
        {"Frame4", "Label13", "Text7", "Combo7"},   {"Frame7", "Label9", "Text13", "Combo13"},
        {"Frame7", "Label10", "Text14", "Combo14"}, {"Frame7", "Label11", "Text16", "Combo16"},
    };
    const Fila* anterior = nullptr;
    for (const Fila& f : filas) {
        QWidget* marco = hijo<QWidget>(q(f.marco));
        QLineEdit* c = caja(q(f.caja));
        QComboBox* l = lista(q(f.lista));
        QWidget* e = hijo<QWidget>(q(f.etiqueta));
        ASSERT_TRUE(marco && c && l && e);
        EXPECT_EQ(c->parentWidget(), marco) << f.caja;
        EXPECT_EQ(l->parentWidget(), marco) << f.lista;
        EXPECT_EQ(e->parentWidget(), marco) << f.etiqueta;
        // The parent checks above guarantee that the box's geometry is in the frame's coordinates,
        // so it can be tested against the frame's own rect.
        EXPECT_TRUE(marco->rect().contains(c->geometry())) << f.caja << " inside " << f.marco;
        // Each row below the one before it in the same frame.
        if (anterior && std::string(anterior->marco) == f.marco) {
            EXPECT_GE(c->y(), caja(q(anterior->caja))->geometry().bottom()) << f.caja << " below " << anterior->caja;
        }
        anterior = &f;
        EXPECT_EQ(l->y(), c->y()) << f.lista;
        EXPECT_GE(l->x(), c->geometry().right()) << f.lista << " right after " << f.caja;
        // The list follows its box with at most a 6-pixel gap.
        EXPECT_LE(l->x() - c->geometry().right(), 6) << f.lista;
        EXPECT_LE(l->geometry().right(), marco->width()) << f.lista << " inside " << f.marco;
        for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(l)}) {
            // Boxes and lists share one size band: 21 to 22 pixels high and 49 to 65 pixels wide.
            EXPECT_GE(w->height(), 21) << w->objectName().toStdString();
            EXPECT_LE(w->height(), 22) << w->objectName().toStdString();
            EXPECT_GE(w->width(), 49) << w->objectName().toStdString();
            EXPECT_LE(w->width(), 65) << w->objectName().toStdString();
        }
        // Only real labels get the placement checks. Command1 is a button spanning two rows, so it
        // is skipped.
        if (QString::fromLatin1(f.etiqueta).startsWith(QLatin1String("Label"))) {
            EXPECT_GE(e->x(), 5) << f.etiqueta;
            EXPECT_LE(e->x(), 56) << f.etiqueta;
            EXPECT_LE(e->geometry().right(), c->x()) << f.etiqueta << " left of " << f.caja;
            EXPECT_TRUE(e->geometry().top() <= c->geometry().center().y() &&
                        c->geometry().center().y() <= e->geometry().bottom())
                << f.etiqueta << " on the row of " << f.caja;
        }
    }
}

TEST_F(Disposicion, TextosLetrasYClasesDeControl) {
    abre();
    struct Leyenda {
        const char* nombre;
        const char* texto;
        bool negrita;
    };
    const Leyenda leyendas[] = {
        {"Label1", "Temperatura", true},    {"Command2", "Simular", true},       {"Frame1", "ETAPAS", true},
        {"Frame6", "ASPERSORES", true},     {"Frame3", "CONDICIONES AMBIENTALES", true},
        {"Frame2", "CONDICIONES INTERNAS", true}, {"Frame5", "", true},        {"Frame4", "", true},
        {"Frame7", "", true},               {"Option1_0", "Venteo", true},       {"Option1_1", "Coccion", true},
        {"Option1_2", "Enfriamiento", true}, {"Option2_0", "Abiertos", true},    {"Option2_1", "Cerrados", true},
        {"Command1", "Corregir Presion", true}, {"Label3", "Temperatura", false}, {"Label4", "Presion", false},
        {"Label5", "Temperatura", false},   {"Label6", "Presion", false},        {"Label14", "Tiempo de Estabilizacion", false},
        {"Label16", "Calor perdido al Ambiente", false}, {"Label15", "Calor Aprovechable", false},
        {"Label7", "Flujo de condensado", false}, {"Label8", "Temperatura del condensado", false},
        {"Label13", "Tiempo de Venteo", false}, {"Label9", "Tiempo de Enfriamiento", false},
        {"Label10", "Nivel del Agua", false}, {"Label11", "Temperatura interna", false},
    };
    for (const Leyenda& l : leyendas) {
        QWidget* w = hijo<QWidget>(q(l.nombre));
        ASSERT_TRUE(w);
        QString texto;
        // The caption is read by control class: button text, group box title or label text. These
        // three classes are disjoint, so at most one of the casts succeeds.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texto = g->title();
        if (auto* e = qobject_cast<QLabel*>(w)) texto = e->text();
        EXPECT_EQ(texto, q(l.texto)) << l.nombre;
        EXPECT_EQ(w->font().bold(), l.negrita) << l.nombre;
        // Every caption uses an 8.25-point font; bold weight varies by control as set out in the
        // table.
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 8.25) << l.nombre;
        // Command1 is left out of the family check.
        if (std::string(l.nombre) != "Command1") {
            const QString familia = QFontInfo(w->font()).family();
            EXPECT_TRUE(familia == q("Arial") || familia == q("Liberation Sans")) << l.nombre << ": " << familia.toStdString();
        }
    }
    // Text1, Text3 and Text4 are the only editable inputs, and Text5 through Text16 are disabled
    // result boxes. Every other number up to 24, Text2 included, is a box that is never shown.
    for (int n = 1; n <= 24; ++n) {
        QLineEdit* c = caja(QStringLiteral("Text%1").arg(n));
        ASSERT_TRUE(c);
        if (n == 1 || n == 3 || n == 4) {
            EXPECT_TRUE(c->isEnabled() && c->isVisible() && !c->isReadOnly()) << n;
            EXPECT_DOUBLE_EQ(c->font().pointSizeF(), 8.25);
            EXPECT_FALSE(c->font().bold());
        } else if (n >= 5 && n <= 16) {
            EXPECT_FALSE(c->isEnabled()) << "result box Text" << n << " is display only";
            EXPECT_EQ(c->focusPolicy() == Qt::NoFocus || !c->isEnabled(), true);
        } else {
            // isVisibleTo judges visibility relative to the window, so the check holds whether or
            // not the window itself is on screen.
            EXPECT_FALSE(c->isVisibleTo(form_.get())) << "Text" << n << " stays hidden";
        }
    }
    for (int n = 1; n <= 16; ++n) {
        QComboBox* l = lista(QStringLiteral("Combo%1").arg(n));
        ASSERT_TRUE(l);
        // No list accepts typed text; units can only be picked from the entries.
        EXPECT_FALSE(l->isEditable()) << n;
    }
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(hijo<QLabel>(QStringLiteral("Label%1").arg(n))) << n;
}

// Every caption, entry and number fits its control in each stage, before and after a run.
TEST_F(Disposicion, NadaSeRecorta) {
    abre();
    auto revisa = [&](const char* momento) { revisaRecortes(form_.get(), momento); };
    for (int etapa = 0; etapa < 3; ++etapa) {
        // Each stage shows a different frame, so the clipping check runs once per stage.
        clic(QStringLiteral("Option1_%1").arg(etapa));
        revisa("loaded");
    }
    clic(q("Command2"));
    // No message means the run finished, so the boxes now hold computed figures rather than load
    // zeros.
    ASSERT_TRUE(guion_.mensajes.empty());
    // The widest figures: heats per hour and watts.
    clic(q("Option1_1"));
    elige(q("Combo9"), q("Btu/H"));
    elige(q("Combo11"), q("W"));
    for (int etapa = 0; etapa < 3; ++etapa) {
        clic(QStringLiteral("Option1_%1").arg(etapa));
        revisa("after a run");
    }
}

TEST_F(Disposicion, MenusConTeclasDeAcceso) {
    abre();
    const QList<QAction*> principales = form_->menuBar()->actions();
    // Exactly three top-level menus, in the order Archivo, Ver, Ayuda.
    ASSERT_EQ(principales.size(), 3);
    struct Menu {
        const char* nombre;
        const char* texto;
        std::vector<std::pair<const char*, const char*>> elementos;
    };
    // The "&" before a letter marks its access key, and the table also pins each action's
    // objectName and its position in the menu.
    const Menu menus[] = {
        {"mnuarchivo", "&Archivo", {{"mnuop", "&Opciones"},
          {"mnuguardaritem", "&Guardar "},
          {"mnuexportarpdf", "Exportar informe &PDF…"},
          {"mnuimprimir", "&Imprimir…"},
          {"mnuregistro", "Abrir &registro de temperaturas…"},
          {"mnusaliritem", "&Salir"}}},
        {"mnuver", "&Ver", {{"mnugraficaciclo", "&Gráfica del ciclo"}, {"mnuestudio", "&Estudio paramétrico"}}},
        {"mnuayuda", "&Ayuda", {{"mnuAA", "&Acerca del Autoclave"}, {"mnuAP", "&Acerca del Programa"}}},
    };
    for (int i = 0; i < 3; ++i) {
        QMenu* m = principales[i]->menu();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->objectName(), q(menus[i].nombre));
        EXPECT_EQ(m->title(), q(menus[i].texto));
        const QList<QAction*> acciones = m->actions();
        ASSERT_EQ(acciones.size(), int(menus[i].elementos.size()));
        // Actions are compared position by position, so reordering a menu item fails the test.
        for (qsizetype k = 0; k < acciones.size(); ++k) {
            EXPECT_EQ(acciones[k]->objectName(), q(menus[i].elementos[k].first));
            EXPECT_EQ(acciones[k]->text(), q(menus[i].elementos[k].second));
        }
    }
}

TEST_F(Disposicion, LaBarraDeEstadoMuestraHoraYFecha) {
    abre();
    auto* barra = hijo<QStatusBar>(q("StatusBar1"));
    ASSERT_TRUE(barra);
    QList<QLabel*> paneles = barra->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Exactly two direct child panels: the time first, then the date.
    ASSERT_EQ(paneles.size(), 2);
    // Both panels have a fixed width of 96 pixels.
    for (QLabel* p : paneles) EXPECT_EQ(p->width(), 96);
    EXPECT_LE(paneles[0]->x(), paneles[1]->x());
    EXPECT_FALSE(paneles[0]->text().isEmpty());
    EXPECT_FALSE(paneles[1]->text().isEmpty());
}

// On a clock of its own, a few milliseconds before midnight: the bar wakes
// just after the second turns and shows the new time and the new date,
// without the test waiting a whole second.
TEST(BarraDeEstado, SeActualizaSolaAlCambiarElDia) {
    // The clock is 20 ms short of midnight, so the next second change also changes the date.
    QDateTime reloj(QDate(2026, 12, 31), QTime(23, 59, 59, 980));
    // The bar reads time through the lambda, which captures reloj by reference. Assigning reloj
    // later changes what the bar sees without any real waiting.
    BarraEstado barra(nullptr, [&] { return reloj; });
    QList<QLabel*> paneles = barra.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(paneles.size(), 2);
    const QLocale local = QLocale::system();
    // The time panel uses the system locale's short format, and the date panel likewise.
    EXPECT_EQ(paneles[0]->text(), local.toString(QTime(23, 59, 59), QLocale::ShortFormat));
    EXPECT_EQ(paneles[1]->text(), local.toString(QDate(2026, 12, 31), QLocale::ShortFormat));
    // Moves the clock 3 ms past midnight, into the new day and the new year.
    reloj = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 3));
    const QString fecha = local.toString(QDate(2027, 1, 1), QLocale::ShortFormat);
    // qWaitFor processes events for at most 500 ms of real time. The bar therefore has to refresh
    // on its own well before a full second passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paneles[1]->text() == fecha; }, 500)) << paneles[1]->text().toStdString();
    EXPECT_EQ(paneles[0]->text(), local.toString(QTime(0, 0), QLocale::ShortFormat));
    // Confirms the time panel really changed and is not still showing the last second of the old
    // day.
    EXPECT_NE(paneles[0]->text(), local.toString(QTime(23, 59, 59), QLocale::ShortFormat));
}

// ---------------------------------------------------------------- key filter

TEST(FiltroTeclas, CadaClaseDeTecla) {
    // Each case builds a key event from a key code, modifiers and the text it carries, and gives
    // the action filtraTecla must return for it.
    struct Caso {
        const char* que;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString texto;
        AccionTecla esperado;
    };
    // Digits, "+", "-", "," and "." pass; other printable characters beep. Return and keypad Enter
    // are dropped silently. Ctrl shortcuts are judged by key and modifier rather than their
    // control-code text, and navigation keys pass even with empty text.
    const Caso casos[] = {
        {"digit", Qt::Key_7, Qt::NoModifier, "7", AccionTecla::Pasa},
        {"plus", Qt::Key_Plus, Qt::NoModifier, "+", AccionTecla::Pasa},
        {"comma", Qt::Key_Comma, Qt::NoModifier, ",", AccionTecla::Pasa},
        {"minus", Qt::Key_Minus, Qt::NoModifier, "-", AccionTecla::Pasa},
        {"point", Qt::Key_Period, Qt::NoModifier, ".", AccionTecla::Pasa},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", AccionTecla::Pasa},
        {"letter", Qt::Key_A, Qt::NoModifier, "a", AccionTecla::DescartaConPitido},
        {"slash", Qt::Key_Slash, Qt::NoModifier, "/", AccionTecla::DescartaConPitido},
        {"space", Qt::Key_Space, Qt::NoModifier, " ", AccionTecla::DescartaConPitido},
        {"accented", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xF1)), AccionTecla::DescartaConPitido},
        {"return", Qt::Key_Return, Qt::NoModifier, "\r", AccionTecla::Descarta},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", AccionTecla::Descarta},
        {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", AccionTecla::DescartaConPitido},
        // The editing shortcuts work, whatever control code they carry; a paste is filtered.
        {"ctrl+c as a control code", Qt::Key_C, Qt::ControlModifier, "\x03", AccionTecla::Pasa},
        {"ctrl+x as a control code", Qt::Key_X, Qt::ControlModifier, "\x18", AccionTecla::Pasa},
        {"ctrl+a selects all", Qt::Key_A, Qt::ControlModifier, "\x01", AccionTecla::Pasa},
        {"ctrl+z undoes", Qt::Key_Z, Qt::ControlModifier, "\x1a", AccionTecla::Pasa},
        {"ctrl+v as a control code", Qt::Key_V, Qt::ControlModifier, "\x16", AccionTecla::PegaFiltrado},
        {"ctrl+v without text", Qt::Key_V, Qt::ControlModifier, "", AccionTecla::PegaFiltrado},
        {"shift+insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "", AccionTecla::PegaFiltrado},
        {"another control code", Qt::Key_B, Qt::ControlModifier, "\x02", AccionTecla::DescartaConPitido},
        {"left", Qt::Key_Left, Qt::NoModifier, "", AccionTecla::Pasa},
        {"home", Qt::Key_Home, Qt::NoModifier, "", AccionTecla::Pasa},
        {"end", Qt::Key_End, Qt::NoModifier, "", AccionTecla::Pasa},
        {"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", AccionTecla::Pasa},
        {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", AccionTecla::Pasa},
        {"shift+left selects", Qt::Key_Left, Qt::ShiftModifier, "", AccionTecla::Pasa},
    };
    for (const Caso& c : casos) {
        // A QKeyEvent built directly exercises the classifier with no widget involved. For the
        // non-ASCII case, Key_unknown leaves the text as the only thing to decide on.
        QKeyEvent e(QEvent::KeyPress, c.tecla, c.mod, c.texto);
        EXPECT_EQ(filtraTecla(e), c.esperado) << c.que;
    }
}

using Teclas = PruebaUi;

TEST_F(Teclas, TecleoEnLasTresCajasDeEntrada) {
    abre();
    struct Caso {
        const char* que;
        const char* inicial;
        std::function<void(QLineEdit*)> teclea;
        const char* final;
        int pitidos;
    };
    // Each case gives a starting text, what is typed, the text expected afterwards and how many
    // beeps it must cause.
    const Caso casos[] = {
        {"digits, signs and separators", "", [](QLineEdit* c) { QTest::keyClicks(c, q("+1,2-3.4")); }, "+1,2-3.4", 0},
        {"a sign anywhere", "", [](QLineEdit* c) { QTest::keyClicks(c, q("1-2")); }, "1-2", 0},
        {"letters and blanks beep", "", [](QLineEdit* c) { QTest::keyClicks(c, q("2a1 8x")); }, "218", 3},
        {"enter is silent", "21", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Return); QTest::keyClick(c, Qt::Key_Enter); }, "21", 0},
        {"backspace edits", "218", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Backspace); }, "21", 0},
        {"home and delete edit", "218", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Home); QTest::keyClick(c, Qt::Key_Delete); }, "18", 0},
        {"arrows move", "218", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Left); QTest::keyClick(c, Qt::Key_Left); QTest::keyClicks(c, q("5")); QTest::keyClick(c, Qt::Key_End); QTest::keyClicks(c, q("0")); }, "25180", 0},
        // The clipboard holds "9a9 ": what a box could not have been typed into it stays out, with the beep.
        {"paste keeps what could be typed", "7", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }, "799", 1},
        {"paste as X11 sends it", "7", [](QLineEdit* c) { QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, q("\x16")); QApplication::sendEvent(c, &e); }, "799", 1},
        {"shift+insert pastes the same", "7", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }, "799", 1},
        {"the context menu's paste takes all or nothing", "7", [](QLineEdit* c) { c->paste(); }, "7", 0},
        {"select all and cut", "123", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier); QTest::keyClick(c, Qt::Key_X, Qt::ControlModifier); }, "", 0},
        {"undo", "12", [](QLineEdit* c) { c->end(false); QTest::keyClicks(c, q("3")); QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier); }, "12", 0},
    };
    // The same cases run on all three input boxes, so every one of them must carry the same
    // filter.
    for (const char* nombre : {"Text1", "Text3", "Text4"}) {
        QLineEdit* c = caja(q(nombre));
        for (const Caso& k : casos) {
            // The clipboard is reset before every case, because cut and copy in the cases
            // overwrite it.
            QApplication::clipboard()->setText(q("9a9 "));
            // setText leaves the cursor at the end of the text. In the arrows case, two Lefts put
            // it between "2" and "1": typing "5" gives "2518", and End plus "0" gives "25180".
            c->setText(q(k.inicial));
            c->setFocus();
            // Beeps are counted as a delta per case, since the counter grows across the whole
            // test.
            const int antes = guion_.pitidos;
            k.teclea(c);
            // In the paste cases, "7" plus the allowed "99" from "9a9 " gives "799". The two
            // dropped characters cost a single beep for the whole paste.
            EXPECT_EQ(c->text(), q(k.final)) << nombre << ": " << k.que;
            EXPECT_EQ(guion_.pitidos - antes, k.pitidos) << nombre << ": " << k.que;
        }
        // Copy and cut reach the clipboard; a clean paste goes in whole by either way.
        c->setText(q("123"));
        c->selectAll();
        // Ctrl+C copies the selected "123". end(false) then moves the cursor to the end and clears
        // the selection, so the clean paste appends a second "123".
        QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), q("123")) << nombre;
        c->end(false);
        c->paste();
        EXPECT_EQ(c->text(), q("123123")) << nombre;
    }
    EXPECT_TRUE(guion_.mensajes.empty());
}

TEST_F(Teclas, CajasDeResultadosYOtrosControlesSinFiltro) {
    abre();
    // Letters go into a box outside the filter (the hidden ones take any text).
    QLineEdit* oculta = caja(q("Text17"));
    // Text17 is hidden and lies outside the filter, so letters go in as typed and no beep is
    // counted.
    QTest::keyClicks(oculta, q("abc"));
    EXPECT_EQ(oculta->text(), q("abc"));
    EXPECT_EQ(guion_.pitidos, 0);
}

// ---------------------------------------------------------------- runs

using Simulacion = PruebaUi;

TEST_F(Simulacion, EjemploResueltoTecleadoPorElFiltro) {
    abre();
    // Inputs are typed key by key through the filter, not set with setText, so the run sees
    // exactly what an operator would enter.
    for (const auto& [nombre, texto] : {std::pair{"Text1", "218"}, {"Text3", "29"}, {"Text4", "700"}}) {
        QLineEdit* c = caja(q(nombre));
        c->clear();
        QTest::keyClicks(c, q(texto));
    }
    clic(q("Command2"));
    EXPECT_TRUE(guion_.mensajes.empty());
    EXPECT_TRUE(guion_.preguntas.empty());
    // After a run Text1 is rewritten with two decimals. Text3 and Text4 keep the text typed into
    // them.
    const std::pair<const char*, const char*> esperados[] = {
        {"Text1", "218.00"}, {"Text8", "311.49"}, {"Text7", "92.50"}, {"Text5", "234.71"},
        {"Text10", "0.004920"}, {"Text12", "177.18"}, {"Text3", "29"}, {"Text4", "700"},
    };
    for (const auto& [nombre, texto] : esperados) EXPECT_EQ(caja(q(nombre))->text(), q(texto)) << nombre;
    // Each box's list is on the unit the run wrote it in.
    const std::pair<const char*, const char*> unidades[] = {
        {"Combo5", "F"}, {"Combo8", "s"},     {"Combo1", "F"},     {"Combo2", "Psi"}, {"Combo13", "s"},
        {"Combo12", "F"}, {"Combo10", "Lb/s"}, {"Combo11", "Btu/s"}, {"Combo9", "Btu/s"}, {"Combo14", "cm"},
        {"Combo16", "F"}, {"Combo7", "s"},     {"Combo3", "C"},     {"Combo4", "mmHg"},
    };
    for (const auto& [nombre, unidad] : unidades) EXPECT_EQ(lista(q(nombre))->currentText(), q(unidad)) << nombre;
    // ban counts completed runs: 1 after this one, and 2 after the repeat below.
    EXPECT_EQ(form_->estado().ban, 1);
    EXPECT_FLOAT_EQ(form_->estado().temp, 218.0f);
    // Hidden boxes hold intermediate values and stay hidden.
    EXPECT_EQ(caja(q("Text24"))->text(), q("234.71"));
    EXPECT_FALSE(caja(q("Text24"))->isVisible());

    // foto snapshots the window's texts so that a whole run can be compared at once.
    const auto primera = foto();
    clic(q("Command2"));
    EXPECT_EQ(foto(), primera) << "a second run with the same inputs writes the same texts";
    EXPECT_EQ(form_->estado().ban, 2);
}

TEST_F(Simulacion, RegistradorFueraDeRangoRespondidoEnElDialogo) {
    abre();
    // 300 °F is outside the 110 to 260 range named in the prompt.
    caja(q("Text1"))->setText(q("300"));
    // The queued answer feeds the prompt that follows the error. The run then uses 218 and gives
    // the same Text8 as the worked example.
    guion_.respuestas = {q("218")};
    clic(q("Command2"));
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].texto, q("Error en la Entrada de Temperatura del Registrador"));
    EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
    EXPECT_TRUE(guion_.mensajes[0].critico);
    ASSERT_EQ(guion_.preguntas.size(), 1u);
    EXPECT_EQ(guion_.preguntas[0].prompt, q("Introduzca una Temperatura valida en ºF. (110-260)"));
    EXPECT_EQ(guion_.preguntas[0].titulo, q("Quelvaro"));
    EXPECT_EQ(caja(q("Text1"))->text(), q("218.00"));
    EXPECT_EQ(caja(q("Text8"))->text(), q("311.49"));
    EXPECT_EQ(form_->estado().ban, 1);
}

TEST_F(Simulacion, DialogoCanceladoNoCambiaNada) {
    abre();
    caja(q("Text1"))->setText(q("100"));
    // Stage 1 and watts on Combo9 are set first, so that a cancelled run disturbing the display or
    // the unit would show up in the snapshot.
    clic(q("Option1_1"));
    elige(q("Combo9"), q("W"));
    const auto antes = foto();
    const EstadoSim estAntes = form_->estado();
    // A nullopt answer acts as cancelling the prompt.
    guion_.respuestas = {std::nullopt};
    clic(q("Command2"));
    EXPECT_EQ(guion_.preguntas.size(), 1u);
    // Cancelling produces only the range message and no further error.
    EXPECT_EQ(guion_.mensajes.size(), 1u) << "only the range message, no error";
    EXPECT_EQ(foto(), antes);
    EXPECT_TRUE(form_->estado() == estAntes);
}

TEST_F(Simulacion, ErroresDeEjecucionSeMuestranYLaVentanaSigue) {
    abre();
    const auto antes = foto();
    const EstadoSim estAntes = form_->estado();

    // A text the filter lets through but that is no number.
    caja(q("Text1"))->setText(q("1-2"));
    clic(q("Command2"));
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
    EXPECT_TRUE(guion_.mensajes[0].critico);
    EXPECT_TRUE(guion_.mensajes[0].texto.contains(q("Text1"))) << guion_.mensajes[0].texto.toStdString();
    EXPECT_TRUE(form_->estado() == estAntes);
    // The valid text is put back so that the snapshot can be compared with the one taken before
    // the bad input.
    caja(q("Text1"))->setText(q("218"));
    EXPECT_EQ(foto(), antes);

    // A data file gone: the message names it and nothing changes.
    ASSERT_TRUE(QFile::remove(q("propiedades.txt")));
    clic(q("Command2"));
    ASSERT_EQ(guion_.mensajes.size(), 2u);
    EXPECT_EQ(guion_.mensajes[1].titulo, q("ERROR"));
    EXPECT_TRUE(guion_.mensajes[1].critico);
    EXPECT_TRUE(guion_.mensajes[1].texto.contains(q("propiedades.txt"))) << guion_.mensajes[1].texto.toStdString();
    EXPECT_EQ(foto(), antes);
    EXPECT_TRUE(form_->estado() == estAntes);
    // The window still works: the stage display and the unit lists answer.
    clic(q("Option1_1"));
    EXPECT_TRUE(hijo<QWidget>(q("Frame5"))->isVisible());
}

TEST_F(Simulacion, SoloCorrelacionesTrasLasOpciones) {
    abre();
    // Clearing ros before the run changes how the heat results are obtained; the test pins Text11
    // and Text9 to these figures.
    form_->estado().ros = 0;
    clic(q("Command2"));
    EXPECT_EQ(caja(q("Text11"))->text(), q("4.4613"));
    EXPECT_EQ(caja(q("Text9"))->text(), q("4.4526"));
}

// ---------------------------------------------------------------- stage display

using Etapas = PruebaUi;

TEST_F(Etapas, UnSoloDibujoYUnSoloMarcoDeResultados) {
    abre();
    clic(q("Command2"));
    const QString texto8 = caja(q("Text8"))->text();
    struct Caso {
        int indice;
        const char* imagen;
        const char* marco;
    };
    // Stage 1 is visited again at the end so that switching back after other stages is also
    // checked.
    const Caso casos[] = {{1, "Image2", "Frame5"}, {2, "Image3", "Frame7"}, {0, "Image1", "Frame4"}, {1, "Image2", "Frame5"}};
    for (const Caso& c : casos) {
        clic(QStringLiteral("Option1_%1").arg(c.indice));
        for (const char* n : {"Image1", "Image2", "Image3", "Frame4", "Frame5", "Frame7"}) {
            // Exactly one picture and one stage frame may be visible: those belonging to the
            // chosen stage.
            const bool debe = std::string(n) == c.imagen || std::string(n) == c.marco;
            EXPECT_EQ(hijo<QWidget>(q(n))->isVisible(), debe) << "stage " << c.indice << ": " << n;
        }
        // The picture lies behind every control and fills the client area.
        auto* imagen = hijo<QLabel>(q(c.imagen));
        // Each picture is 800 by 650 device-independent pixels, larger than the 770 by 620 client
        // area, so it covers all of it.
        EXPECT_EQ(imagen->pixmap().deviceIndependentSize().toSize(), QSize(800, 650)) << c.imagen;
        // Children are kept in stacking order, the lowest first.
        const QObjectList hermanos = form_->centralWidget()->children();
        for (QObject* o : hermanos) {
            auto* h = qobject_cast<QWidget*>(o);
            if (h && h->isVisible() && h != imagen) {
                // A visible sibling that comes after the picture in the child list is drawn above
                // it. No control may therefore sit before the picture in the list.
                EXPECT_GT(hermanos.indexOf(h), hermanos.indexOf(imagen)) << h->objectName().toStdString() << " above the picture";
            }
        }
    }
    EXPECT_EQ(caja(q("Text8"))->text(), texto8) << "changing stage changes no value";
    // The four fixed frames stay visible in every stage.
    for (const char* n : {"Frame1", "Frame6", "Frame3", "Frame2"}) EXPECT_TRUE(hijo<QWidget>(q(n))->isVisible()) << n;
}

// ---------------------------------------------------------------- unit lists

using Unidades = PruebaUi;

TEST_F(Unidades, CadaListaConvierteSuResultado) {
    struct Caso {
        const char* lista;
        int etapa;
        std::function<void(EstadoSim&)> prepara;
        std::vector<std::pair<const char*, const char*>> entradaYTexto;
        const char* caja;
    };
    auto nada = [](EstadoSim&) {};
    // Each case primes one state value, selects the stage whose frame holds the list, then picks
    // entries in turn. For example 92.5 s / 60 gives 1.5417 min and / 3600 gives 2.57E-02 H. 0 °F
    // gives (0 − 32) × 5/9 = −17.78 °C and 255.37 K. 100 cm gives 1 m and 100 / 30.48 = 3.280840
    // ft. The last entry of each case goes back to the starting unit.
    const Caso casos[] = {
        {"Combo7", 0, nada, {{"min", "1.5417"}, {"H", "2.57E-02"}, {"s", "92.50"}}, "Text7"},
        {"Combo12", 1, nada, {{"C", "-17.78"}, {"K", "255.37"}, {"F", "0.00"}}, "Text12"},
        {"Combo15", 0, [](EstadoSim& e) { e.prescorr = 700; }, {{"Psi", "13.54"}, {"KPa", "9.33E+01"}, {"mmHg", "700.00"}}, "Text15"},
        {"Combo2", 0, [](EstadoSim& e) { e.pint = 14.7f; }, {{"mmHg", "760.21"}, {"Psi", "14.70"}}, "Text6"},
        {"Combo11", 1, [](EstadoSim& e) { e.caloraprove = 1; }, {{"W", "1054.79"}, {"Btu/H", "3600.00"}, {"Btu/s", "1.0000"}}, "Text11"},
        {"Combo9", 1, [](EstadoSim& e) { e.calorAmbiente = Valor(1.0f); }, {{"W", "1054.79"}, {"Btu/H", "3600.00"}, {"Btu/s", "1.0000"}}, "Text9"},
        {"Combo14", 2, [](EstadoSim& e) { e.nivel = Valor(100.0f); }, {{"m", "1.000000"}, {"ft", "3.280840"}, {"cm", "100.00"}}, "Text14"},
        {"Combo1", 0, [](EstadoSim& e) { e.tint = Valor(212.0f); }, {{"C", "100.00"}, {"K", "373.15"}, {"F", "212.00"}}, "Text5"},
        {"Combo16", 2, [](EstadoSim& e) { e.tempenfria = 212; }, {{"C", "100.00"}, {"K", "373.15"}, {"F", "212.00"}}, "Text16"},
        {"Combo8", 1, [](EstadoSim& e) { e.testabiliza = Valor(3600.0f); }, {{"min", "60.00"}, {"H", "1.00E+00"}, {"s", "3600.00"}}, "Text8"},
        {"Combo13", 2, [](EstadoSim& e) { e.tenfria = Valor(90.0f); }, {{"min", "1.50"}, {"H", "2.50E-02"}, {"s", "90.00"}}, "Text13"},
        {"Combo10", 1, [](EstadoSim& e) { e.flujo2 = 1; }, {{"Kg/s", "0.4535924"}, {"Lb/s", "1.0000000"}}, "Text10"},
    };
    abre();
    for (const Caso& c : casos) {
        // estado() hands out the form's state to be changed in place, so the prepared value is
        // what the next conversion reads.
        c.prepara(form_->estado());
        clic(QStringLiteral("Option1_%1").arg(c.etapa));
        for (const auto& [entrada, texto] : c.entradaYTexto) {
            elige(q(c.lista), q(entrada));
            EXPECT_EQ(caja(q(c.caja))->text(), q(texto)) << c.lista << " " << entrada;
        }
        // Picking the entry already selected converts again.
        caja(q(c.caja))->setText(q("x"));
        elige(q(c.lista), lista(q(c.lista))->currentIndex());
        EXPECT_EQ(caja(q(c.caja))->text(), q(c.entradaYTexto.back().second)) << c.lista << " picked again";
    }
    EXPECT_TRUE(guion_.mensajes.empty());
}

TEST_F(Unidades, SeleccionarDesdeCodigoConvierteUnaVezAunSinCambio) {
    abre();
    Form1& f = *form_;
    // "x" shows whether selecting the entry that is already current still writes the box.
    caja(q("Text7"))->setText(q("x"));
    int escrituras = 0;
    QObject::connect(caja(q("Text7")), &QLineEdit::textChanged, [&] { ++escrituras; });
    f.selecciona(autoclave::Resultado::TiempoVenteo, 0);  // already on "s"
    EXPECT_EQ(caja(q("Text7"))->text(), q("92.50"));
    // Exactly one write: choosing the current index converts once and does not write twice.
    EXPECT_EQ(escrituras, 1);
    f.selecciona(autoclave::Resultado::TiempoVenteo, 1);
    // Index 1 is minutes: 92.5 / 60 = 1.5417.
    EXPECT_EQ(caja(q("Text7"))->text(), q("1.5417"));
    EXPECT_EQ(f.indice(autoclave::Resultado::TiempoVenteo), 1);

    // No entry selected: the box keeps its text.
    f.selecciona(autoclave::Resultado::TiempoVenteo, -1);
    EXPECT_EQ(f.indice(autoclave::Resultado::TiempoVenteo), -1);
    EXPECT_EQ(caja(q("Text7"))->text(), q("1.5417"));

    // The input lists convert nothing.
    const auto antes = foto();
    elige(q("Combo5"), q("C"));
    elige(q("Combo3"), q("K"));
    elige(q("Combo4"), q("Psi"));
    auto despues = foto();
    // Selections on the three input lists are copied from the old snapshot, so any difference left
    // can only come from a box being rewritten.
    for (const char* n : {"Combo5", "Combo3", "Combo4"}) despues[q(n)] = antes.at(q(n));
    EXPECT_EQ(despues, antes);
}

TEST_F(Unidades, IdaYVueltaDaElMismoTexto) {
    abre();
    clic(q("Command2"));
    const QString primero = caja(q("Text5"))->text();
    // Converting to °C changes the text, and converting back to °F restores exactly the same text.
    elige(q("Combo1"), q("C"));
    EXPECT_NE(caja(q("Text5"))->text(), primero);
    elige(q("Combo1"), q("F"));
    EXPECT_EQ(caja(q("Text5"))->text(), primero);
}

// ---------------------------------------------------------------- operator interface

TEST_F(Unidades, InterfazDelOperadorLlegaALosControlesPorNombre) {
    abre();
    Form1& f = *form_;
    using autoclave::Entrada;
    // Text4 still holds the load value "700".
    EXPECT_EQ(f.texto(Entrada::PresionAmbiente), "700");
    // PresionCorregida is written into the hidden Text20.
    f.escribe(autoclave::Intermedio::PresionCorregida, "1.5");
    EXPECT_EQ(caja(q("Text20"))->text(), q("1.5"));
    f.escribe(Entrada::TemperaturaAmbiente, "28.5");
    EXPECT_EQ(caja(q("Text3"))->text(), q("28.5"));
    EXPECT_EQ(f.indice(Entrada::PresionAmbiente), 0);
    lista(q("Combo4"))->setCurrentIndex(2);
    EXPECT_EQ(f.indice(Entrada::PresionAmbiente), 2);
    // Every box and list the core knows is a control of the window under the same name.
    for (std::size_t i = 0; i < autoclave::kNumCajas; ++i) {
        const autoclave::Caja c = autoclave::caja(i);
        f.escribe(c, "7." + std::to_string(i));
        ASSERT_TRUE(caja(q(autoclave::nombre(c)))) << autoclave::nombre(c);
        EXPECT_EQ(caja(q(autoclave::nombre(c)))->text().toStdString(), "7." + std::to_string(i));
        EXPECT_EQ(f.texto(c), "7." + std::to_string(i));
    }
    for (std::size_t i = 0; i < autoclave::kNumListas; ++i)
        EXPECT_EQ(lista(q(autoclave::nombre(autoclave::lista(i))))->currentIndex(), f.indice(autoclave::lista(i)));
    EXPECT_TRUE(f.aspersoresAbiertos());
    clic(q("Option2_1"));
    EXPECT_FALSE(f.aspersoresAbiertos());
    clic(q("Option2_0"));
    EXPECT_TRUE(f.aspersoresAbiertos());

    f.mensaje("Error en la Entrada de presion", "ERROR", true);
    f.mensaje("hola", "Guardar", false);
    ASSERT_EQ(guion_.mensajes.size(), 2u);
    EXPECT_EQ(guion_.mensajes[0].texto, q("Error en la Entrada de presion"));
    EXPECT_TRUE(guion_.mensajes[0].critico);
    EXPECT_FALSE(guion_.mensajes[1].critico);

    // Answers are handed out in order: the first prompt gets "25,5" returned unparsed, and the
    // second gets a cancel.
    guion_.respuestas = {q("25,5"), std::nullopt};
    EXPECT_EQ(f.pregunta("Introduzca una temperatura valida en ºC. (20-34)", "Quelvaro"), std::optional<std::string>("25,5"));
    EXPECT_EQ(f.pregunta("otra", "Quelvaro"), std::nullopt);
    EXPECT_EQ(guion_.preguntas[0].prompt, q("Introduzca una temperatura valida en ºC. (20-34)"));
}

// ---------------------------------------------------------------- "Corregir Presion"

using Correccion = PruebaUi;

TEST_F(Correccion, TemperaturaAmbienteEnFahrenheit) {
    abre();
    elige(q("Combo3"), q("F"));
    // 80 °F becomes (80 − 32) × 5/9 = 26.67 °C. The box and its list both switch to °C, while the
    // state keeps the 80 that was read.
    caja(q("Text3"))->setText(q("80"));
    clic(q("Command1"));
    EXPECT_TRUE(guion_.mensajes.empty());
    EXPECT_NEAR(numero(caja(q("Text3"))->text()), 26.67, 0.005);
    EXPECT_EQ(lista(q("Combo3"))->currentText(), q("C")) << "the box shows °C, so does its list";
    EXPECT_NEAR(form_->estado().tempamb, 80.0, 0.001);
    // The corrected pressure is shown in mmHg with two decimals, taken from prescorr.
    EXPECT_EQ(caja(q("Text15"))->text(), QString::number(form_->estado().prescorr, 'f', 2));
    EXPECT_GT(form_->estado().prescorr, 680);
    EXPECT_EQ(lista(q("Combo15"))->currentText(), q("mmHg"));
    // A correction leaves the run counter untouched.
    EXPECT_EQ(form_->estado().ban, 0) << "a correction is not a run";
}

TEST_F(Correccion, LecturaEnPsi) {
    abre();
    elige(q("Combo4"), q("Psi"));
    // 13.5 psi × 51.715 gives 698.15 mmHg. The reading and the corrected value are both shown in
    // mmHg afterwards, even though KPa had been chosen on Combo15.
    caja(q("Text4"))->setText(q("13.5"));
    elige(q("Combo15"), q("KPa"));
    clic(q("Command1"));
    EXPECT_TRUE(guion_.mensajes.empty());
    EXPECT_NEAR(numero(caja(q("Text4"))->text()), 698.15, 0.005);
    EXPECT_EQ(lista(q("Combo4"))->currentText(), q("mmHg"));
    EXPECT_EQ(lista(q("Combo15"))->currentText(), q("mmHg"));
    const double corregida = numero(caja(q("Text15"))->text());
    EXPECT_NEAR(corregida, form_->estado().prescorr, 0.005);
    EXPECT_NE(corregida, 698.15) << "the reading is corrected";
}

TEST_F(Correccion, FueraDeRangoRespondidoYCancelado) {
    abre();
    // 10 °C is below the 20 to 34 range given in the prompt; the queued "25" answer replaces it in
    // the box.
    caja(q("Text3"))->setText(q("10"));
    guion_.respuestas = {q("25")};
    clic(q("Command1"));
    ASSERT_EQ(guion_.mensajes.size(), 1u);
    EXPECT_EQ(guion_.mensajes[0].texto, q("Error en la Entrada de temperatura"));
    EXPECT_EQ(guion_.mensajes[0].titulo, q("ERROR"));
    EXPECT_TRUE(guion_.mensajes[0].critico);
    ASSERT_EQ(guion_.preguntas.size(), 1u);
    EXPECT_EQ(guion_.preguntas[0].prompt, q("Introduzca una temperatura valida en ºC. (20-34)"));
    EXPECT_EQ(caja(q("Text3"))->text(), q("25"));

    // Text3 now holds a valid 25, so only the 600 pressure is out of range. Cancelling that prompt
    // must leave the snapshot and the state exactly as they were.
    caja(q("Text4"))->setText(q("600"));
    const auto antes = foto();
    const EstadoSim estAntes = form_->estado();
    guion_.respuestas = {std::nullopt};
    clic(q("Command1"));
    EXPECT_EQ(guion_.mensajes.back().texto, q("Error en la Entrada de presion"));
    EXPECT_EQ(foto(), antes);
    EXPECT_TRUE(form_->estado() == estAntes);
}
