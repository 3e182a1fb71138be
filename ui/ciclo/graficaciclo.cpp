/*
 * Plots a finished autoclave run's cycle against time and exports it as a picture or as points.
 * muestraCorrida stores the run's state, its sprinkler flag and an optional steam table. redibuja
 * then recomputes the cycle from that stored run with the process time, Tref and z, and fills the
 * two GraficaEtapas charts, the stage table and the product panel. Every later change of an input,
 * of the unit or of the product panel calls redibuja again on the same stored run. The export
 * buttons start disabled, are enabled only by a successful redraw and are disabled again when the
 * computation fails.
 */
#include "ui/ciclo/graficaciclo.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QBuffer>
#include <QSignalBlocker>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QTimer>
#include <QGraphicsLayout>
#include <QChart>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "documento/colores.h"
#include "hoja/xlsx.h"
#include "model/ciclo/csvciclo.h"
#include "model/ciclo/hojaciclo.h"
#include "model/ciclo/trazo.h"
#include "data/error.h"
#include "model/producto/csvproducto.h"
#include "model/simulacion/avisos.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/ciclo/graficaetapas.h"
#include "ui/comun/interaccion.h"
#include "ui/comun/tablaetapas.h"
#include "ui/producto/panelproducto.h"

using autoclave::EtapaCiclo;
using autoclave::UnidadesCiclo;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

const QColor &kTemperatura = documento::kColorTemperatura, &kPresion = documento::kColorPresion,
             &kF0 = documento::kColorF0, &kNivel = documento::kColorNivel;

// Builds a spin box with one decimal whose accessible name also serves as its tooltip;
// muestraTrefYZ later rewrites the range, suffix and name of the Tref and z boxes.
QDoubleSpinBox* numero(double min, double max, double valor, const QString& sufijo, const QString& accesible) {
    auto* s = new QDoubleSpinBox;
    s->setRange(min, max);
    s->setDecimals(1);
    s->setValue(valor);
    s->setSuffix(sufijo);
    s->setAccessibleName(accesible);
    s->setToolTip(accesible);
    return s;
}

}  // namespace

