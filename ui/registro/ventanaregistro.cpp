/*
 * Builds the temperature-log window and carries a file from reading to results. abre reads the
 * file with the unit and date order chosen above, fills the preview and the column table, then
 * calls recalcula. recalcula builds a reduced log from each column's chosen unit and role and
 * analyses it with Tref, z and the target F0; when a product has been stored, it also predicts
 * that product under the measured retort. fijaCiclo stores the cycle and copies its Tref and z;
 * fijaProducto only stores the product, which the next recalculation uses. Changing the unit or
 * the date order rereads the file, while changing Tref, z or the target recomputes from the
 * readings already held.
 */
#include "ui/registro/ventanaregistro.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/error.h"
#include "documento/registro_pdf.h"
#include "model/documento/documentoregistro.h"
#include "model/producto/productociclo.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/comun/interaccion.h"
#include "ui/registro/comunregistro.h"
#include "ui/registro/graficasregistro.h"

namespace {

using autoclave::UnidadRegistro;
using namespace registro_ui;

// One decimal. With keyboard tracking off, valueChanged fires when typing is committed or an arrow
// is used, so recalcula does not run on every keystroke.
QDoubleSpinBox* numero(double min, double max, double valor, const QString& sufijo, const char* nombre,
                       const QString& accesible) {
    auto* n = new QDoubleSpinBox;
    n->setObjectName(QLatin1String(nombre));
    n->setRange(min, max);
    n->setDecimals(1);
    n->setValue(valor);
    n->setSuffix(sufijo);
    n->setAccessibleName(accesible);
    n->setKeyboardTracking(false);
    return n;
}

// Read-only tables without row numbers, shared by the preview, the column roles and the results.
QTableWidget* tabla(const char* nombre, const QString& accesible) {
    auto* t = new QTableWidget;
    t->setObjectName(QLatin1String(nombre));
    t->setAccessibleName(accesible);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    return t;
}

}  // namespace

