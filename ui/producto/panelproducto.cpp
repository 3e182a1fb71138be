/*
 * Provides the product panel beside the cycle chart. The operator picks no product, conduction or
 * convection, along with a container and the product's properties, and any input change emits
 * cambiado. muestra takes a computed cycle and the chart's units, builds a Producto, runs
 * calculaProductoCiclo, and fills two series on the states and lethality graphs, the per-stage F0
 * table and the notes. limpia empties all of these. The initial temperature box holds the chart's
 * unit, while Producto works in Fahrenheit.
 */
#include "ui/producto/panelproducto.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/numeros.h"
#include "model/ciclo/trazo.h"
#include "model/producto/envases.h"
#include "ui/ciclo/graficaetapas.h"
#include "ui/comun/fallos.h"
#include "ui/comun/interaccion.h"
#include "ui/comun/tablaetapas.h"

using autoclave::UnidadesCiclo;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The product keeps one colour on both graphs, apart from the retort's red and blue.
const QColor kProducto(190, 30, 150);
// Index checks below treat any envase_ index under kOtroCilindro as a position in
// envasesNormalizados.
constexpr int kOtroCilindro = 6, kPlaca = 7;  // entries after the six cans

// The range is set before the value, so the value is not clamped to the spin box's default range.
// The accessible name also serves as the tooltip.
QDoubleSpinBox* numero(const char* nombre, double min, double max, double valor, int decimales, const QString& sufijo,
                       const QString& accesible) {
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QLatin1String(nombre));
    s->setRange(min, max);
    s->setDecimals(decimales);
    s->setValue(valor);
    s->setSuffix(sufijo);
    s->setAccessibleName(accesible);
    s->setToolTip(accesible);
    return s;
}

// The product's F0, often thousands of times smaller than the atmosphere's
// (f0Texto), with four significant digits.
QString f0ProductoTexto(const std::optional<float>& f0) {
    // With no F0, the text reads "sin datos".
    return f0 ? QString::fromStdString(autoclave::formatea(*f0, autoclave::significativas(4))) : QStringLiteral("sin datos");
}

double aUnidad(double fahrenheit, UnidadesCiclo u) {
    // For example, 212 °F gives (212 − 32) / 1.8 = 100 °C.
    return u == UnidadesCiclo::Internacionales ? (fahrenheit - 32) / 1.8 : fahrenheit;
}

}  // namespace

