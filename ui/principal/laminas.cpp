/*
 * Produces window pictures that stay sharp at any pixel density and keeps a label's picture
 * current. lamina returns the JPEG as is at density 1 or below; above that it renders the SVG into
 * an image of the JPEG's size times the density. ponLamina attaches a Densidad filter, owned by
 * the label, that redraws the picture on show and on screen or density changes.
 */
#include "ui/principal/laminas.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace {

// Follows the label's screen: a picture drawn for one density blurs on another.
class Densidad : public QObject {
public:
    // The label is the parent, so the filter is deleted with it.
    Densidad(QLabel* etiqueta, QString nombre) : QObject(etiqueta), etiqueta_(etiqueta), nombre_(std::move(nombre)) {
        actualiza();
        etiqueta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::Show:
            case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            case QEvent::DevicePixelRatioChange:
#endif
                actualiza();
                break;
            default:
                break;
        }
        // Returning false lets the label still receive every event.
        return false;
    }

private:
    void actualiza() {
        const qreal densidad = etiqueta_->devicePixelRatioF();
        // This skips the redraw when the pixmap already matches the density, such as on a second
        // Show on the same screen.
        if (!etiqueta_->pixmap().isNull() && etiqueta_->pixmap().devicePixelRatio() == densidad) return;
        etiqueta_->setPixmap(lamina(nombre_, densidad));
    }

    QLabel* etiqueta_;
    QString nombre_;
};

}  // namespace

QPixmap lamina(const QString& nombre, qreal densidad) {
    const QPixmap jpeg(QStringLiteral(":/imagenes/%1.jpg").arg(nombre));
    if (densidad <= 1.0) return jpeg;
    QSvgRenderer svg(QStringLiteral(":/imagenes/%1.svg").arg(nombre));
    if (!svg.isValid()) return jpeg;
    // The JPEG's size is used when the JPEG loads; otherwise the SVG's own default size.
    const QSize tamano = jpeg.isNull() ? svg.defaultSize() : jpeg.size();
    // For example, a 300×200 JPEG at density 1.5 gives a 450×300 image; ceil rounds any fraction
    // up.
    QImage imagen(int(std::ceil(tamano.width() * densidad)), int(std::ceil(tamano.height() * densidad)),
                  QImage::Format_RGB32);
    // The JPEGs are drawn on white too.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    svg.render(&pintor);
    pintor.end();
    QPixmap nitida = QPixmap::fromImage(imagen);
    // With this ratio the pixmap takes up the JPEG's size in logical pixels.
    nitida.setDevicePixelRatio(densidad);
    return nitida;
}

void ponLamina(QLabel* etiqueta, const QString& nombre) { new Densidad(etiqueta, nombre); }
