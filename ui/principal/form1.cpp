/*
 * Builds and drives the main window. The constructor lays out the client area by hand in twips:
 * stage pictures at the back, then the recorder box, the frames from a local table, the rows from
 * the layout table, the hidden boxes and the notes. Every box and list is registered by object
 * name in two maps, and all later lookups by catalogue id go through those maps. The load sequence
 * must run after construction to fill the loaded unit lists and the initial selections. Key
 * presses on the input boxes pass through one shared filter that lets them through, drops them,
 * beeps, or filters a paste.
 */
#include "ui/principal/form1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QValidator>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "model/simulacion/avisos.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "model/catalogo/controles.h"
#include "ui/principal/accesibilidad.h"
#include "ui/principal/barraestado.h"
#include "ui/principal/disposicion.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/estudio/estudio.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/laminas.h"
#include "ui/principal/medidas.h"
#include "ui/comun/paleta.h"
#include "ui/comun/pantalla.h"
#include "ui/principal/ventanas.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it gets this file-scope wrapper; the
// constructor calls it before the stage pictures are loaded.
static void iniciaRecursos() { Q_INIT_RESOURCE(imagenes); }

namespace {

// Catalogue strings are std::string; fromStdString reads their bytes as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

using disposicion::Pos;

// A frame's object name, title and rectangle in twips of the design.
struct Marco {
    const char* nombre;
    const char* titulo;
    int x, y, ancho, alto;
};

// Frames on the right-hand side, top to bottom.
constexpr Marco kMarcos[] = {
    {"Frame1", "ETAPAS", 7680, 480, 1695, 1695},
    {"Frame6", "ASPERSORES", 9720, 480, 1335, 1215},
    {"Frame3", "CONDICIONES AMBIENTALES", 7440, 2280, 3735, 1575},
    {"Frame2", "CONDICIONES INTERNAS", 7440, 3960, 3135, 1095},
    {"Frame5", "", 7400, 5880, 3855, 2655},
    {"Frame4", "", 7380, 6720, 3855, 855},
    {"Frame7", "", 7400, 6480, 3855, 1575},
};

}  // namespace

// On Windows the report goes to the root of drive C; elsewhere it goes to Resultados.txt in the
// user's home directory.
QString rutaInforme() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Resultados.txt");
#else
    return QDir::homePath() + QStringLiteral("/Resultados.txt");
#endif
}

// Rules are tried in order and the first match wins. Enter, Backspace, Tab and the editing
// shortcuts are settled before the key's text is looked at, so a shortcut whose text is a control
// character is never beeped at.
AccionTecla filtraTecla(const QKeyEvent& tecla) {
    const int clave = tecla.key();
    if (clave == Qt::Key_Return || clave == Qt::Key_Enter) return AccionTecla::Descarta;
    if (clave == Qt::Key_Backspace) return AccionTecla::Pasa;
    // Tab and Shift+Tab move the focus, whatever text they carry.
    if (clave == Qt::Key_Tab || clave == Qt::Key_Backtab) return AccionTecla::Pasa;
    // The standard editing shortcuts work, whatever control character they
    // carry; a paste brings in only what could have been typed.
    if (tecla.matches(QKeySequence::Paste)) return AccionTecla::PegaFiltrado;
    for (auto atajo : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Undo,
                       QKeySequence::Redo})
        if (tecla.matches(atajo)) return AccionTecla::Pasa;
    const QString texto = tecla.text();
    if (texto.isEmpty()) return AccionTecla::Pasa;  // arrows, Home, End, ...
    // Only the first character of the key's text is judged.
    const char16_t c = texto.at(0).unicode();
    // Carriage return (13) and backspace (8) are caught by their text too, for keys whose key code
    // is not Return or Backspace but whose text carries them.
    if (c == 13) return AccionTecla::Descarta;
    if (c == 8) return AccionTecla::Pasa;
    if (c == '\t' || c == 127) return AccionTecla::Pasa;  // focus moves; Delete edits in place
    if (caracterDeValor(QChar(c))) return AccionTecla::Pasa;
    // Anything else, such as a letter or a space, is dropped with a beep.
    return AccionTecla::DescartaConPitido;
}

// '+' to '.' is ASCII 43 to 46, which is exactly '+', ',', '-' and '.'. Together with the digits
// these are all a box takes, so 'e' or a space fails.
bool caracterDeValor(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '+' && u <= '.') || (u >= '0' && u <= '9');
}