PanelProducto::PanelProducto(Interaccion& io, GraficaEtapas* estados, GraficaEtapas* letalidad, QWidget* padre)
    : QWidget(padre), io_(io) {
    modelo_ = new QComboBox;
    modelo_->setObjectName(QStringLiteral("modeloProducto"));
    modelo_->addItems({QStringLiteral("Sin producto"), QStringLiteral("Conducción"), QStringLiteral("Convección")});
    modelo_->setAccessibleName(QStringLiteral("Producto"));
    modelo_->setAccessibleDescription(modelo_->accessibleName());

    envase_ = new QComboBox;
    envase_->setObjectName(QStringLiteral("envase"));
    // The standard cans come first, in envasesNormalizados' order, so a combo index under 6 is an
    // index into that list.
    for (const autoclave::Envase& e : autoclave::envasesNormalizados()) envase_->addItem(qs(e.codigo));
    envase_->addItems({QStringLiteral("Otro cilindro"), QStringLiteral("Placa")});
    envase_->setCurrentText(QLatin1String(autoclave::kEnvasePorDefecto));
    envase_->setAccessibleName(QStringLiteral("Envase"));
    envase_->setAccessibleDescription(envase_->accessibleName());
    // A default-built Producto supplies the starting values of the boxes.
    const autoclave::Producto porDefecto;
    diametro_ = numero("diametro", autoclave::kDiametroMin, autoclave::kDiametroMax, porDefecto.diametroMm, 2,
                       QStringLiteral(" mm"), QStringLiteral("Diámetro del envase en milímetros"));
    altura_ = numero("altura", autoclave::kDiametroMin, autoclave::kDiametroMax, porDefecto.alturaMm, 2,
                     QStringLiteral(" mm"), QStringLiteral("Altura del envase en milímetros"));
    espesor_ = numero("espesor", autoclave::kEspesorMin, autoclave::kEspesorMax, porDefecto.espesorMm, 1,
                      QStringLiteral(" mm"), QStringLiteral("Espesor de la placa en milímetros"));
    // Diffusivity is shown scaled by 1e7: 1.5e-7 m²/s shows as 1.50, and producto multiplies by
    // 1e-7 to get it back.
    difusividad_ = numero("difusividad", autoclave::kDifusividadMin * 1e7, autoclave::kDifusividadMax * 1e7,
                          porDefecto.difusividad * 1e7, 2, QStringLiteral(" ×10⁻⁷ m²/s"),
                          QStringLiteral("Difusividad térmica en diez millonésimas de metro cuadrado por segundo"));
    fh_ = numero("fh", autoclave::kFhMin, autoclave::kFhMax, porDefecto.fhMin, 1, QStringLiteral(" min"),
                 QStringLiteral("fh del producto agitado en minutos"));
    inicial_ = numero("temperaturaInicial", autoclave::kTemperaturaInicialMin, autoclave::kTemperaturaInicialMax,
                      porDefecto.temperaturaInicialF, 1, QStringLiteral(" ºF"),
                      QStringLiteral("Temperatura inicial del producto"));
    objetivo_ = numero("f0Objetivo", autoclave::kF0ObjetivoMin, autoclave::kF0ObjetivoMax,
                       autoclave::kF0ObjetivoPorDefecto, 1, QStringLiteral(" min"),
                       QStringLiteral("F0 objetivo en minutos"));

    auto etiqueta = [](const QString& texto, QWidget* de) {
        auto* l = new QLabel(texto);
        // The buddy lets the label's mnemonic move the focus to its field.
        l->setBuddy(de);
        return l;
    };
    detalle_ = new QWidget;
    auto* formulario = new QFormLayout(detalle_);
    formulario->setContentsMargins(0, 0, 0, 0);
    formulario->addRow(etiqueta(QStringLiteral("&Envase:"), envase_), envase_);
    formulario->addRow(etiqueta(QStringLiteral("Diá&metro:"), diametro_), diametro_);
    formulario->addRow(etiqueta(QStringLiteral("&Altura:"), altura_), altura_);
    formulario->addRow(etiqueta(QStringLiteral("Espes&or:"), espesor_), espesor_);
    formulario->addRow(etiqueta(QStringLiteral("D&ifusividad térmica:"), difusividad_), difusividad_);
    formulario->addRow(etiqueta(QStringLiteral("&fh:"), fh_), fh_);
    formulario->addRow(etiqueta(QStringLiteral("Temperatura i&nicial:"), inicial_), inicial_);
    formulario->addRow(etiqueta(QStringLiteral("F0 o&bjetivo:"), objetivo_), objetivo_);

    penetracion_ = new QLabel;
    penetracion_->setObjectName(QStringLiteral("penetracion"));
    tabla_ = tablaEtapas(5, {QStringLiteral("Etapa"), QStringLiteral("Autoclave"), QStringLiteral("Producto")},
                         QStringLiteral("tablaF0Producto"), QStringLiteral("F0 por etapa del autoclave y del producto"));
    final_ = new QLabel;
    final_->setObjectName(QStringLiteral("temperaturaFinal"));
    final_->setWordWrap(true);
    pendiente_ = new QLabel(QStringLiteral(
        "El punto frío termina el ciclo aún caliente, por encima de Tref − 4z: sigue acumulando letalidad que "
        "este F0 no cuenta, así que el F0 mostrado queda del lado seguro."));
    pendiente_->setObjectName(QStringLiteral("letalidadPendiente"));
    pendiente_->setWordWrap(true);
    necesario_ = new QLabel;
    necesario_->setObjectName(QStringLiteral("tiempoNecesario"));
    necesario_->setWordWrap(true);
    soloCalentamiento_ = new QLabel(QStringLiteral(
        "Sin datos de enfriamiento: el tiempo necesario cuenta solo el calentamiento."));
    soloCalentamiento_->setObjectName(QStringLiteral("soloCalentamiento"));
    soloCalentamiento_->setWordWrap(true);
    fijar_ = new QPushButton(QStringLiteral("Fi&jar ese tiempo de proceso"));
    fijar_->setObjectName(QStringLiteral("fijarTiempo"));

    auto* resultados = new QVBoxLayout;
    resultados->setContentsMargins(0, 0, 0, 0);
    resultados->addWidget(penetracion_);
    resultados->addWidget(new QLabel(QStringLiteral("F0 por etapa, en minutos:")));
    resultados->addWidget(tabla_);
    resultados->addWidget(final_);
    resultados->addWidget(pendiente_);
    resultados->addWidget(necesario_);
    resultados->addWidget(soloCalentamiento_);
    resultados->addWidget(fijar_);
    // The results sit inside detalle_, so they are hidden along with the inputs when no product is
    // chosen.
    formulario->addRow(resultados);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    auto* cabecera = new QFormLayout;
    cabecera->addRow(etiqueta(QStringLiteral("Pro&ducto:"), modelo_), modelo_);
    todo->addLayout(cabecera);
    todo->addWidget(detalle_);
    todo->addStretch(1);

    // The series are created once on the given graphs and reused, hidden until there is a result.
    temperatura_ = estados->agregaSerie(QStringLiteral("Punto frío"), kProducto, false, false);
    f0_ = letalidad->agregaSerie(QStringLiteral("F0 del producto"), kProducto, false, false);
    colorAviso();
    actualizaEntradas();
    // All this runs before the connections below, so construction emits no cambiado.
    limpia();

    connect(modelo_, &QComboBox::currentIndexChanged, this, [this] {
        actualizaEntradas();
        emit cambiado();
    });
    connect(envase_, &QComboBox::currentIndexChanged, this, [this] {
        actualizaEntradas();
        emit cambiado();
    });
    for (QDoubleSpinBox* e : {diametro_, altura_, espesor_, difusividad_, fh_, objetivo_})
        connect(e, &QDoubleSpinBox::valueChanged, this, &PanelProducto::cambiado);
    connect(inicial_, &QDoubleSpinBox::valueChanged, this, [this] {
        // Once the operator changes this box, muestra stops setting it from the cycle's ambient
        // temperature. The signal blockers in muestra keep its own changes from setting the flag.
        inicialElegida_ = true;
        emit cambiado();
    });
    connect(fijar_, &QPushButton::clicked, this, [this] {
        // Only a result with a needed process time emits fijaTiempo.
        if (resultado_ && resultado_->tiempoProcesoNecesarioMin) emit fijaTiempo(*resultado_->tiempoProcesoNecesarioMin);
    });
}

