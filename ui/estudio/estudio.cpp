/*
 * A parametric-study window: it reads a recorder temperature range, the conditions and a cycle,
 * and Calcular runs autoclave::barrido on a worker thread. The worker stores its progress in two
 * counters that a 100 ms timer copies to the bar. It hands its Resultado back through a queued
 * call to termina, which runs on the interface thread, joins the worker, loads the rows into
 * ModeloBarrido and redraws the chart of the chosen column against temperature, one line per
 * sprinkler state. Cancelling only raises a flag that the sweep reads; the rows done so far are
 * kept. Exports write the model's rows as CSV or xlsx through guardaArchivo.
 */
#include "ui/estudio/estudio.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "data/numeros.h"
#include "hoja/xlsx.h"
#include "model/estudio/barrido_hoja.h"
#include "model/catalogo/controles.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/comun/interaccion.h"
#include "ui/estudio/modelobarrido.h"

using autoclave::AspersoresBarrido;
using autoclave::DialectoCsv;
using autoclave::FilaBarrido;
using autoclave::ParametrosBarrido;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The save dialog shows the filter that matches the format chosen in formato_.
const QString kFiltroComa = QStringLiteral("CSV con comas y punto decimal (*.csv)");
const QString kFiltroPuntoYComa = QStringLiteral("CSV con punto y coma y coma decimal, hojas de cálculo en español (*.csv)");

// The object name lets code find the box by name; the accessible name is what screen readers
// announce.
QLineEdit* campo(QWidget* padre, const char* nombre, const QString& accesible, const QString& texto) {
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setAccessibleName(accesible);
    return c;
}

QComboBox* lista(QWidget* padre, const char* nombre, const QString& accesible, const QStringList& entradas, int indice) {
    auto* l = new QComboBox(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    // Qt's Linux bridge names a drop-down list by its selected entry; the
    // list's own name then travels as the description.
    l->setAccessibleName(accesible);
    l->setAccessibleDescription(accesible);
    l->addItems(entradas);
    l->setCurrentIndex(indice);
    return l;
}

// The catalogue's unit names in its order, so a combo's index is the same number stored in
// ParametrosBarrido's unit fields, both when reading and when setting it.
QStringList entradas(autoclave::Entrada e) {
    QStringList r;
    for (const std::string& u : autoclave::entradasLista(e)) r << qs(u);
    return r;
}

// A caption with an access key for `companero`. The width a label reports
// for such a text can fall a pixel or two short of what it draws.
QLabel* etiqueta(const QString& texto, QWidget* companero) {
    // Created on the companion's parent, so it lives in the same group box or window.
    auto* e = new QLabel(texto, companero->parentWidget());
    e->setBuddy(companero);
    QString visible = texto;
    // The & only marks the access key and is not drawn, so "&Desde (°F)" is measured as "Desde
    // (°F)"; the 4 pixels cover the shortfall.
    visible.remove(QLatin1Char('&'));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(visible) + 4);
    return e;
}

// A temperature box's text, with the program's own number reading.
double numero(const QLineEdit* c, const char* que) { return autoclave::leeDouble(c->text().toStdString(), que); }

// More points than a chart can show apart are thinned evenly, keeping the last.
constexpr std::size_t kPuntosGrafica = 4000;

}  // namespace

// The controls are built before the timer is connected, so progreso_ exists whenever the handler
// runs.
Estudio::Estudio(Interaccion& io, const ParametrosBarrido& inicial) : io_(io) {
    setObjectName(QStringLiteral("estudio"));
    setWindowTitle(QStringLiteral("Estudio paramétrico"));
    setAttribute(Qt::WA_DeleteOnClose);
    construye(inicial);
    reloj_.setInterval(100);
    connect(&reloj_, &QTimer::timeout, this, [this] {
        // The counts are size_t, so the total is clamped to int. Until the sweep reports one,
        // total_ is 0, and a 0..0 bar shows Qt's busy indicator.
        progreso_->setMaximum(static_cast<int>(std::min<std::size_t>(total_, std::numeric_limits<int>::max())));
        progreso_->setValue(static_cast<int>(hechas_.load()));
    });
    resize(tamanoInicial());
}