// The Tref and z boxes start at 250 and 18, the same values as the trefF_ and zF_ initialisers.
// setValue runs before the connections exist, so those fields are not set from the boxes here, and
// the two pairs of defaults must change together.
GraficaCiclo::GraficaCiclo(Interaccion& io) : io_(io) {
    setObjectName(QStringLiteral("GraficaCiclo"));
    setWindowTitle(QStringLiteral("Gráfica del ciclo"));
    // Closing this window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    tiempo_ = numero(0, autoclave::kTiempoProcesoMax, 20, QStringLiteral(" min"), QStringLiteral("Tiempo de proceso en minutos"));
    tiempo_->setObjectName(QStringLiteral("tiempoProceso"));
    tref_ = numero(autoclave::kTrefMin, autoclave::kTrefMax, 250, QStringLiteral(" °F"),
                   QStringLiteral("Temperatura de referencia Tref en grados Fahrenheit"));
    tref_->setObjectName(QStringLiteral("tref"));
    z_ = numero(autoclave::kZMin, autoclave::kZMax, 18, QStringLiteral(" °F"), QStringLiteral("Valor z en grados Fahrenheit"));
    z_->setObjectName(QStringLiteral("z"));
    unidades_ = new QComboBox;
    unidades_->setObjectName(QStringLiteral("unidades"));
    unidades_->addItems({QStringLiteral("°F y psia"), QStringLiteral("°C y kPa")});
    // Qt's Linux bridge names a drop-down list by its selected entry; the
    // list's own name then travels as the description.
    unidades_->setAccessibleName(QStringLiteral("Unidades de la gráfica"));
    unidades_->setAccessibleDescription(unidades_->accessibleName());

    auto etiqueta = [](const QString& texto, QWidget* de) {
        auto* l = new QLabel(texto);
        l->setBuddy(de);
        return l;
    };
    // Buttons start disabled until a cycle is drawn; the minimum width measures the text without
    // the '&' mnemonic marker and adds 24 pixels of padding.
    auto boton = [this](const QString& texto, const char* nombre) {
        auto* b = new QPushButton(texto);
        b->setObjectName(QLatin1String(nombre));
        b->setEnabled(false);
        QString visible = texto;
        visible.remove(QLatin1Char('&'));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(visible) + 24);
        return b;
    };
    QPushButton* png = boton(QStringLiteral("Exportar &PNG…"), "exportaPng");
    QPushButton* svg = boton(QStringLiteral("Exportar &SVG…"), "exportaSvg");
    QPushButton* csv = boton(QStringLiteral("Exportar &CSV…"), "exportaCsv");
    QPushButton* xlsx = boton(QStringLiteral("Exportar E&xcel (.xlsx)…"), "exportaXlsx");

    auto* entradas = new QHBoxLayout;
    entradas->addWidget(etiqueta(QStringLiteral("&Tiempo de proceso:"), tiempo_));
    entradas->addWidget(tiempo_);
    entradas->addSpacing(12);
    entradas->addWidget(etiqueta(QStringLiteral("T&ref:"), tref_));
    entradas->addWidget(tref_);
    entradas->addSpacing(12);
    entradas->addWidget(etiqueta(QStringLiteral("&z:"), z_));
    entradas->addWidget(z_);
    entradas->addSpacing(12);
    entradas->addWidget(etiqueta(QStringLiteral("&Unidades:"), unidades_));
    entradas->addWidget(unidades_);
    entradas->addStretch(1);
    // The exports in a row of their own, so the window fits a small screen.
    auto* exportaciones = new QHBoxLayout;
    exportaciones->addStretch(1);
    exportaciones->addWidget(png);
    exportaciones->addWidget(svg);
    exportaciones->addWidget(csv);
    exportaciones->addWidget(xlsx);

    estados_ = new GraficaEtapas;
    estados_->setObjectName(QStringLiteral("graficaEstados"));
    estados_->setAccessibleName(QStringLiteral("Temperatura y presión absoluta del autoclave en el tiempo"));
    estados_->chart()->setTitle(QStringLiteral("Temperatura y presión"));
    letalidad_ = new GraficaEtapas;
    letalidad_->setObjectName(QStringLiteral("graficaLetalidad"));
    letalidad_->setAccessibleName(QStringLiteral("F0 acumulado y nivel de agua en el tiempo"));
    letalidad_->chart()->setTitle(QStringLiteral("Letalidad acumulada y nivel de agua"));
    // The third argument draws the line dashed and the fourth puts it on the right axis:
    // temperature and F0 are on the left axes, pressure and level on the right.
    Series& s = series_;
    s.temperaturaEsquema = estados_->agregaSerie(
        QStringLiteral("Temperatura (esquemática)"), kTemperatura, true, false);
    s.temperatura = estados_->agregaSerie(QStringLiteral("Temperatura"), kTemperatura, false, false);
    s.presionEsquema = estados_->agregaSerie(
        QStringLiteral("Presión (esquemática)"), kPresion, true, true);
    s.presion = estados_->agregaSerie(QStringLiteral("Presión absoluta"), kPresion, false, true);
    // The two dashed lines share one entry: five names do not fit the chart's
    // width once a product adds its line.
    estados_->leyendaDiscontinuas(QStringLiteral("Tramos esquemáticos"));
    s.f0 = letalidad_->agregaSerie(QStringLiteral("F0 acumulado"), kF0, false, false);
    s.nivel = letalidad_->agregaSerie(QStringLiteral("Nivel de agua (enfriamiento)"), kNivel, false, true);
    letalidad_->tituloEjes(QStringLiteral("F0 (min)"), QStringLiteral("Nivel (cm)"));

    // Below these sizes the axis titles and stage names would be clipped.
    estados_->setMinimumSize(380, 300);
    letalidad_->setMinimumSize(380, 240);
    // The filter sees each chart's resize, so the time axes can be realigned after the chart's
    // layout changes.
    for (GraficaEtapas* g : {estados_, letalidad_}) g->installEventFilter(this);

    graficas_ = new QWidget;
    graficas_->setObjectName(QStringLiteral("graficas"));
    auto* columna = new QVBoxLayout(graficas_);
    columna->setContentsMargins(0, 0, 0, 0);
    // The temperature and pressure chart gets three parts of the height for every two parts given
    // to the F0 chart.
    columna->addWidget(estados_, 3);
    columna->addWidget(letalidad_, 2);

    // Five rows: redibuja writes one row per stage from the cycle and writes row 4 as the total.
    tabla_ = tablaEtapas(5, {QStringLiteral("Etapa"), QStringLiteral("Inicio"), QStringLiteral("Fin"), QStringLiteral("F0")},
                         QStringLiteral("tablaF0"), QStringLiteral("F0 por etapa"));

    auto* nota = new QLabel(QStringLiteral(
        "F0 es la letalidad de la atmósfera del autoclave: una cota superior de la que recibe el punto de "
        "calentamiento más lento de los envases, que se calienta después y más despacio.\n\n"
        "Las líneas discontinuas (esquemáticas) del venteo y la estabilización son rectas entre sus extremos, "
        "no un modelo del calentamiento; su F0 es el de esas rectas."));
    nota->setObjectName(QStringLiteral("nota"));
    nota->setWordWrap(true);
    sinDatos_ = new QLabel(QStringLiteral(
        "Sin datos de enfriamiento: las curvas de enfriamiento sólo cubren temperaturas del registrador de "
        "218 a 258 °F, así que el enfriamiento no tiene temperatura, presión ni nivel y el F0 total queda sin valor."));
    sinDatos_->setObjectName(QStringLiteral("sinDatos"));
    sinDatos_->setWordWrap(true);
    sinDatos_->hide();
    ebullicion_ = new QLabel;
    ebullicion_->setObjectName(QStringLiteral("avisoEbullicion"));
    ebullicion_->setWordWrap(true);
    ebullicion_->hide();

    auto* lado = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Tiempos y F0 por etapa, en minutos, con el Tref y la z de arriba:"));
    titulo->setWordWrap(true);
    lado->addWidget(titulo);
    lado->addWidget(tabla_);
    lado->addWidget(nota);
    lado->addWidget(ebullicion_);
    lado->addWidget(sinDatos_);
    lado->addStretch(1);
    auto* ladoW = new QWidget;
    ladoW->setLayout(lado);
    ladoW->setFixedWidth(300);

    // The product panel receives both charts so it can draw its own lines on the same axes.
    producto_ = new PanelProducto(io_, estados_, letalidad_);
    producto_->setObjectName(QStringLiteral("panelProducto"));
    producto_->setFixedWidth(300);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(graficas_, 1);
    // The stage table and the product in one column that scrolls, so the
    // window fits a small screen.
    auto* lateral = new QWidget;
    auto* pila = new QVBoxLayout(lateral);
    pila->setContentsMargins(0, 0, 0, 0);
    pila->addWidget(ladoW);
    pila->addWidget(producto_);
    pila->addStretch(1);
    auto* desplazable = new QScrollArea;
    desplazable->setObjectName(QStringLiteral("columnaLateral"));
    desplazable->setWidget(lateral);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    // Tab goes into the column's controls, not to the scrolling area itself.
    desplazable->setFocusPolicy(Qt::NoFocus);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 300 pixels for the column, plus the vertical scroll bar's width, plus 4 pixels, so a visible
    // scroll bar does not cover the 300-pixel column.
    desplazable->setFixedWidth(300 + desplazable->verticalScrollBar()->sizeHint().width() + 4);
    cuerpo->addWidget(desplazable);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(entradas);
    todo->addLayout(exportaciones);
    todo->addLayout(cuerpo, 1);
    resize(1320, 760);
    // Sets the warning colour once at start; changeEvent repeats it whenever the palette changes.
    colorAviso();

    connect(tiempo_, &QDoubleSpinBox::valueChanged, this, &GraficaCiclo::redibuja);
    // What the operator types is taken in the unit shown; the computation keeps °F.
    connect(tref_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        // The stored value is always in °F. For example, 121.1 °C becomes 121.1 × 1.8 + 32 =
        // 249.98 °F.
        trefF_ = unidades() == UnidadesCiclo::Internacionales ? float(v * 1.8 + 32) : float(v);
        redibuja();
    });
    connect(z_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        // z is a temperature difference, so it is scaled without the 32 offset: 10 °C becomes 18
        // °F.
        zF_ = unidades() == UnidadesCiclo::Internacionales ? float(v * 1.8) : float(v);
        redibuja();
    });
    // The unit change rewrites the boxes with their signals blocked, so trefF_ and zF_ are not
    // derived again from values rounded to one decimal.
    connect(unidades_, &QComboBox::currentIndexChanged, this, [this] {
        muestraTrefYZ();
        redibuja();
    });
    connect(producto_, &PanelProducto::cambiado, this, &GraficaCiclo::redibuja);
    // Setting the time emits valueChanged, which in turn redraws through the first connection.
    connect(producto_, &PanelProducto::fijaTiempo, tiempo_, &QDoubleSpinBox::setValue);
    connect(png, &QPushButton::clicked, this, [this] {
        exporta(QStringLiteral("Exportar la gráfica como PNG"), QStringLiteral("Imagen PNG (*.png)"),
                QStringLiteral("png"), &GraficaCiclo::exportaPng);
    });
    connect(svg, &QPushButton::clicked, this, [this] {
        exporta(QStringLiteral("Exportar la gráfica como SVG"), QStringLiteral("Imagen SVG (*.svg)"),
                QStringLiteral("svg"), &GraficaCiclo::exportaSvg);
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        exporta(QStringLiteral("Exportar los puntos como CSV"), QStringLiteral("Valores separados por comas (*.csv)"),
                QStringLiteral("csv"), &GraficaCiclo::exportaCsv);
    });
    connect(xlsx, &QPushButton::clicked, this, [this] {
        exporta(QStringLiteral("Exportar los puntos como libro de Excel"), QStringLiteral("Libro de Excel (*.xlsx)"),
                QStringLiteral("xlsx"), &GraficaCiclo::exportaXlsx);
    });
}