VentanaRegistro::VentanaRegistro(Interaccion& io) : io_(io) {
    setObjectName(QStringLiteral("VentanaRegistro"));
    setWindowTitle(QStringLiteral("Registro de temperaturas"));
    // This window is not counted when Qt quits after the last window closes, so closing the main
    // window can end the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    archivo_ = new QLabel;
    archivo_->setObjectName(QStringLiteral("archivoRegistro"));
    archivo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    unidadSin_ = new QComboBox;
    unidadSin_->setObjectName(QStringLiteral("unidadRegistro"));
    // Index 0 leaves the unit to the file's header; 1 and 2 force °C and °F, as opcionesLectura
    // maps them.
    unidadSin_->addItems({QStringLiteral("la del encabezado"), QStringLiteral("°C"), QStringLiteral("°F")});
    unidadSin_->setAccessibleName(QStringLiteral("Unidad cuando el encabezado no la dice"));
    unidadSin_->setAccessibleDescription(unidadSin_->accessibleName());
    fecha_ = new QComboBox;
    fecha_->setObjectName(QStringLiteral("ordenFecha"));
    fecha_->addItems({QStringLiteral("día/mes/año"), QStringLiteral("mes/día/año")});
    fecha_->setAccessibleName(QStringLiteral("Orden de las fechas"));
    fecha_->setAccessibleDescription(fecha_->accessibleName());
    // Tref and z start at 250 °F and 18 °F until fijaCiclo copies in the cycle's own values; the
    // target F0 keeps its own default.
    tref_ = numero(autoclave::kTrefMin, autoclave::kTrefMax, 250, QStringLiteral(" °F"), "tref",
                   QStringLiteral("Temperatura de referencia Tref en grados Fahrenheit"));
    z_ = numero(autoclave::kZMin, autoclave::kZMax, 18, QStringLiteral(" °F"), "z",
                QStringLiteral("Valor z en grados Fahrenheit"));
    objetivo_ = numero(autoclave::kF0ObjetivoMin, autoclave::kF0ObjetivoMax, autoclave::kF0ObjetivoPorDefecto, QStringLiteral(" min"), "f0Objetivo",
                       QStringLiteral("F0 objetivo en minutos"));
    exportar_ = new QPushButton(QStringLiteral("Exportar &PDF…"));
    exportar_->setObjectName(QStringLiteral("exportarPdf"));
    // Disabled at first; a failed read in abre disables it again.
    exportar_->setEnabled(false);
    // Room for the caption in every style, the access key's mark included.
    exportar_->setMinimumWidth(exportar_->fontMetrics().horizontalAdvance(exportar_->text()) + 32);

    auto* opciones = new QHBoxLayout;
    // Each option gets a label whose access key focuses it, followed by a 10-pixel gap.
    auto etiqueta = [&](const QString& texto, QWidget* de) {
        auto* l = new QLabel(texto);
        l->setBuddy(de);
        opciones->addWidget(l);
        opciones->addWidget(de);
        opciones->addSpacing(10);
    };
    etiqueta(QStringLiteral("&Unidad sin encabezado:"), unidadSin_);
    etiqueta(QStringLiteral("&Fechas:"), fecha_);
    etiqueta(QStringLiteral("T&ref:"), tref_);
    etiqueta(QStringLiteral("&z:"), z_);
    etiqueta(QStringLiteral("F0 &objetivo:"), objetivo_);
    opciones->addStretch(1);

    vista_ = tabla("vistaPrevia", QStringLiteral("Primeras filas del registro"));
    columnas_ = tabla("columnasTemperatura", QStringLiteral("Columnas de temperatura: unidad y papel"));
    // recalcula reads these cells as combo boxes: column 1 as the unit (index 1 °F, otherwise °C)
    // and column 2 as the role.
    columnas_->setColumnCount(3);
    columnas_->setHorizontalHeaderLabels({QStringLiteral("Columna"), QStringLiteral("Unidad"), QStringLiteral("Papel")});
    columnas_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    resumen_ = new QLabel;
    resumen_->setObjectName(QStringLiteral("resumen"));
    resumen_->setWordWrap(true);
    prediccionTexto_ = new QLabel;
    prediccionTexto_->setObjectName(QStringLiteral("prediccion"));
    prediccionTexto_->setWordWrap(true);
    prediccionTexto_->setTextFormat(Qt::RichText);
    resultados_ = tabla("resultados", QStringLiteral("Resultados por columna"));
    resultados_->horizontalHeader()->setStretchLastSection(true);

    auto* marcoVista = new QGroupBox(QStringLiteral("Vista previa"));
    auto* v1 = new QVBoxLayout(marcoVista);
    v1->addWidget(vista_, 3);
    v1->addWidget(columnas_, 2);
    auto* marcoResultados = new QGroupBox(QStringLiteral("Resultados"));
    auto* v2 = new QVBoxLayout(marcoResultados);
    v2->addWidget(resumen_);
    v2->addWidget(resultados_, 1);
    v2->addWidget(prediccionTexto_);
    auto* arriba = new QSplitter(Qt::Horizontal);
    arriba->addWidget(marcoVista);
    arriba->addWidget(marcoResultados);
    arriba->setStretchFactor(0, 1);
    arriba->setStretchFactor(1, 1);
    graficas_ = new GraficasRegistro;
    auto* vertical = new QSplitter(Qt::Vertical);
    vertical->addWidget(arriba);
    vertical->addWidget(graficas_);
    vertical->setStretchFactor(0, 2);
    vertical->setStretchFactor(1, 3);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(archivo_, 1);
    cabecera->addWidget(exportar_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecera);
    raiz->addLayout(opciones);
    raiz->addWidget(vertical, 1);
    resize(1180, 860);

    // activated fires only on the operator's choice. The unit and date order change how the file
    // is parsed, so the file is read again. Tref, z and the target change only the analysis, so
    // they recompute from the readings already held.
    connect(unidadSin_, &QComboBox::activated, this, [this] { relee(); });
    connect(fecha_, &QComboBox::activated, this, [this] { relee(); });
    for (QDoubleSpinBox* n : {tref_, z_, objetivo_})
        connect(n, &QDoubleSpinBox::valueChanged, this, [this] { recalcula(); });
    connect(exportar_, &QPushButton::clicked, this, &VentanaRegistro::exportaPdfClic);
}