// Shows the inputs that the chosen model and geometry use.
void PanelProducto::actualizaEntradas() {
    const int m = modelo_->currentIndex();
    // Index 0, "Sin producto", hides every input but the model list.
    detalle_->setVisible(m != 0);
    auto* f = static_cast<QFormLayout*>(detalle_->layout());
    const bool conduccion = m == 1;
    const int e = envase_->currentIndex();
    f->setRowVisible(envase_, conduccion);
    // A plate shows thickness instead of diameter and height. Convection shows only fh, the
    // initial temperature and the F0 target.
    f->setRowVisible(diametro_, conduccion && e != kPlaca);
    f->setRowVisible(altura_, conduccion && e != kPlaca);
    f->setRowVisible(espesor_, conduccion && e == kPlaca);
    f->setRowVisible(difusividad_, conduccion);
    f->setRowVisible(fh_, !conduccion);
    // A standard can locks diameter and height and fills them from its table row. The blockers
    // keep this from emitting cambiado again, since the index handler already emits it.
    const bool lata = e < kOtroCilindro;
    diametro_->setEnabled(!lata);
    altura_->setEnabled(!lata);
    if (lata) {
        const autoclave::Envase& envase = autoclave::envasesNormalizados()[static_cast<size_t>(e)];
        QSignalBlocker a(diametro_), b(altura_);
        diametro_->setValue(envase.diametroMm);
        altura_->setValue(envase.alturaMm);
    }
}