namespace {
// What reaches a value box another way than typing (the context menu's
// paste, a drop) is taken whole or not at all.
class SoloCaracteresDeValor : public QValidator {
public:
    using QValidator::QValidator;
    // The whole text is rejected at its first outside character, and never with Intermediate. A
    // drop carrying "12a" therefore leaves the box unchanged instead of inserting "12".
    State validate(QString& texto, int&) const override {
        for (QChar c : texto)
            if (!caracterDeValor(c)) return Invalid;
        return Acceptable;
    }
};
}  // namespace

// construye must run before the focus call at the end, which finds the recorder box in the map
// that construye fills. It must also run before the size constraint, which applies to the layout
// holding the central widget.
Form1::Form1(Interaccion& io, QWidget* padre) : QMainWindow(padre), io_(io) {
    iniciaRecursos();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quelvaro"));
    setFont(fuenteArial(8.25));
    construye();
    construyeMenus();
    // Fixes the window to the size of its contents, so the fixed-size client cannot be stretched.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The pictures are light: dark text on them whatever the desktop's colours.
    setPalette(paletaClara());
    describeVentana(this);
    // The reading order starts at the stages; the operator starts at the recorder temperature.
    caja(autoclave::Entrada::TemperaturaRegistrador)->setFocus();
}

// The help, options and study windows are created here with no parent, so this window deletes them
// itself. A QPointer reads null once its window is gone, and deleting null does nothing.
Form1::~Form1() {
    delete aa_;
    delete ap_;
    delete op_;
    delete grafica_;
    delete estudio_;
}