// The window follows the desktop's colours; the warning stays a warm colour
// that reads on a light or a dark window.
void GraficaCiclo::colorAviso() {
    // A window colour with lightness below 128 counts as a dark theme.
    const bool oscura = palette().color(QPalette::Window).lightness() < 128;
    for (QLabel* aviso : {sinDatos_, ebullicion_}) {
        QPalette p = aviso->palette();
        p.setColor(QPalette::WindowText, oscura ? QColor(0xfd, 0xba, 0x74) : QColor(0x9a, 0x34, 0x12));
        aviso->setPalette(p);
    }
}

bool GraficaCiclo::eventFilter(QObject* objeto, QEvent* evento) {
    // After a chart has taken its new size, the time axes are lined up again.
    if (evento->type() == QEvent::Resize) QTimer::singleShot(0, this, &GraficaCiclo::alineaTiempo);
    return QWidget::eventFilter(objeto, evento);
}

// Both charts share one time axis: their plot areas start and end at the same
// x. Each chart lays itself out with its own axes; the one whose axis labels
// are narrower gets that much more margin.
void GraficaCiclo::alineaTiempo() {
    GraficaEtapas* g[] = {estados_, letalidad_};
    QRectF area[2];
    for (int i = 0; i < 2; ++i) {
        QChart* c = g[i]->chart();
        // Resetting to the base 4-pixel margins first measures each plot area without the earlier
        // alignment offsets. Without this reset, the offsets would add up on every call.
        c->setMargins(QMargins(4, 4, 4, 4));
        if (c->layout()) c->layout()->activate();
        area[i] = c->plotArea();
    }
    // A chart that has not been laid out yet has an empty plot area, and there is nothing to
    // match.
    if (area[0].isEmpty() || area[1].isEmpty()) return;
    const double izquierda = std::max(area[0].left(), area[1].left());
    const double derecha = std::min(area[0].right(), area[1].right());
    for (int i = 0; i < 2; ++i) {
        QChart* c = g[i]->chart();
        // For example, if the plot areas' left edges are at 60 and 45, izquierda is 60 and the
        // second chart's left margin becomes 4 + 15 = 19. If the right edges are at 900 and 920,
        // derecha is 900 and the second chart's right margin becomes 4 + 20 = 24.
        c->setMargins(QMargins(4 + int(std::lround(izquierda - area[i].left())), 4,
                               4 + int(std::lround(area[i].right() - derecha)), 4));
        if (c->layout()) c->layout()->activate();
    }
}