QSize Estudio::tamanoInicial() { return {1250, 740}; }

// Raises the cancel flag and waits for a running sweep, so the worker never writes to members
// after they are gone.
Estudio::~Estudio() {
    cancelado_ = true;
    if (hilo_.joinable()) hilo_.join();
}

void Estudio::construye(const ParametrosBarrido& p) {
    auto* entradas1 = new QGroupBox(QStringLiteral("Temperatura del registrador"), this);
    auto* forma1 = new QFormLayout(entradas1);
    desde_ = campo(entradas1, "desde", QStringLiteral("Temperatura del registrador desde, en grados Fahrenheit"), qs(autoclave::textoTemperatura(p.desde)));
    hasta_ = campo(entradas1, "hasta", QStringLiteral("Temperatura del registrador hasta, en grados Fahrenheit"), qs(autoclave::textoTemperatura(p.hasta)));
    paso_ = campo(entradas1, "paso", QStringLiteral("Paso de la temperatura del registrador, en grados Fahrenheit"), qs(autoclave::textoTemperatura(p.paso)));
    forma1->addRow(etiqueta(QStringLiteral("&Desde (°F)"), desde_), desde_);
    forma1->addRow(etiqueta(QStringLiteral("&Hasta (°F)"), hasta_), hasta_);
    forma1->addRow(etiqueta(QStringLiteral("&Paso (°F)"), paso_), paso_);

    auto* entradas2 = new QGroupBox(QStringLiteral("Condiciones"), this);
    auto* forma2 = new QFormLayout(entradas2);
    // The entries follow AspersoresBarrido's values: the index and the enum are cast directly to
    // each other here and in parametros.
    aspersores_ = lista(entradas2, "aspersores", QStringLiteral("Estado de los aspersores"),
                        {QStringLiteral("Abiertos"), QStringLiteral("Cerrados"), QStringLiteral("Ambos")},
                        static_cast<int>(p.aspersores));
    forma2->addRow(etiqueta(QStringLiteral("A&spersores"), aspersores_), aspersores_);
    auto conUnidad = [&](QLineEdit* c, QComboBox* u) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(c, 1);
        fila->addWidget(u);
        return fila;
    };
    ambiente_ = campo(entradas2, "ambiente", QStringLiteral("Temperatura ambiente"), qs(p.textoAmbiente));
    unidadAmbiente_ = lista(entradas2, "unidadAmbiente", QStringLiteral("Unidad de la temperatura ambiente"),
                            entradas(autoclave::Entrada::TemperaturaAmbiente), std::max(0, p.unidadAmbiente));
    presion_ = campo(entradas2, "presion", QStringLiteral("Presión ambiente"), qs(p.textoPresion));
    unidadPresion_ = lista(entradas2, "unidadPresion", QStringLiteral("Unidad de la presión ambiente"),
                           entradas(autoclave::Entrada::PresionAmbiente), std::max(0, p.unidadPresion));
    forma2->addRow(etiqueta(QStringLiteral("&Temperatura ambiente"), ambiente_), conUnidad(ambiente_, unidadAmbiente_));
    forma2->addRow(etiqueta(QStringLiteral("P&resión ambiente"), presion_), conUnidad(presion_, unidadPresion_));
    calores_ = lista(entradas2, "calores", QStringLiteral("Obtención de los calores"),
                     {QStringLiteral("Correlacion-Ecuaciones"), QStringLiteral("Solamente Correlaciones")},
                     p.soloCorrelaciones ? 1 : 0);
    forma2->addRow(etiqueta(QStringLiteral("C&alores"), calores_), calores_);

    // The cycle whose F0 each run reports, in °F as the study's temperatures:
    // one thin row, so the window still fits a small screen.
    tiempoProceso_ = campo(this, "tiempoProceso", QStringLiteral("Tiempo de proceso del ciclo, en minutos"),
                           qs(autoclave::textoDefecto(p.ciclo.tiempoProcesoMin)));
    tref_ = campo(this, "tref", QStringLiteral("Temperatura de referencia Tref, en grados Fahrenheit"),
                  qs(autoclave::textoDefecto(p.ciclo.trefF)));
    z_ = campo(this, "z", QStringLiteral("Valor z, en grados Fahrenheit"), qs(autoclave::textoDefecto(p.ciclo.zF)));
    auto* cicloF0 = new QHBoxLayout;
    cicloF0->addWidget(new QLabel(QStringLiteral("F0 del ciclo:"), this));
    // Only Proceso and z get access keys. Each box is at least as wide as "600.00" plus 16 px, and
    // at most twice that.
    for (auto [texto, c] : {std::pair{QStringLiteral("Pr&oceso (min)"), tiempoProceso_},
                            std::pair{QStringLiteral("Tref (°F)"), tref_}, std::pair{QStringLiteral("&z (°F)"), z_}}) {
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("600.00")) + 16);
        c->setMaximumWidth(c->minimumWidth() * 2);
        cicloF0->addSpacing(8);
        cicloF0->addWidget(etiqueta(texto, c));
        cicloF0->addWidget(c);
    }
    cicloF0->addStretch(1);

    calcular_ = new QPushButton(QStringLiteral("&Calcular"), this);
    calcular_->setObjectName(QStringLiteral("calcular"));
    cancelar_ = new QPushButton(QStringLiteral("Ca&ncelar"), this);
    cancelar_->setObjectName(QStringLiteral("cancelar"));
    // Cancel works only during a sweep, and the exports only when there are rows; enCurso keeps
    // these states from now on.
    cancelar_->setEnabled(false);
    exportar_ = new QPushButton(QStringLiteral("&Exportar CSV"), this);
    exportar_->setObjectName(QStringLiteral("exportar"));
    exportar_->setEnabled(false);
    connect(calcular_, &QPushButton::clicked, this, &Estudio::calcular);
    connect(cancelar_, &QPushButton::clicked, this, &Estudio::cancelar);
    connect(exportar_, &QPushButton::clicked, this, &Estudio::exportar);
    formato_ = lista(this, "formato", QStringLiteral("Formato del CSV"),
                     {QStringLiteral("Comas, punto decimal"), QStringLiteral("Punto y coma, coma decimal")}, 0);
    formato_->setToolTip(QStringLiteral("Punto y coma y coma decimal: lo que abren directamente las hojas de "
                                        "cálculo configuradas en español"));
    // After the CSV's format in the Tab order, as on screen.
    exportarXlsx_ = new QPushButton(QStringLiteral("Exportar E&xcel (.xlsx)"), this);
    exportarXlsx_->setObjectName(QStringLiteral("exportarXlsx"));
    exportarXlsx_->setEnabled(false);
    connect(exportarXlsx_, &QPushButton::clicked, this, &Estudio::exportarXlsx);
    // 32 px beyond the caption leaves room for the button's frame and padding.
    for (QPushButton* b : {calcular_, cancelar_, exportar_, exportarXlsx_})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 32);
    auto* botones = new QVBoxLayout;
    botones->addWidget(calcular_);
    botones->addWidget(cancelar_);
    botones->addWidget(exportar_);
    botones->addWidget(etiqueta(QStringLiteral("&Formato del CSV:"), formato_));
    botones->addWidget(formato_);
    botones->addWidget(exportarXlsx_);
    botones->addStretch();

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(entradas1);
    arriba->addWidget(entradas2, 1);
    arriba->addLayout(botones);

    progreso_ = new QProgressBar(this);
    progreso_->setObjectName(QStringLiteral("progreso"));
    progreso_->setAccessibleName(QStringLiteral("Progreso del estudio"));
    progreso_->setValue(0);
    estado_ = new QLabel(this);
    estado_->setObjectName(QStringLiteral("estado"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(progreso_, 1);
    barra->addWidget(estado_, 2);

    modelo_ = new ModeloBarrido(this);
    tabla_ = new QTableView(this);
    tabla_->setObjectName(QStringLiteral("tabla"));
    tabla_->setAccessibleName(QStringLiteral("Resultados del estudio"));
    tabla_->setModel(modelo_);
    // Tab leaves the table for the next control; the arrows move between cells.
    tabla_->setTabKeyNavigation(false);
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The width the columns leave goes to the last one, not to empty space.
    tabla_->horizontalHeader()->setStretchLastSection(true);
    // One text line plus 6 px per row, so the rows stay compact.
    tabla_->verticalHeader()->setDefaultSectionSize(tabla_->fontMetrics().height() + 6);
    // The temperature names each row; numbering the rows would only take width.
    tabla_->verticalHeader()->hide();
    // Headings a little smaller than the figures: their longest words set
    // most columns' widths.
    QFont letraTitulos = tabla_->horizontalHeader()->font();
    // A font sized in pixels reports a point size of -1, so that case scales the pixel size
    // instead, never below 8: 14 px becomes 12.
    if (letraTitulos.pointSizeF() > 0) letraTitulos.setPointSizeF(letraTitulos.pointSizeF() * 0.9);
    else letraTitulos.setPixelSize(std::max(8, letraTitulos.pixelSize() * 9 / 10));
    tabla_->horizontalHeader()->setFont(letraTitulos);

    auto* derecha = new QWidget(this);
    auto* columna = new QVBoxLayout(derecha);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* eleccion = new QHBoxLayout;
    QStringList resultados;
    // The entries are in columnasBarrido's order, because dibuja uses the combo's index directly
    // as the column index.
    for (const auto& c : autoclave::columnasBarrido())
        resultados << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.titulo), QString::fromUtf8(c.unidad));
    // Index 1 is the column charted when the window opens.
    resultado_ = lista(derecha, "resultado", QStringLiteral("Resultado de la gráfica"), resultados, 1);
    eleccion->addWidget(etiqueta(QStringLiteral("Res&ultado:"), resultado_));
    eleccion->addWidget(resultado_, 1);
    // Changing the column redraws at once from the rows already in the model.
    connect(resultado_, &QComboBox::currentIndexChanged, this, &Estudio::dibuja);
    grafica_ = new QChart;
    // Below a wide table the chart is wide and low: the legend goes to its
    // side and the margins shrink, so the height is left to the plot.
    grafica_->legend()->setAlignment(Qt::AlignRight);
    grafica_->setMargins(QMargins(4, 0, 4, 0));
    grafica_->setBackgroundRoundness(0);
    vistaGrafica_ = new QChartView(grafica_, derecha);
    vistaGrafica_->setObjectName(QStringLiteral("grafica"));
    vistaGrafica_->setAccessibleName(QStringLiteral("Gráfica del estudio"));
    // A picture, not a control: screen readers reach it, Tab passes it by.
    vistaGrafica_->setFocusPolicy(Qt::NoFocus);
    vistaGrafica_->setRenderHint(QPainter::Antialiasing);
    columna->addLayout(eleccion);
    columna->addWidget(vistaGrafica_, 1);

    // The table across the whole width, its columns side by side; the chart
    // below, wide and tall enough for its titles and ticks.
    auto* division = new QSplitter(Qt::Vertical, this);
    division->setChildrenCollapsible(false);
    division->addWidget(tabla_);
    division->addWidget(derecha);
    derecha->setMinimumHeight(240);
    // Starting heights of table and chart; neither pane can be collapsed, and the chart keeps at
    // least 240 px.
    division->setSizes({210, 300});

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(cicloF0);
    todo->addLayout(barra);
    todo->addWidget(division, 1);
    // Draws the empty chart with the default ranges from dibuja.
    dibuja();
}