void Form1::construye() {
    auto* cliente = new QWidget(this);
    cliente->setObjectName(QStringLiteral("cliente"));
    cliente->setFixedSize(twips(11550), twips(9300));
    setCentralWidget(cliente);
    const QFont normal = fuenteArial(8.25);
    const QFont negrita = fuenteArial(8.25, true);

    // The stage pictures lie behind every other control.
    const char* imagenes[] = {"venteo", "coccion", "enfriamiento"};
    // Three pictures share one place, one for each stage button. They are created first so later
    // siblings draw over them; etapa shows one at a time.
    for (int i = 0; i < 3; ++i) {
        auto* imagen = new QLabel(cliente);
        imagen->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        ponLamina(imagen, QString::fromLatin1(imagenes[i]));
        imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // x is -240 twips, so the picture starts left of the client and its left strip is cut off.
        coloca(imagen, -240, 0, 12000, 9750);
        imagenes_[i] = imagen;
    }

    auto* etiqueta1 = new QLabel(QStringLiteral("Temperatura"), cliente);
    etiqueta1->setObjectName(QStringLiteral("Label1"));
    etiqueta1->setFont(negrita);
    // The label paints its own background, so the picture underneath does not show through the
    // text.
    etiqueta1->setAutoFillBackground(true);
    coloca(etiqueta1, 2520, 3515, 1095, 255);

    // The recorder temperature sits on the picture, not in a frame.
    const disposicion::Control registrador(autoclave::Entrada::TemperaturaRegistrador);
    auto* texto1 = new QLineEdit(QString::fromLatin1(autoclave::textoInicial(autoclave::Entrada::TemperaturaRegistrador)), cliente);
    texto1->setObjectName(QString::fromLatin1(autoclave::nombre(registrador.caja)));
    coloca(texto1, 3720, 3500, 615, 330);
    // Registered under the catalogue name so that caja() with the recorder input finds this box;
    // its list below is registered the same way.
    cajas_[autoclave::nombre(registrador.caja)] = texto1;

    auto* combo5 = new QComboBox(cliente);
    combo5->setObjectName(QString::fromLatin1(autoclave::nombre(registrador.lista)));
    coloca(combo5, 4320, 3500, 900, 330);
    listas_[autoclave::nombre(registrador.lista)] = combo5;

    auto* simular = new QPushButton(QStringLiteral("Simular"), cliente);
    simular->setObjectName(QStringLiteral("Command2"));
    simular->setFont(negrita);
    coloca(simular, 9720, 1800, 1335, 375);
    connect(simular, &QPushButton::clicked, this, &Form1::simularClic);

    // Maps a frame name to its frame. operator[] inserts null for a name that is not in kMarcos,
    // so every frame the layout table names must be listed there.
    std::map<std::string, QGroupBox*> marcos;
    for (const Marco& m : kMarcos) {
        auto* marco = new QGroupBox(QString::fromLatin1(m.titulo), cliente);
        marco->setObjectName(QString::fromLatin1(m.nombre));
        marco->setFont(negrita);
        marco->setAutoFillBackground(true);
        coloca(marco, m.x, m.y, m.ancho, m.alto);
        marcos[m.nombre] = marco;
    }
    // The stage frames in button order, venting, cooking and cooling, match the picture order and
    // the button ids 0 to 2.
    marcosEtapa_[0] = marcos["Frame4"];
    marcosEtapa_[1] = marcos["Frame5"];
    marcosEtapa_[2] = marcos["Frame7"];

    auto opcion = [&](QButtonGroup* grupo, QWidget* marco, const QString& nombre, const QString& leyenda, int id, Pos p) {
        auto* b = new QRadioButton(leyenda, marco);
        b->setObjectName(nombre);
        b->setFont(negrita);
        coloca(b, p.x, p.y, p.ancho, p.alto);
        grupo->addButton(b, id);
        return b;
    };
    // "Enfriamiento" needs a little more than "Venteo"'s width; the frame has room.
    etapas_ = new QButtonGroup(this);
    etapas_->setObjectName(QStringLiteral("Option1"));
    opcion(etapas_, marcos["Frame1"], QStringLiteral("Option1_0"), QStringLiteral("Venteo"), 0, {240, 360, 1215, 375})
        ->setChecked(true);
    opcion(etapas_, marcos["Frame1"], QStringLiteral("Option1_1"), QStringLiteral("Coccion"), 1, {240, 720, 1395, 375});
    opcion(etapas_, marcos["Frame1"], QStringLiteral("Option1_2"), QStringLiteral("Enfriamiento"), 2, {240, 1080, 1395, 375});
    // idToggled fires both for the button turned off and for the one turned on; only the checked
    // one switches the stage.
    connect(etapas_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado) etapa(id);
    });
    // The first button was checked before this connect, so the signal never reached the handler
    // and the initial stage is set by hand.
    etapa(0);

    aspersores_ = new QButtonGroup(this);
    aspersores_->setObjectName(QStringLiteral("Option2"));
    opcion(aspersores_, marcos["Frame6"], QStringLiteral("Option2_0"), QStringLiteral("Abiertos"), 0, {120, 360, 1095, 375})
        ->setChecked(true);
    opcion(aspersores_, marcos["Frame6"], QStringLiteral("Option2_1"), QStringLiteral("Cerrados"), 1, {120, 720, 1095, 375});

    auto* corregir = new QPushButton(QStringLiteral("Corregir Presion"), marcos["Frame3"]);
    corregir->setObjectName(QStringLiteral("Command1"));
    corregir->setFont(fuenteSansSerif(8.25, true));
    coloca(corregir, 80, 1060, 1605, 315);
    connect(corregir, &QPushButton::clicked, this, &Form1::corregirClic);

    // Each row's widgets are children of its frame, so their positions are relative to that frame.
    // The label is skipped for the row that has none.
    for (const disposicion::Fila& f : disposicion::filas()) {
        QGroupBox* marco = marcos[f.marco];
        if (f.etiqueta) {
            auto* e = new QLabel(QString::fromLatin1(f.leyenda), marco);
            e->setObjectName(QString::fromLatin1(f.etiqueta));
            e->setFont(normal);
            e->setWordWrap(true);
            coloca(e, f.posEtiqueta.x, f.posEtiqueta.y, f.posEtiqueta.ancho, f.posEtiqueta.alto);
        }
        auto* c = new QLineEdit(marco);
        const char* nombreCaja = autoclave::nombre(f.control.caja);
        c->setObjectName(QString::fromLatin1(nombreCaja));
        c->setFont(normal);
        coloca(c, f.posCaja.x, f.posCaja.y, f.posCaja.ancho, f.posCaja.alto);
        cajas_[nombreCaja] = c;
        auto* l = new QComboBox(marco);
        const char* nombreLista = autoclave::nombre(f.control.lista);
        l->setObjectName(QString::fromLatin1(nombreLista));
        l->setFont(normal);
        coloca(l, f.posLista.x, f.posLista.y, f.posLista.ancho, f.posLista.alto);
        listas_[nombreLista] = l;
    }
    // Only the ambient inputs get their initial text here; the recorder box got its text when it
    // was created.
    for (autoclave::Entrada e : {autoclave::Entrada::TemperaturaAmbiente, autoclave::Entrada::PresionAmbiente})
        caja(e)->setText(QString::fromLatin1(autoclave::textoInicial(e)));

    // Result boxes show values only; the run writes the hidden ones.
    for (const autoclave::FichaResultado& f : autoclave::resultados()) {
        QLineEdit* c = caja(f.id);
        c->setText(QStringLiteral("0"));
        c->setEnabled(false);
        // Display only, but the figures are what the operator came for: keep them legible.
        QPalette p = c->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
        c->setPalette(p);
    }
    for (std::size_t k = 0; k < autoclave::kNumIntermedios; ++k) {
        auto* c = new QLineEdit(cliente);
        const char* nombre = autoclave::nombre(static_cast<autoclave::Intermedio>(k));
        c->setObjectName(QString::fromLatin1(nombre));
        // Hidden boxes lie along the bottom, 600 twips apart and alternately at y 8760 and 8880;
        // e.g. k = 3 sits at x 2040, y 8880. They are registered by name like the visible boxes.
        coloca(c, 240 + static_cast<int>(k) * 600, k % 2 ? 8880 : 8760, 495, 285);
        c->hide();
        cajas_[nombre] = c;
    }
    // Spare controls of the design that nothing uses.
    auto* texto2 = new QLineEdit(cliente);
    texto2->setObjectName(QStringLiteral("Text2"));
    texto2->hide();
    cajas_["Text2"] = texto2;
    auto* combo6 = new QComboBox(cliente);
    combo6->setObjectName(QStringLiteral("Combo6"));
    combo6->hide();
    listas_["Combo6"] = combo6;
    for (const char* nombre : {"Label2", "Label12"}) {
        auto* e = new QLabel(cliente);
        e->setObjectName(QString::fromLatin1(nombre));
        e->hide();
    }

    // Every list, the hidden spare included, only offers its entries: the operator picks a unit
    // but cannot type one.
    for (auto& [nombre, l] : listas_) l->setEditable(false);
    // Lists that the load sequence fills are skipped here, so their units are not added twice.
    const auto cargadas = autoclave::listasCargadas();
    for (const autoclave::FichaResultado& f : autoclave::resultados()) {
        QComboBox* l = lista(f.id);
        // A result's list carries its units from the start unless the load sequence fills it.
        if (std::find(cargadas.begin(), cargadas.end(), autoclave::Lista(f.id)) == cargadas.end())
            for (const std::string& e : autoclave::entradas(f.magnitud)) l->addItem(qs(e));
        // Picking a unit converts the value shown next to the list. The call runs under sinFallos
        // with this window as the parent.
        connect(l, &QComboBox::activated, this, [this, l] { sinFallos(io_, this, [&] { convierte(l); }); });
    }

    for (const autoclave::FichaEntrada& e : autoclave::entradas()) {
        QLineEdit* c = caja(e.id);
        // Only input boxes get the key filter and the validator. Typing goes through eventFilter;
        // a paste from the context menu or a drop goes through the validator.
        c->installEventFilter(this);
        c->setValidator(new SoloCaracteresDeValor(c));
    }

    // Notes in a warm colour on the white under the frames, shown only when they apply.
    auto nota = [&](const char* nombre, int x, int y, int ancho, int alto) {
        auto* l = new QLabel(cliente);
        l->setObjectName(QString::fromLatin1(nombre));
        // A little smaller than the labels: four lines fit the white between the frames.
        l->setFont(fuenteArial(7.5));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x9a, 0x34, 0x12));
        l->setPalette(p);
        coloca(l, x, y, ancho, alto);
        l->hide();
        return l;
    };
    notaEnfriamiento_ = nota("notaEnfriamiento", 7400, 8100, 3855, 900);
    // A no-break space ties each number to its °F, so a wrapped line never starts with the unit
    // alone.
    notaEnfriamiento_->setText(qs(autoclave::notaEnfriamiento()).replace(QStringLiteral(" °F"), QStringLiteral("\u00a0°F")));
    // The boiling warning starts empty and hidden, under the internal conditions frame.
    avisoEbullicion_ = nota("avisoEbullicion", 7440, 5070, 3735, 800);

    // The bar is a child of the client, not the window's own status bar. It fills the client's
    // bottom 255 twips: 9045 + 255 = 9300, the client's height.
    auto* barra = new BarraEstado(cliente);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    coloca(barra, 0, 9045, 11550, 255);
}