void GraficaCiclo::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::ApplicationPaletteChange) colorAviso();
}

autoclave::OpcionesCiclo GraficaCiclo::opciones() const {
    // Tref and z come from the stored °F fields, not from the boxes, so the computation does not
    // depend on the unit shown.
    return {float(tiempo_->value()), trefF_, zF_};
}

// Tref and z in the unit of the chart: a change of unit converts what is
// shown and leaves the values computed with as they were.
void GraficaCiclo::muestraTrefYZ() {
    const bool celsius = unidades() == UnidadesCiclo::Internacionales;
    const QString sufijo = celsius ? QStringLiteral(" °C") : QStringLiteral(" °F");
    // temperatura converts an absolute temperature and diferencia converts a difference. For
    // example, 250 °F shows as 121.1 °C and z = 18 °F shows as 10 °C.
    auto temperatura = [celsius](double f) { return celsius ? (f - 32) / 1.8 : f; };
    auto diferencia = [celsius](double f) { return celsius ? f / 1.8 : f; };
    // Without the blockers, the setValue calls below would fire the lambdas and overwrite trefF_
    // and zF_ with the converted, rounded values.
    const QSignalBlocker a(tref_), b(z_);
    // The range is set before the value, so setValue is clamped to the new unit's limits and not
    // to the old ones.
    tref_->setRange(temperatura(autoclave::kTrefMin), temperatura(autoclave::kTrefMax));
    tref_->setSuffix(sufijo);
    tref_->setValue(temperatura(trefF_));
    tref_->setAccessibleName(celsius ? QStringLiteral("Temperatura de referencia Tref en grados Celsius")
                                     : QStringLiteral("Temperatura de referencia Tref en grados Fahrenheit"));
    z_->setRange(diferencia(autoclave::kZMin), diferencia(autoclave::kZMax));
    z_->setSuffix(sufijo);
    z_->setValue(diferencia(zF_));
    z_->setAccessibleName(celsius ? QStringLiteral("Valor z en grados Celsius")
                                  : QStringLiteral("Valor z en grados Fahrenheit"));
    for (QDoubleSpinBox* e : {tref_, z_}) e->setToolTip(e->accessibleName());
}