// Reads every control in order, and the first failing number read ends it; calcular calls it
// inside sinFallos, so a bad field shows as an ERROR and nothing starts.
ParametrosBarrido Estudio::parametros() const {
    ParametrosBarrido p;
    p.desde = numero(desde_, "Desde (temperatura inicial del estudio)");
    p.hasta = numero(hasta_, "Hasta (temperatura final del estudio)");
    p.paso = numero(paso_, "Paso del estudio");
    p.aspersores = static_cast<AspersoresBarrido>(aspersores_->currentIndex());
    p.textoAmbiente = ambiente_->text().toStdString();
    p.unidadAmbiente = unidadAmbiente_->currentIndex();
    p.textoPresion = presion_->text().toStdString();
    p.unidadPresion = unidadPresion_->currentIndex();
    p.soloCorrelaciones = calores_->currentIndex() == 1;
    // The cycle's three values use the single-precision reader, while the temperature range uses
    // the double reader.
    auto simple = [](const QLineEdit* c, const char* que) { return autoclave::leeSingle(c->text().toStdString(), que); };
    p.ciclo.tiempoProcesoMin = simple(tiempoProceso_, "Tiempo de proceso del estudio");
    p.ciclo.trefF = simple(tref_, "Tref del estudio");
    p.ciclo.zF = simple(z_, "z del estudio");
    return p;
}