// Builds the File, View and Help menus. The items that report on a run start disabled. Each menu's
// aboutToShow is connected to a handler, so its items can be brought up to date every time it
// opens.
void Form1::construyeMenus() {
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("mnuarchivo"));
    archivo->menuAction()->setObjectName(QStringLiteral("mnuarchivo"));
    QAction* opciones = archivo->addAction(QStringLiteral("&Opciones"));
    opciones->setObjectName(QStringLiteral("mnuop"));
    guardar_ = archivo->addAction(QStringLiteral("&Guardar "));
    guardar_->setObjectName(QStringLiteral("mnuguardaritem"));
    exportarPdf_ = archivo->addAction(QStringLiteral("Exportar informe &PDF…"));
    exportarPdf_->setObjectName(QStringLiteral("mnuexportarpdf"));
    imprimir_ = archivo->addAction(QStringLiteral("&Imprimir…"));
    imprimir_->setObjectName(QStringLiteral("mnuimprimir"));
    // Ctrl+S and Ctrl+P, as everywhere on the desktop; enabled like the items after the first run.
    guardar_->setShortcut(QKeySequence::Save);
    imprimir_->setShortcut(QKeySequence::Print);
    for (QAction* a : {guardar_, exportarPdf_, imprimir_}) a->setEnabled(false);
    connect(exportarPdf_, &QAction::triggered, this, &Form1::exportarPdf);
    connect(imprimir_, &QAction::triggered, this, &Form1::imprimir);
    QAction* registro = archivo->addAction(QStringLiteral("Abrir &registro de temperaturas…"));
    registro->setObjectName(QStringLiteral("mnuregistro"));
    connect(registro, &QAction::triggered, this, &Form1::abreRegistro);
    QAction* salir = archivo->addAction(QStringLiteral("&Salir"));
    salir->setObjectName(QStringLiteral("mnusaliritem"));
    connect(archivo, &QMenu::aboutToShow, this, &Form1::abreArchivo);
    connect(opciones, &QAction::triggered, this, &Form1::muestraOpciones);
    connect(guardar_, &QAction::triggered, this, &Form1::guardarinforme);
    // Exit is handed to the Interaccion object rather than closing this window directly.
    connect(salir, &QAction::triggered, this, [this] { io_.salir(); });

    // Views of the last run beyond its boxes.
    ver_ = menuBar()->addMenu(QStringLiteral("&Ver"));
    ver_->setObjectName(QStringLiteral("mnuver"));
    ver_->menuAction()->setObjectName(QStringLiteral("mnuver"));
    graficaCiclo_ = ver_->addAction(QStringLiteral("&Gráfica del ciclo"));
    graficaCiclo_->setObjectName(QStringLiteral("mnugraficaciclo"));
    graficaCiclo_->setEnabled(false);
    connect(ver_, &QMenu::aboutToShow, this, &Form1::abreVer);
    connect(graficaCiclo_, &QAction::triggered, this, &Form1::muestraGraficaCiclo);
    QAction* estudio = ver_->addAction(QStringLiteral("&Estudio paramétrico"));
    estudio->setObjectName(QStringLiteral("mnuestudio"));
    connect(estudio, &QAction::triggered, this, &Form1::muestraEstudio);

    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("&Ayuda"));
    ayuda->setObjectName(QStringLiteral("mnuayuda"));
    ayuda->menuAction()->setObjectName(QStringLiteral("mnuayuda"));
    QAction* aa = ayuda->addAction(QStringLiteral("&Acerca del Autoclave"));
    aa->setObjectName(QStringLiteral("mnuAA"));
    QAction* ap = ayuda->addAction(QStringLiteral("&Acerca del Programa"));
    ap->setObjectName(QStringLiteral("mnuAP"));
    // Each help item keeps its own pointer, so the two help windows are separate and each is
    // reused when opened again.
    connect(aa, &QAction::triggered, this, [this] { muestraAyuda(aa_, true); });
    connect(ap, &QAction::triggered, this, [this] { muestraAyuda(ap_, false); });
}