void VentanaRegistro::fijaCiclo(std::optional<autoclave::Ciclo> ciclo, const autoclave::OpcionesCiclo& opciones) {
    ciclo_ = std::move(ciclo);
    // Blocked so setting both values does not start two recalculations on the log held now;
    // abreRegistro calls abre right after, which recomputes once.
    for (QDoubleSpinBox* n : {tref_, z_}) n->blockSignals(true);
    tref_->setValue(opciones.trefF);
    z_->setValue(opciones.zF);
    for (QDoubleSpinBox* n : {tref_, z_}) n->blockSignals(false);
}

void VentanaRegistro::muestraCiclo(std::optional<autoclave::Ciclo> ciclo) {
    // The caller passes an empty cycle when the run's cycle could not be computed.
    ciclo_ = std::move(ciclo);
    // Only the simulated curve changes: the analysis and the prediction are
    // the readings' own.
    muestraResultados();
}

void VentanaRegistro::fijaProducto(std::optional<autoclave::Producto> producto) {
    // Only stored; the product takes effect at the next recalcula, which abre runs.
    producto_ = std::move(producto);
}

autoclave::OpcionesLectura VentanaRegistro::opcionesLectura() const {
    autoclave::OpcionesLectura o;
    // Index 0 leaves o.unidad at the default of OpcionesLectura.
    if (unidadSin_->currentIndex() == 1) o.unidad = UnidadRegistro::C;
    if (unidadSin_->currentIndex() == 2) o.unidad = UnidadRegistro::F;
    o.fecha = fecha_->currentIndex() == 1 ? autoclave::OrdenFecha::MesDia : autoclave::OrdenFecha::DiaMes;
    return o;
}

bool VentanaRegistro::abre(const QString& ruta) {
    // Kept before reading, so relee can retry the same file after a failure with another unit or
    // date order.
    ruta_ = ruta;
    // The file's name; its whole path on hover.
    const QString nombre = QFileInfo(ruta).fileName();
    archivo_->setToolTip(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(ruta).absoluteFilePath())));
    std::optional<autoclave::Registro> leido;
    if (!sinFallos(io_, this, [&] { leido = autoclave::leeRegistro(ruta.toStdString(), opcionesLectura()); })) {
        // Nothing of it is shown; the unit or the date order may still let it be read.
        registro_.reset();
        analisis_.reset();
        prediccion_.reset();
        prediccionTexto_->clear();
        archivo_->setText(QStringLiteral("%1 — no se pudo leer").arg(nombre));
        for (QTableWidget* t : {vista_, columnas_, resultados_}) t->setRowCount(0);
        vista_->setColumnCount(0);
        resultados_->setColumnCount(0);
        resumen_->clear();
        // An empty document clears both charts and the column selector.
        graficas_->muestra({});
        exportar_->setEnabled(false);
        return false;
    }
    // registro_ is replaced only after a successful read.
    registro_ = std::move(leido);
    // A tab separator is written out as a word; any other separator is shown as its character.
    archivo_->setText(QStringLiteral("%1 — %2 filas, tiempo en %3, separador «%4»")
                          .arg(nombre)
                          .arg(registro_->filas)
                          .arg(qs(registro_->formatoTiempo))
                          .arg(registro_->separador == '\t' ? QStringLiteral("tabulador") : QString(QChar(registro_->separador))));
    // The column table must be filled before recalcula, which reads the role and unit selectors of
    // one row per series.
    llenaVista();
    llenaColumnas();
    recalcula();
    return true;
}

void VentanaRegistro::relee() {
    // Nothing to reread before the first abre.
    if (!ruta_.isEmpty()) abre(ruta_);
}