double PanelProducto::inicialF() const {
    // The reverse of aUnidad; for example, 100 °C gives 100 × 1.8 + 32 = 212 °F.
    return unidades_ == UnidadesCiclo::Internacionales ? inicial_->value() * 1.8 + 32 : inicial_->value();
}

std::optional<autoclave::Producto> PanelProducto::producto() const {
    const int m = modelo_->currentIndex();
    if (m == 0) return std::nullopt;
    autoclave::Producto p;
    p.modelo = m == 1 ? autoclave::ModeloProducto::Conduccion : autoclave::ModeloProducto::Conveccion;
    const int e = envase_->currentIndex();
    // Standard cans take their dimensions from the table, not from the boxes.
    if (e < kOtroCilindro) {
        const autoclave::Envase& envase = autoclave::envasesNormalizados()[static_cast<size_t>(e)];
        p.diametroMm = envase.diametroMm;
        p.alturaMm = envase.alturaMm;
    } else {
        p.diametroMm = float(diametro_->value());
        p.alturaMm = float(altura_->value());
    }
    if (e == kPlaca) p.forma = autoclave::FormaProducto::Placa;
    // Thickness, diffusivity and fh are filled whatever the model and form.
    p.espesorMm = float(espesor_->value());
    p.difusividad = float(difusividad_->value() * 1e-7);
    p.fhMin = float(fh_->value());
    // The box shows one decimal; the product starts exactly at what it shows.
    p.temperaturaInicialF = float(std::clamp(inicialF(), double(autoclave::kTemperaturaInicialMin),
                                             double(autoclave::kTemperaturaInicialMax)));
    return p;
}

float PanelProducto::f0Objetivo() const { return float(objetivo_->value()); }