const std::vector<FilaBarrido>& Estudio::filas() const { return modelo_->filas(); }

void Estudio::informa(const QString& texto) { io_.mensaje(this, texto, QStringLiteral("ERROR"), true); }

// Both exports stay off while a sweep runs and while there are no rows; xlsx simply copies the CSV
// button's state. The timer runs only during a sweep.
void Estudio::enCurso(bool si) {
    calcular_->setEnabled(!si);
    cancelar_->setEnabled(si);
    exportar_->setEnabled(!si && !modelo_->filas().empty());
    exportarXlsx_->setEnabled(exportar_->isEnabled());
    if (si) reloj_.start(); else reloj_.stop();
}

void Estudio::calcular() {
    // A click while a sweep is still running is ignored.
    if (calculando()) return;
    ParametrosBarrido p;
    // Refusals come here, before anything starts.
    if (!sinFallos(io_, this, [&] {
            p = parametros();
            autoclave::compruebaBarrido(p);
        }))
        return;
    // The previous study's rows are not this one's.
    modelo_->fija({});
    // Clears the chart too, so neither the table nor the chart shows the old study during the new
    // run.
    dibuja();
    // Reset before the thread starts, so the first timer tick doesn't show the previous study's
    // counts or a stale cancel.
    cancelado_ = false;
    hechas_ = 0;
    total_ = 0;
    progreso_->setMaximum(1);
    progreso_->setValue(0);
    estado_->setText(QStringLiteral("Calculando…"));
    enCurso(true);
    // `p` is copied into the thread; `this` is used only to write the atomics and to post the
    // result back.
    hilo_ = std::thread([this, p] {
        Resultado r;
        autoclave::ControlBarrido control;
        // The sweep reads this flag, and on cancelling it leaves the rows it has finished in
        // r.parciales.
        control.cancelar = &cancelado_;
        control.hechasAlCancelar = &r.parciales;
        // Runs on the worker thread and only stores into the two counters; the timer reads them on
        // the interface thread.
        control.progreso = [this](std::size_t hechas, std::size_t total) {
            total_ = total;
            hechas_ = hechas;
        };
        try {
            // termina treats a present r.filas as a completed study; any other outcome goes to its
            // partial or failure branches.
            r.filas = autoclave::barrido(p, control);
        } catch (...) {
            // Shown by the interface thread when the study ends.
            r.error = QString::fromStdString(autoclave::describeFallo(std::current_exception()));
        }
        // Queued, so termina runs on the interface thread after the worker's last step; the result
        // is moved into the call.
        QMetaObject::invokeMethod(this, [this, r = std::move(r)]() mutable { termina(std::move(r)); },
                                  Qt::QueuedConnection);
    });
}

