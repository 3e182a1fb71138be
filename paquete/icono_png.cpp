// Build-time tool: renders the program's SVG icon as a square PNG.
//   icono_png icono.svg tamaño salida.png
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Exits with 2 on a wrong argument count, and with 1 when the SVG cannot be loaded, the size is
// not positive or the PNG cannot be saved.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: icono_png icono.svg tamaño salida.png\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    // Text that is not an integer yields 0, which the check below rejects.
    const int lado = QByteArray(argv[2]).toInt();
    if (!svg.isValid() || lado <= 0) {
        std::fprintf(stderr, "icono_png: no se puede dibujar %s a %s px\n", argv[1], argv[2]);
        return 1;
    }
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // Cleared first, so areas the drawing leaves unpainted stay transparent in the PNG.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    svg.render(&pintor);
    pintor.end();
    return imagen.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