void PanelProducto::muestra(const autoclave::Ciclo& c, UnidadesCiclo u) {
    // On a unit switch, the temperature is read in the old unit before unidades_ changes. The
    // range is then set before the value, and the blocker keeps cambiado from firing and
    // inicialElegida_ from being set.
    if (u != unidades_) {
        // The initial temperature follows the chart's unit, keeping its value.
        const double f = inicialF();
        QSignalBlocker b(inicial_);
        unidades_ = u;
        inicial_->setRange(aUnidad(autoclave::kTemperaturaInicialMin, u), aUnidad(autoclave::kTemperaturaInicialMax, u));
        inicial_->setSuffix(qs(" " + autoclave::simboloTemperatura(u)));
        inicial_->setValue(aUnidad(f, u));
    }
    // The ambient is the first cycle point's temperature, taken in Fahrenheit and shown in the
    // chart's unit.
    if (!inicialElegida_ && !c.puntos.empty() && c.puntos.front().temperatura) {
        // Until the operator sets it, the product starts at the run's ambient temperature.
        QSignalBlocker b(inicial_);
        inicial_->setValue(aUnidad(*c.puntos.front().temperatura, u));
    }
    const std::optional<autoclave::Producto> p = producto();
    if (!p) {
        limpia();
        return;
    }
    // The old result is dropped first, so a failed calculation leaves none; limpia then empties
    // the panel.
    resultado_.reset();
    if (!sinFallos(io_, this, [&] { resultado_ = autoclave::calculaProductoCiclo(c, *p, f0Objetivo()); })) {
        limpia();
        return;
    }
    const autoclave::ProductoCiclo& r = *resultado_;
    std::vector<autoclave::PuntoTrazo> t, f0;
    for (const autoclave::PuntoProductoCiclo& q : r.puntos) {
        // Time is divided by 60, so a point at t = 150 plots at 2.5. Points without a temperature
        // or an F0 are skipped, so the two series may differ in length.
        if (q.temperatura) t.push_back({q.t / 60.0, autoclave::temperaturaEn(*q.temperatura, u)});
        if (q.f0) f0.push_back({q.t / 60.0, *q.f0});
    }
    temperatura_->replace(traza(t));
    f0_->replace(traza(f0));
    temperatura_->setVisible(true);
    f0_->setVisible(true);

    penetracion_->setText(QStringLiteral("fh = %1 min    jh = %2")
                              .arg(QString::number(double(r.penetracion.fhMin), 'f', 2),
                                   QString::number(double(r.penetracion.jh), 'f', 3)));
    auto celda = [this](int fila, int col, const QString& texto) { celdaEtapa(tabla_, fila, col, texto); };
    // Rows are limited by both the product's stages and the cycle's segments. Row 4 always holds
    // the total, so at most four stages are shown.
    for (size_t i = 0; i < r.etapas.size() && i < c.tramos.size(); ++i) {
        celda(int(i), 0, qs(autoclave::nombreEtapaLegible(r.etapas[i].etapa)));
        celda(int(i), 1, f0Texto(c.tramos[i].f0));
        celda(int(i), 2, f0ProductoTexto(r.etapas[i].f0));
    }
    celda(4, 0, QStringLiteral("Total"));
    celda(4, 1, f0Texto(c.f0));
    celda(4, 2, f0ProductoTexto(r.f0));
    const QString unidad = qs(autoclave::simboloTemperatura(u));
    // Without a final temperature the label is emptied.
    final_->setText(r.temperaturaFinal
                        ? QStringLiteral("Punto frío al final del ciclo: %1 %2")
                              .arg(QString::number(autoclave::temperaturaEn(*r.temperaturaFinal, u), 'f', 1), unidad)
                        : QString());
    pendiente_->setVisible(r.letalidadPendiente);
    necesario_->setText(r.tiempoProcesoNecesarioMin
                            ? QStringLiteral("Tiempo de proceso necesario: %1 min")
                                  .arg(QString::number(double(*r.tiempoProcesoNecesarioMin), 'f', 1))
                            : QStringLiteral("Tiempo de proceso necesario: no se alcanza en 600 min"));
    soloCalentamiento_->setVisible(r.disenoSoloCalentamiento);
    // This matches the click handler: the button works only with a needed time.
    fijar_->setEnabled(r.tiempoProcesoNecesarioMin.has_value());
}

void PanelProducto::limpia() {
    // The result is dropped, so fijar stays inert and the series and table are emptied.
    resultado_.reset();
    temperatura_->clear();
    f0_->clear();
    temperatura_->setVisible(false);
    f0_->setVisible(false);
    penetracion_->clear();
    tabla_->clearContents();
    final_->clear();
    necesario_->clear();
    pendiente_->hide();
    soloCalentamiento_->hide();
    fijar_->setEnabled(false);
}

// The notes keep a warm colour that reads on a light or a dark window.
void PanelProducto::colorAviso() {
    // A window lightness under 128 counts as dark. Dark windows get a light orange, and light
    // windows a dark orange-brown.
    const bool oscura = palette().color(QPalette::Window).lightness() < 128;
    for (QLabel* l : {pendiente_, soloCalentamiento_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, oscura ? QColor(0xfd, 0xba, 0x74) : QColor(0x9a, 0x34, 0x12));
        l->setPalette(p);
    }
}

void PanelProducto::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // Recolours on a change of the panel's own palette or the application's, such as a switch
    // between light and dark themes.
    if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::ApplicationPaletteChange) colorAviso();
}
