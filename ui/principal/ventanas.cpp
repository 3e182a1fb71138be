/*
 * Builds the start, help and options windows, placing each control at its designed position in
 * twips. Ini is a modal dialog closed by its single button. Ayuda shows a help text in a box that
 * grows with the window. Opciones passes the operator's choice to the callback it was given and
 * then closes. Ayuda and Opciones delete themselves when closed.
 */
#include "ui/principal/ventanas.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "ui/comun/pantalla.h"
#include "ui/principal/accesibilidad.h"
#include "ui/principal/laminas.h"
#include "ui/principal/medidas.h"

namespace {

// A fixed size means the window cannot be resized; for example, 4785×4755 twips gives 319×317
// pixels.
void fijaCliente(QWidget* w, int ancho, int alto) { w->setFixedSize(twips(ancho), twips(alto)); }

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

}  // namespace

Ini::Ini(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("ini"));
    setWindowTitle(QStringLiteral("inicio"));
    setModal(true);
    fijaCliente(this, 4785, 4755);
    QPalette p = palette();
    // The background takes the palette's HighlightedText colour.
    p.setColor(QPalette::Window, p.color(QPalette::HighlightedText));
    setPalette(p);
    setAutoFillBackground(true);

    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    ponLamina(imagen, QStringLiteral("inicio"));
    coloca(imagen, 120, 120, 4500, 4500);

    auto* entrar = boton(this, "Command1", QStringLiteral("Entrar"));
    entrar->setFont(fuenteArial(8.25));
    entrar->setAutoDefault(false);
    coloca(entrar, 360, 4080, 1215, 375);
    // Accepting ends exec, so InteraccionQt::inicio returns.
    connect(entrar, &QPushButton::clicked, this, &QDialog::accept);
    // "Entrar" is the one control: it has the focus.
    entrar->setFocus();
    describeVentana(this);
}

void Ini::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // This attribute makes the focus frame show as if the user had moved the focus with the
    // keyboard.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void Ini::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    // Each time the window is activated again, the attribute is set again and the window repainted
    // so the focus frame returns.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

Ayuda::Ayuda(Tipo tipo) {
    const bool autoclave = tipo == Tipo::Autoclave;
    setObjectName(autoclave ? QStringLiteral("AA") : QStringLiteral("AP"));
    setWindowTitle(autoclave ? QStringLiteral("Ayuda Autoclave") : QStringLiteral("Ayuda Programa"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(fuenteSansSerif(8.25));
    // The designed size is the smallest; the operator can make it larger to read more at once.
    diseno_ = autoclave ? QSize(twips(5520), twips(4785)) : QSize(twips(5370), twips(4845));
    setMinimumSize(diseno_);
    resize(diseno_);

    auto* titulo = new QLabel(autoclave ? QStringLiteral("Acerca Del Autoclave......")
                                        : QStringLiteral("Acerca del Programa....."),
                              this);
    titulo->setObjectName(QStringLiteral("Label1"));
    titulo->setFont(fuenteArial(15.75));
    if (autoclave)
        coloca(titulo, 240, 240, 3735, 375);
    else
        coloca(titulo, 360, 240, 3735, 375);

    texto_ = new QPlainTextEdit(this);
    texto_->setObjectName(QStringLiteral("Text1"));
    texto_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texto_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (autoclave) {
        texto_->setFont(fuenteArial(8.25));
        coloca(texto_, 240, 840, 4095, 3735);
    } else {
        coloca(texto_, 240, 840, 3855, 3735);
    }

    auto* atras = boton(this, "Command1", QStringLiteral("Atras <<"));
    if (autoclave)
        coloca(atras, 4560, 4200, 855, 375);
    else
        coloca(atras, 4320, 4200, 855, 375);
    connect(atras, &QPushButton::clicked, this, &QWidget::close);
    atras_ = atras;
    // The designed geometries are recorded after placement; resizeEvent offsets everything from
    // them.
    rectTexto_ = texto_->geometry();
    rectAtras_ = atras->geometry();
    describeVentana(this);
}

void Ayuda::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // The minimum size keeps dx and dy at zero or above. For example, a window 20 pixels wider
    // gives a text box 20 pixels wider and the button moved 20 pixels right.
    const int dx = width() - diseno_.width(), dy = height() - diseno_.height();
    texto_->setGeometry(rectTexto_.adjusted(0, 0, dx, dy));
    atras_->move(rectAtras_.topLeft() + QPoint(dx, dy));
}

void Ayuda::muestra(const QString& texto) {
    traeAlFrente(this);
    // The files end their lines with CR LF; the box shows line breaks.
    QString lineas = texto;
    lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto_->setPlainText(lineas);
    // The cursor and scroll bar go back to the start, so each call opens at the top even when the
    // window was already showing.
    texto_->moveCursor(QTextCursor::Start);
    texto_->verticalScrollBar()->setValue(0);
}

Opciones::Opciones(std::function<void(int16_t)> fijaRos) : fijaRos_(std::move(fijaRos)) {
    setObjectName(QStringLiteral("op"));
    setWindowTitle(QStringLiteral("Opciones"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(fuenteSansSerif(8.25));
    fijaCliente(this, 3675, 2475);

    auto* titulo = new QLabel(QStringLiteral("Obtencion de los calores:"), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    titulo->setFont(fuenteArial(14.25));
    coloca(titulo, 240, 120, 3375, 495);

    auto* marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    coloca(marco, 480, 600, 2535, 1215);

    auto* grupo = new QButtonGroup(this);
    grupo->setObjectName(QStringLiteral("Option1"));
    auto* correlaciones = new QRadioButton(QStringLiteral("Correlacion-Ecuaciones"), marco);
    correlaciones->setObjectName(QStringLiteral("Option1_0"));
    coloca(correlaciones, 240, 360, 2175, 255);
    auto* soloCorrelaciones = new QRadioButton(QStringLiteral("Solamente Correlaciones"), marco);
    soloCorrelaciones->setObjectName(QStringLiteral("Option1_1"));
    coloca(soloCorrelaciones, 240, 720, 2175, 255);
    grupo->addButton(correlaciones, 0);
    grupo->addButton(soloCorrelaciones, 1);
    // The first option is checked by default.
    correlaciones->setChecked(true);

    auto* aceptar = boton(this, "Command1", QStringLiteral("Aceptar"));
    coloca(aceptar, 1080, 1920, 1215, 375);
    connect(aceptar, &QPushButton::clicked, this, [this, soloCorrelaciones] {
        // The callback runs before close, while the window still exists, even though it deletes
        // itself on close.
        fijaRos_(soloCorrelaciones->isChecked() ? 0 : 1);
        close();
    });
    describeVentana(this);
}