// A failed state load returns false before anything else here runs. Otherwise the lists are filled
// before the initial selections pick indices in them, and the venting time is fixed before the
// initial zeros are written.
bool Form1::carga(const QString& dir) {
    // No parent window is given, since this runs before the main window is shown.
    if (!sinFallos(io_, nullptr, [&] { autoclave::cargaEstado(est_, dir.toStdString()); })) return false;
    io_.inicio();
    for (autoclave::Lista l : autoclave::listasCargadas())
        for (const std::string& e : autoclave::entradasLista(l)) lista(l)->addItem(qs(e));
    for (const auto& [l, i] : autoclave::seleccionesIniciales()) selecciona(l, i);
    autoclave::fijaTiempoVenteo(est_);
    for (autoclave::Resultado r : autoclave::cerosIniciales()) escribe(r, "0");
    return true;
}


// Shows only stage i's picture and frame. The cooling note also needs the state to lack cooling
// data.
void Form1::etapa(int i) {
    for (int k = 0; k < 3; ++k) {
        imagenes_[k]->setVisible(k == i);
        marcosEtapa_[k]->setVisible(k == i);
    }
    // The null check is needed because the constructor calls etapa(0) before the notes are
    // created.
    if (notaEnfriamiento_) notaEnfriamiento_->setVisible(i == 2 && autoclave::sinDatosEnfriamiento(est_));
}

