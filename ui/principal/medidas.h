#pragma once
// Positions are laid out in twips, 15 to the pixel, and the fonts by name and
// point size, as the windows were designed.
#include <QFont>
#include <QRect>
#include <QWidget>

constexpr int kTwipsPorPixel = 15;

constexpr int twips(int t) {
    // Nearest pixel, also for negative positions.
    return t >= 0 ? (t + kTwipsPorPixel / 2) / kTwipsPorPixel : -((-t + kTwipsPorPixel / 2) / kTwipsPorPixel);
}

inline QRect rectTwips(int x, int y, int ancho, int alto) {
    return QRect(twips(x), twips(y), twips(ancho), twips(alto));
}

inline void coloca(QWidget* w, int x, int y, int ancho, int alto) {
    w->setGeometry(rectTwips(x, y, ancho, alto));
}

// Arial resolves to a metric-compatible font where it is not installed.
QFont fuenteArial(double puntos, bool negrita = false);
// The classic dialog font, or the nearest sans-serif font.
QFont fuenteSansSerif(double puntos, bool negrita = false);