// Only raises the flag: the worker stops on its own, and termina then shows the outcome.
void Estudio::cancelar() {
    cancelado_ = true;
    estado_->setText(QStringLiteral("Cancelando…"));
}

void Estudio::termina(Resultado r) {
    // The worker posts this call as its last act, so the join only waits for the thread to return.
    if (hilo_.joinable()) hilo_.join();
    if (r.filas) {
        // The count is taken before the rows are moved into the model.
        const std::size_t n = r.filas->size();
        modelo_->fija(std::move(*r.filas));
        progreso_->setMaximum(1);
        progreso_->setValue(1);
        estado_->setText(QStringLiteral("%1 corridas").arg(n));
    } else if (!r.error && !r.parciales.empty()) {
        // Cancelled: the rows computed so far stay, and say that they are only part of the study.
        const std::size_t n = r.parciales.size();
        modelo_->fija(std::move(r.parciales));
        // For example, stopped after 12 of 40 runs, this shows "Estudio cancelado: 12 de 40
        // corridas", with the bar left where the timer last put it.
        estado_->setText(QStringLiteral("Estudio cancelado: %1 de %2 corridas").arg(n).arg(total_.load()));
    } else {
        // On an error, any partial rows are dropped and the table stays empty.
        progreso_->setValue(0);
        estado_->setText(r.error ? QStringLiteral("Estudio detenido por un error") : QStringLiteral("Estudio cancelado"));
    }
    enCurso(false);
    dibuja();
    // Shown after the controls and chart are updated, so the window already shows its final state
    // behind the modal box.
    if (r.error) informa(*r.error);
    // Emitted in every outcome: completed, cancelled or failed.
    emit terminado();
}