void Form1::muestraOpciones() {
    sinFallos(io_, this, [this] {
        // The options window is created once. Its callback stores the chosen value in the state's
        // ros field; the study takes ros == 0 to mean correlations only.
        if (!op_) op_ = new Opciones([this](int16_t ros) { est_.ros = ros; });
        traeAlFrente(op_);
    });
}

// The study starts from the main window's ambient inputs and heat option as
// they are when it opens; it never writes back into this window.
void Form1::muestraEstudio() {
    // The parameters are read only when the study is first created. Later openings bring the same
    // window forward with the values it already has.
    if (!estudio_) {
        autoclave::ParametrosBarrido p;
        using autoclave::Entrada;
        p.textoAmbiente = texto(Entrada::TemperaturaAmbiente);
        // An index below zero, as for no selection, becomes the first unit.
        p.unidadAmbiente = std::max(0, indice(Entrada::TemperaturaAmbiente));
        p.textoPresion = texto(Entrada::PresionAmbiente);
        p.unidadPresion = std::max(0, indice(Entrada::PresionAmbiente));
        p.soloCorrelaciones = est_.ros == 0;
        p.ciclo = opcionesCiclo();
        estudio_ = new Estudio(io_, p);
    }
    traeAlFrente(estudio_);
}

// The flag picks both the kind of window and its text: the state's first content for the
// autoclave, the second content's saved text for the program.
void Form1::muestraAyuda(QPointer<Ayuda>& ventana, bool autoclave) {
    sinFallos(io_, this, [&] {
        if (!ventana) ventana = new Ayuda(autoclave ? Ayuda::Tipo::Autoclave : Ayuda::Tipo::Programa);
        ventana->muestra(autoclave ? qs(est_.sContenido) : qs(est_.sContenido2.textoGuardado()));
    });
}

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        // The cast holds because only KeyPress events get this far.
        switch (filtraTecla(*static_cast<QKeyEvent*>(evento))) {
            case AccionTecla::Pasa:
                break;
            case AccionTecla::Descarta:
                return true;
            case AccionTecla::DescartaConPitido:
                io_.pitido();
                return true;
            // The clipboard text keeps only value characters, with a beep if any were dropped;
            // e.g. "1 5a" inserts "15" and beeps. Returning true stops the box's own paste, which
            // would insert the raw text.
            case AccionTecla::PegaFiltrado: {
                auto* caja = qobject_cast<QLineEdit*>(objeto);
                const QString pegado = QGuiApplication::clipboard()->text();
                QString valido;
                for (QChar c : pegado)
                    if (caracterDeValor(c)) valido += c;
                if (valido.size() != pegado.size()) io_.pitido();
                // insert replaces any selection and puts the text at the cursor; an empty result
                // inserts nothing.
                if (caja && !valido.isEmpty()) caja->insert(valido);
                return true;
            }
        }
    }
    // Keys that pass, and every other event, go on to the base handler and then to the box.
    return QMainWindow::eventFilter(objeto, evento);
}