UnidadesCiclo GraficaCiclo::unidades() const {
    // Index 1 is the "°C y kPa" entry; every other index means °F and psia.
    return unidades_->currentIndex() == 1 ? UnidadesCiclo::Internacionales : UnidadesCiclo::Inglesas;
}

void GraficaCiclo::muestraCorrida(const autoclave::EstadoSim& est, bool abiertos,
                                  std::shared_ptr<const autoclave::Tabla> vapor) {
    est_ = est;
    abiertos_ = abiertos;
    vapor_ = std::move(vapor);
    std::optional<std::string> aviso;
    // If the warning computation fails inside sinFallos, aviso stays empty and the label is
    // hidden.
    sinFallos(io_, this, [&] { aviso = autoclave::avisoEbullicion(est); });
    ebullicion_->setText(aviso ? qs(*aviso) : QString());
    ebullicion_->setVisible(aviso.has_value());
    redibuja();
}

void GraficaCiclo::redibuja() {
    // Before the first run there is nothing to compute, so the charts keep their current state.
    if (!est_) return;
    const Series& s = series_;
    if (!sinFallos(io_, this, [this] {
            // With a steam table stored from the run, that table is used; otherwise the overload
            // without it is called.
            ciclo_ = vapor_ ? autoclave::calculaCiclo(*est_, abiertos_, opciones(), *vapor_)
                            : autoclave::calculaCiclo(*est_, abiertos_, opciones());
        })) {
        // Nothing of a cycle that could not be computed stays on show.
        ciclo_.reset();
        for (QLineSeries* l : {s.temperaturaEsquema, s.temperatura, s.presionEsquema, s.presion, s.f0, s.nivel})
            l->clear();
        producto_->limpia();
        // Disables every button in the window, including those inside the product panel.
        for (auto* b : findChildren<QPushButton*>()) b->setEnabled(false);
        return;
    }
    const autoclave::Ciclo& c = *ciclo_;
    const UnidadesCiclo u = unidades();

    std::vector<autoclave::PuntoTrazo> tEsq, t, pEsq, p, f0, nivel;
    for (const autoclave::PuntoCiclo& punto : c.puntos) {
        // Times are in seconds and are plotted in minutes; for example, 1500 s is plotted at x =
        // 25.
        const double x = punto.t / 60.0;
        // The point's stage decides whether it goes to the dashed or the solid series. A value the
        // point lacks is simply left out of its series.
        const bool esquema = c.tramos[static_cast<size_t>(punto.etapa)].esquematica;
        if (punto.temperatura) (esquema ? tEsq : t).push_back({x, autoclave::temperaturaEn(*punto.temperatura, u)});
        if (punto.presion) (esquema ? pEsq : p).push_back({x, autoclave::presionEn(*punto.presion, u)});
        if (punto.f0) f0.push_back({x, *punto.f0});
        if (punto.nivel) nivel.push_back({x, *punto.nivel});
    }
    // traza simplifies each line with a tolerance of one ten-thousandth of its vertical span
    // before the line is drawn.
    s.temperaturaEsquema->replace(traza(tEsq));
    s.temperatura->replace(traza(t));
    s.presionEsquema->replace(traza(pEsq));
    s.presion->replace(traza(p));
    s.f0->replace(traza(f0));
    s.nivel->replace(traza(nivel));
    producto_->muestra(c, u);

    estados_->tituloEjes(QStringLiteral("Temperatura (%1)").arg(qs(autoclave::simboloTemperatura(u))),
                         QStringLiteral("Presión absoluta (%1)").arg(qs(autoclave::simboloPresion(u))));
    for (GraficaEtapas* g : {estados_, letalidad_}) {
        // etapas sets the stage limits that ajustaEjes then uses to place the coloured bands, so
        // etapas has to run first.
        g->etapas(c.tramos);
        g->ajustaEjes();
    }

    auto celda = [this](int fila, int col, const QString& texto) { celdaEtapa(tabla_, fila, col, texto); };
    for (size_t i = 0; i < c.tramos.size(); ++i) {
        const autoclave::TramoCiclo& tr = c.tramos[i];
        const int fila = int(i);
        celda(fila, 0, qs(autoclave::nombreEtapaLegible(tr.etapa)));
        // Start and end are shown in minutes with two decimals; 1500 s appears as 25.00.
        celda(fila, 1, QString::number(tr.inicio / 60.0, 'f', 2));
        celda(fila, 2, QString::number(tr.fin / 60.0, 'f', 2));
        celda(fila, 3, f0Texto(tr.f0));
    }
    celda(4, 0, QStringLiteral("Total"));
    celda(4, 1, QString());
    // The total's end is the last stage's end, which requires the cycle to have at least one
    // stage.
    celda(4, 2, QString::number(c.tramos.back().fin / 60.0, 'f', 2));
    celda(4, 3, f0Texto(c.f0));
    sinDatos_->setVisible(!c.enfriamientoConDatos);
    // New axis titles and ranges can change the width of the labels, so the plot areas are aligned
    // again.
    alineaTiempo();
    for (auto* b : findChildren<QPushButton*>())
        if (b->parent() != producto_ && !producto_->isAncestorOf(b)) b->setEnabled(true);
    // Counts only successful redraws; a failed computation returns before this line.
    ++dibujos_;
}

