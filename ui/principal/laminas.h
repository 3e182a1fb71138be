#pragma once
// The window pictures, sharp at any pixel density: the JPEG as drawn at one
// device pixel per pixel, and the SVG source drawn at the screen's density
// above that (high-density screens, QT_SCALE_FACTOR).
#include <QPixmap>
#include <QString>

class QLabel;

// The picture `nombre` (":/imagenes/<nombre>.jpg" and ".svg") for a screen of
// `densidad` device pixels per pixel; its size in pixels is the JPEG's.
QPixmap lamina(const QString& nombre, qreal densidad);

// Shows the picture in `etiqueta` and draws it again when the label moves to
// a screen of another density.
void ponLamina(QLabel* etiqueta, const QString& nombre);