void Estudio::dibuja() {
    // removeAllSeries deletes the series; the axes are removed and deleted one by one, so no
    // redraw leaves any behind.
    grafica_->removeAllSeries();
    for (QAbstractAxis* eje : grafica_->axes()) {
        grafica_->removeAxis(eje);
        delete eje;
    }
    // If the combo has no current entry, the first column is used.
    const int indice = std::max(0, resultado_->currentIndex());
    const autoclave::ColumnaBarrido& columna = autoclave::columnasBarrido()[static_cast<std::size_t>(indice)];
    grafica_->setTitle(QString::fromUtf8(columna.titulo));
    vistaGrafica_->setAccessibleDescription(
        QStringLiteral("%1 (%2) frente a la temperatura del registrador, una línea por estado de los aspersores")
            .arg(QString::fromUtf8(columna.titulo), QString::fromUtf8(columna.unidad)));

    auto* ejeX = new QValueAxis;
    auto* ejeY = new QValueAxis;
    ejeX->setTitleText(QStringLiteral("Temperatura del registrador (°F)"));
    ejeX->setLabelFormat(QStringLiteral("%.0f"));
    ejeY->setLabelFormat(QStringLiteral("%.4g"));
    // The result's name heads the chart; its unit titles the axis, which a
    // long name would not fit in the chart's height.
    ejeY->setTitleText(QString::fromUtf8(columna.unidad));
    grafica_->addAxis(ejeX, Qt::AlignBottom);
    grafica_->addAxis(ejeY, Qt::AlignLeft);

    const std::vector<FilaBarrido>& filas = modelo_->filas();
    // With no points at all, the axes fall back to 110–260 °F and 0–1.
    double xMin = 110, xMax = 260, yMin = 0, yMax = 1;
    bool hay = false;
    // Open first, then closed, so the dashed closed line is drawn over the solid open one.
    for (bool abiertos : {true, false}) {
        QList<QPointF> puntos;
        std::vector<const FilaBarrido*> propias;
        for (const FilaBarrido& f : filas)
            if (f.abiertos == abiertos) propias.push_back(&f);
        if (propias.empty()) continue;
        // Rounds up, so no more than kPuntosGrafica indices are taken: 10001 rows give a step of
        // 3, picking 0, 3, …, 9999, and then 10000 below; 4000 rows or fewer give a step of 1.
        const std::size_t salto = (propias.size() + kPuntosGrafica - 1) / kPuntosGrafica;
        std::vector<std::size_t> elegidos;
        for (std::size_t i = 0; i < propias.size(); i += salto) elegidos.push_back(i);
        // The last temperature always ends the line, even when the step skips past it.
        if (elegidos.back() != propias.size() - 1) elegidos.push_back(propias.size() - 1);
        for (std::size_t i : elegidos) {
            const std::optional<double> valor = autoclave::valorColumna(columna, *propias[i]);
            if (!valor) continue;  // no data outside the cooling fits' band
            const double y = *valor;
            puntos.append({propias[i]->temperatura, y});
            // The first point replaces the default ranges, so those defaults never widen a real
            // range.
            if (!hay) {
                xMin = xMax = propias[i]->temperatura;
                yMin = yMax = y;
                hay = true;
            }
            xMin = std::min(xMin, propias[i]->temperatura);
            xMax = std::max(xMax, propias[i]->temperatura);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
        // A line is added even when every value is missing, so its entry still shows in the
        // legend.
        auto* serie = new QLineSeries;
        serie->setName(abiertos ? QStringLiteral("Aspersores abiertos") : QStringLiteral("Aspersores cerrados"));
        // Closed dashed over open solid: a curve equal to the other still shows.
        serie->setPen(QPen(abiertos ? QColor(36, 113, 163) : QColor(192, 57, 43), abiertos ? 3 : 2,
                           abiertos ? Qt::SolidLine : Qt::DashLine));
        serie->replace(puntos);
        grafica_->addSeries(serie);
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
    }
    // A single temperature is widened by 1 °F on each side, so the axis has a span.
    if (xMax == xMin) {
        xMin -= 1;
        xMax += 1;
    }
    if (yMax == yMin) {
        // Widens by 5 % of the value, and by at least 1: a flat 200 gives 190–210, and a flat 0
        // gives -1–1.
        const double margen = std::max(1.0, std::fabs(yMax) * 0.05);
        yMin -= margen;
        yMax += margen;
    }
    ejeX->setRange(xMin, xMax);
    // Ticks on round temperatures (1, 2 or 5 × 10^n °F), whatever the range's ends.
    const double bruto = (xMax - xMin) / 5, decada = std::pow(10.0, std::floor(std::log10(bruto)));
    const double relativo = bruto / decada;
    ejeX->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, so the ticks fall on multiples of the interval rather than at xMin.
    ejeX->setTickAnchor(0);
    ejeX->setTickInterval(decada * (relativo <= 1 ? 1 : relativo <= 2 ? 2 : relativo <= 5 ? 5 : 10));
    ejeX->setLabelFormat(decada * (relativo <= 1 ? 1 : 2) < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    ejeY->setRange(yMin, yMax);
    // May widen the range slightly past the data so that the ticks fall on round values.
    ejeY->applyNiceNumbers();
}

void Estudio::exportar() {
    // Nothing is exported without rows, even if this is called while the button is disabled.
    if (modelo_->filas().empty()) return;
    const bool puntoYComa = formato_->currentIndex() == 1;
    const std::optional<QString> ruta =
        io_.archivoGuardar(this, QStringLiteral("Exportar CSV"), QDir::home().filePath(QStringLiteral("estudio.csv")),
                           puntoYComa ? kFiltroPuntoYComa : kFiltroComa, QStringLiteral("csv"));
    // A cancelled dialog or an empty path exports nothing.
    if (ruta && !ruta->isEmpty()) exporta({*ruta, puntoYComa ? DialectoCsv::PuntoYComa : DialectoCsv::Coma});
}

// Returns whether the file was written, for callers that use the result.
bool Estudio::exporta(const Destino& destino) {
    return guarda(destino.ruta, autoclave::csvBarrido(modelo_->filas(), destino.dialecto), "el estudio");
}

void Estudio::exportarXlsx() {
    if (modelo_->filas().empty()) return;
    const std::optional<QString> ruta =
        io_.archivoGuardar(this, QStringLiteral("Exportar Excel (.xlsx)"), QDir::home().filePath(QStringLiteral("estudio.xlsx")),
                           QStringLiteral("Libro de Excel (*.xlsx)"), QStringLiteral("xlsx"));
    if (ruta && !ruta->isEmpty()) exportaXlsx(*ruta);
}

bool Estudio::exportaXlsx(const QString& ruta) {
    std::string bytes;
    // Building the workbook can fail, and the failure is shown as an ERROR here; the save reports
    // its own failures.
    if (!sinFallos(io_, this, [&] { bytes = autoclave::libroXlsx({autoclave::hojaBarrido(modelo_->filas())}); }))
        return false;
    return guarda(ruta, bytes, "el libro .xlsx del estudio");
}

bool Estudio::guarda(const QString& ruta, const std::string& bytes, const std::string& que) {
    // Converted before saving, so the status line shows the path in the platform's own separators.
    const QString nativa = QDir::toNativeSeparators(ruta);
    if (!guardaArchivo(io_, this, ruta, bytes, que)) return false;
    estado_->setText(QStringLiteral("Guardado en %1").arg(nativa));
    return true;
}