void GraficaCiclo::exporta(const QString& titulo, const QString& filtro, const QString& extension,
                           bool (GraficaCiclo::*escribe)(const QString&)) {
    // The proposed file is ciclo.<extension> in the user's home folder.
    const QString propuesto = QDir::home().filePath(QStringLiteral("ciclo.") + extension);
    const std::optional<QString> ruta = io_.archivoGuardar(this, titulo, propuesto, filtro, extension);
    // A cancelled dialog or an empty path writes nothing.
    if (!ruta || ruta->isEmpty()) return;
    // sinFallos handles errors raised by the writer, such as ErrorEjecucion; the writer's boolean
    // result is not used here.
    sinFallos(io_, this, [&] { (this->*escribe)(*ruta); });
}

// The run's conditions under the exported picture.
QString GraficaCiclo::pieDeFoto() const {
    // There is no caption before the first run, and exportaPng then adds no room below the charts.
    if (!est_) return {};
    const bool celsius = unidades() == UnidadesCiclo::Internacionales;
    const auto grados = [celsius](double f) {
        return celsius ? QStringLiteral("%1 °C").arg((f - 32) / 1.8, 0, 'f', 1) : QStringLiteral("%1 °F").arg(f, 0, 'f', 1);
    };
    const auto diferencia = [celsius](double f) {
        return celsius ? QStringLiteral("%1 °C").arg(f / 1.8, 0, 'f', 1) : QStringLiteral("%1 °F").arg(f, 0, 'f', 1);
    };
    // Each two-string arg call fills two placeholders at once: the first fills %1 and %2, the
    // numeric ones fill %3, %4 and %6, and the last fills %7 and %8.
    return QStringLiteral("Quelvaro · registrador %1, ambiente %2, presión barométrica %3 mmHg (corregida %4 mmHg), "
                          "aspersores %5 · tiempo de proceso %6 min, Tref %7, z %8")
        .arg(grados(est_->temp), grados(est_->tempamb))
        .arg(double(est_->pamb), 0, 'f', 1)
        .arg(double(est_->prescorr), 0, 'f', 2)
        .arg(abiertos_ ? QStringLiteral("abiertos") : QStringLiteral("cerrados"))
        .arg(tiempo_->value(), 0, 'f', 1)
        .arg(grados(trefF_), diferencia(zF_));
}