void VentanaRegistro::recalcula() {
    if (!registro_) return;
    sinFallos(io_, this, [&] {
        // A copy keeps everything from the file except its series, which are rebuilt from the kept
        // columns only. registro_ therefore stays as read, and any later choice of roles starts
        // from it.
        autoclave::Registro usado = *registro_;
        usado.series.clear();
        autoclave::OpcionesAnalisis o;
        o.trefF = static_cast<float>(tref_->value());
        o.zF = static_cast<float>(z_->value());
        o.f0ObjetivoMin = static_cast<float>(objetivo_->value());
        for (size_t k = 0; k < registro_->series.size(); ++k) {
            const int fila = static_cast<int>(k);
            // Row k of the column table describes series k; a role is the index kAutoclave,
            // kProducto or kIgnorar in its list.
            const int papel = qobject_cast<QComboBox*>(columnas_->cellWidget(fila, 2))->currentIndex();
            if (papel == kIgnorar) continue;
            autoclave::SerieTemperatura s = registro_->series[k];
            s.unidad = qobject_cast<QComboBox*>(columnas_->cellWidget(fila, 1))->currentIndex() == 1 ? UnidadRegistro::F
                                                                                                     : UnidadRegistro::C;
            // The retort's index counts kept columns only. With A ignored, B a product and C the
            // retort, B lands at 0 and C at 1, so columnaAutoclave is 1. When several columns are
            // marked as retort, the last one counts.
            if (papel == kAutoclave) o.columnaAutoclave = static_cast<int>(usado.series.size());
            usado.series.push_back(std::move(s));
        }
        if (usado.series.empty())
            throw autoclave::ErrorEjecucion("No queda ninguna columna de temperatura: elija el papel de alguna");
        // analisis_ and usado_ are assigned only after the analysis returns, so an exception
        // leaves the previous ones in place.
        analisis_ = autoclave::analizaLecturas(usado, o);
        usado_ = std::move(usado);
    });
    // The prediction on its own: a product the log cannot drive leaves the analysis shown.
    prediccion_.reset();
    // Needs a product from fijaProducto and an analysis, either current or kept from an earlier
    // success.
    if (producto_ && analisis_)
        sinFallos(io_, this, [&] {
            autoclave::Producto p = *producto_;
            // The product starts from the log's own initial temperature, not from the one entered
            // in the cycle chart.
            p.temperaturaInicialF = autoclave::temperaturaInicialRegistro(usado_, *analisis_);
            prediccion_ = autoclave::prediceRegistro(usado_, *analisis_, p);
        });
    // Runs after either failure, so the window shows whatever analysis and prediction are held.
    muestraResultados();
}

bool VentanaRegistro::exportaPdf(const QString& ruta) {
    // Nothing to print until an analysis exists.
    if (!analisis_) return false;
    // The cycle and the prediction are optional in the document; each is passed as a null pointer
    // when absent.
    const QByteArray bytes =
        pdfRegistro(autoclave::documentoRegistro(usado_, *analisis_, ciclo_ ? &*ciclo_ : nullptr,
                                                 prediccion_ ? &*prediccion_ : nullptr),
                    QStringLiteral("Quelvaro"));
    // An empty byte array means the document could not be built.
    if (bytes.isEmpty()) {
        io_.mensaje(this, QStringLiteral("No se pudo preparar el documento PDF del registro"), QStringLiteral("ERROR"),
                    true);
        return false;
    }
    return guardaArchivo(io_, this, ruta, bytes.toStdString(), "el registro en PDF");
}

void VentanaRegistro::exportaPdfClic() {
    // Proposes the log's name in the home folder with only its last suffix replaced:
    // /datos/corrida.3.csv gives corrida.3.pdf.
    const QString propuesto = QDir::home().filePath(QFileInfo(ruta_).completeBaseName() + QStringLiteral(".pdf"));
    const std::optional<QString> ruta = io_.archivoGuardar(this, QStringLiteral("Exportar registro en PDF"), propuesto,
                                                           QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("pdf"));
    // A cancelled dialog exports nothing.
    if (ruta) exportaPdf(*ruta);
}