// At print resolution: at least 2400 pixels wide whatever the window's size,
// drawn from the charts' vectors, with the run's conditions as a caption.
bool GraficaCiclo::exportaPng(const QString& ruta) {
    const QSize tam = graficas_->size();
    // The scale is at least 2 and is enough to reach 2400 pixels of width. Charts 1000 wide give
    // 2.4 and an image 2400 wide; charts 1600 wide give 2, so 3200. max(1, …) keeps a zero width
    // from dividing by zero.
    const double escala = std::max(2.0, 2400.0 / std::max(1, tam.width()));
    const QString pie = pieDeFoto();
    const QFontMetrics medida(font());
    // The caption wraps 16 pixels narrower than the charts, leaving 8 pixels on each side; 1000 is
    // only the limit on the height measured.
    const QRect cajaPie = medida.boundingRect(QRect(0, 0, tam.width() - 16, 1000), Qt::TextWordWrap, pie);
    const int altoPie = pie.isEmpty() ? 0 : cajaPie.height() + 12;
    // The pixel size is multiplied by the scale, and the device pixel ratio lets all painting
    // below use the widget's own logical coordinates.
    QImage imagen(QSize(tam.width(), tam.height() + altoPie) * escala, QImage::Format_ARGB32);
    imagen.setDevicePixelRatio(escala);
    // The white fill supplies the background, because the render call below draws the children
    // without the window's background.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    graficas_->render(&pintor, QPoint(), QRegion(), QWidget::DrawChildren);
    pintor.setPen(Qt::black);
    pintor.setFont(font());
    pintor.drawText(QRect(8, tam.height() + 6, tam.width() - 16, altoPie), Qt::TextWordWrap, pie);
    pintor.end();
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a failed encoding raises an error before anything is
    // written to the path.
    if (!imagen.save(&memoria, "PNG"))
        throw autoclave::ErrorEjecucion("No se pudo convertir la gráfica en una imagen PNG");
    return guardaArchivo(io_, this, ruta, bytes.toStdString(), "la gráfica");
}

bool GraficaCiclo::exportaSvg(const QString& ruta) {
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&memoria);
    // Size and view box both use the widget's logical pixels, so the drawing keeps its proportions
    // at any display size.
    svg.setSize(graficas_->size());
    svg.setViewBox(QRect(QPoint(0, 0), graficas_->size()));
    svg.setTitle(windowTitle());
    svg.setDescription(QStringLiteral("Temperatura, presión, nivel y F0 del ciclo del autoclave"));
    QPainter pintor;
    // If painting cannot start or finish on the generator, bien becomes false and the error is
    // raised instead of saving an incomplete file.
    bool bien = pintor.begin(&svg);
    if (bien) {
        graficas_->render(&pintor);
        bien = pintor.end();
    }
    if (!bien) throw autoclave::ErrorEjecucion("No se pudo dibujar la gráfica en SVG");
    return guardaArchivo(io_, this, ruta, bytes.toStdString(), "la gráfica");
}

bool GraficaCiclo::exportaCsv(const QString& ruta) {
    // Without a computed cycle there are no points, so nothing is written.
    if (!ciclo_) return false;
    const auto& producto = producto_->resultado();
    // When the product panel holds a result, the product's columns go into the same CSV as the
    // cycle.
    const std::string texto = producto ? autoclave::csvCicloConProducto(*ciclo_, *producto, unidades())
                                       : autoclave::csvCiclo(*ciclo_, unidades());
    return guardaArchivo(io_, this, ruta, texto, "los puntos del ciclo");
}

bool GraficaCiclo::exportaXlsx(const QString& ruta) {
    if (!ciclo_) return false;
    // The workbook has a single sheet holding the cycle's points in the unit currently shown.
    return guardaArchivo(io_, this, ruta, autoclave::libroXlsx({autoclave::hojaCiclo(*ciclo_, unidades())}),
                         "el libro .xlsx del ciclo");
}
