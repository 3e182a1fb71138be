/*
 * Lays out the report's pages from top to bottom on any paged device. Each section moves one
 * shared vertical cursor held in Lienzo. pintaDocumento works out device units per point, then
 * draws the results page and the cycle page. It adds the product page only when the document has
 * one, and gives every page a footer. That footer prints a page total taken from paginasDocumento,
 * so the two must agree on when a third page exists. Heights come from measured fonts; only the
 * cycle chart's height and the footer's place at the page bottom are fixed.
 */
#include "documento/pagina.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include "documento/colorespagina.h"
#include "documento/grafica.h"
#include "documento/filatabla.h"
#include "documento/letra.h"
#include "documento/paginaproducto.h"

namespace {

using documento::qs;

using documento::kAviso;
using documento::kFondoCabecera;
using documento::kFondoFila;
using documento::kLinea;
using documento::kSuave;
using documento::kTinta;

// An empty unit adds no trailing space; "12" with "min" gives "12 min".
QString conUnidad(const std::string& valor, const std::string& unidad) {
    if (unidad.empty()) return qs(valor);
    return qs(valor) + QChar(' ') + qs(unidad);
}

// Draws down the page in device units; `pt` is one typographic point.
struct Lienzo {
    QPainter& p;
    double pt;
    double ancho;
    double alto;
    // Cursor measured from the page top. Each drawing step adds the height it used, and the caller
    // must set it back to 0 after starting a new page.
    double y = 0;

    double texto(const QString& t, const QFont& f, const QColor& color, double sangria = 0) {
        p.setFont(f);
        p.setPen(color);
        // The box is as tall as the whole page, not just the part below y, so wrapping is limited
        // only by the width minus the indent.
        QRectF r(sangria, y, ancho - sangria, alto);
        // Measured with the same flags as the draw that follows, so y moves down by exactly the
        // wrapped height of the text.
        QRectF ocupado = p.boundingRect(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
        y += ocupado.height();
        return ocupado.height();
    }

    void titulo(const std::string& t) {
        // Heading spacing: 10 pt above the text, 2 pt down to the rule, then 6 pt below the rule.
        y += 10 * pt;
        texto(qs(t), documento::letra(12, true), kTinta);
        y += 2 * pt;
        p.setPen(QPen(kLinea, 0.75 * pt));
        p.drawLine(QPointF(0, y), QPointF(ancho, y));
        y += 6 * pt;
    }

    // One table row; `anchos` are fractions of the width.
    void fila(const QStringList& celdas, const std::vector<double>& anchos, const QFont& f, const QColor* fondo) {
        documento::filaTabla(p, pt, ancho, y, celdas, anchos, f, fondo);
    }
};

void pie(Lienzo& l, const autoclave::Documento& d, int n, int total) {
    const QFont f = documento::letra(8);
    const double h = QFontMetricsF(f, l.p.device()).height();
    // The footer line sits flush with the page bottom, with a thin rule 3 pt above it. It uses the
    // page height rather than the cursor, so it lands in the same place whatever was drawn.
    const double y = l.alto - h;
    l.p.setPen(QPen(kLinea, 0.5 * l.pt));
    l.p.drawLine(QPointF(0, y - 3 * l.pt), QPointF(l.ancho, y - 3 * l.pt));
    l.p.setFont(f);
    l.p.setPen(kSuave);
    l.p.drawText(QRectF(0, y, l.ancho, h), Qt::AlignLeft | Qt::AlignVCenter, qs(d.programa));
    // Both texts share one box: the program name aligned left, the page label aligned right.
    l.p.drawText(QRectF(0, y, l.ancho, h), Qt::AlignRight | Qt::AlignVCenter, qs(d.pagina(n, total)));
}

void paginaResultados(Lienzo& l, const autoclave::Documento& d) {
    l.texto(qs(d.titulo), documento::letra(18, true), kTinta);
    l.y += 2 * l.pt;
    l.texto(qs(d.subtitulo), documento::letra(10), kSuave);
    for (const std::string& a : d.avisos) {
        l.y += 6 * l.pt;
        l.texto(qs(a), documento::letra(10, true), kAviso);
    }

    l.titulo(d.tituloEntradas);
    const std::vector<double> dos = {0.5, 0.5};
    for (const autoclave::FilaDocumento& f : d.entradas) {
        QString valor = conUnidad(f.valor, f.unidad);
        // A chosen alternative follows after three spaces in parentheses, e.g. "121 °C   (250
        // °F)"; rows without one show only the value.
        if (!f.valorElegido.empty()) valor += QStringLiteral("   (") + conUnidad(f.valorElegido, f.unidadElegida) + ')';
        l.fila({qs(f.etiqueta), valor}, dos, documento::letra(10), nullptr);
    }

    l.titulo(d.tituloResultados);
    const std::vector<double> tres = {0.46, 0.27, 0.27};
    QStringList cabecera;
    for (const std::string& c : d.columnasResultados) cabecera << qs(c);
    l.fila(cabecera, tres, documento::letra(10, true), &kFondoCabecera);
    for (const autoclave::SeccionDocumento& s : d.etapas) {
        // Each stage opens with a bold, shaded row that holds only its title; its rows below are
        // indented three spaces.
        l.fila({qs(s.titulo), QString(), QString()}, tres, documento::letra(10, true), &kFondoFila);
        for (const autoclave::FilaDocumento& f : s.filas)
            l.fila({QStringLiteral("   ") + qs(f.etiqueta), conUnidad(f.valor, f.unidad),
                    conUnidad(f.valorElegido, f.unidadElegida)},
                   tres, documento::letra(10), nullptr);
    }
}

void paginaCiclo(Lienzo& l, const autoclave::Documento& d) {
    l.texto(qs(d.tituloCiclo), documento::letra(14, true), kTinta);
    l.y += 4 * l.pt;
    QStringList parametros;
    for (const autoclave::FilaDocumento& f : d.parametrosCiclo)
        parametros << qs(f.etiqueta) + QStringLiteral(": ") + conUnidad(f.valor, f.unidad);
    // All cycle parameters go in one paragraph, four spaces apart, and wrap onto more lines if
    // they do not fit.
    l.texto(parametros.join(QStringLiteral("    ")), documento::letra(10), kTinta);
    l.y += 6 * l.pt;

    // The chart always takes 340 pt, whatever its contents; the F0 table and notes start 8 pt
    // below it.
    const double altoGrafica = 340 * l.pt;
    pintaGrafica(l.p, QRectF(0, l.y, l.ancho, altoGrafica), l.pt, d);
    l.y += altoGrafica + 8 * l.pt;

    const std::vector<double> cuatro = {0.34, 0.22, 0.22, 0.22};
    QStringList cabecera;
    for (const std::string& c : d.columnasF0) cabecera << qs(c);
    l.fila(cabecera, cuatro, documento::letra(10, true), &kFondoCabecera);
    for (size_t i = 0; i < d.f0.size(); ++i) {
        const autoclave::FilaF0& f = d.f0[i];
        // The last F0 row is treated as the total and set bold on the shaded background; a
        // single-row list is therefore all total.
        const bool total = i + 1 == d.f0.size();
        l.fila({qs(f.etapa), qs(f.inicio), qs(f.fin), qs(f.f0)}, cuatro, documento::letra(10, total), total ? &kFondoFila : nullptr);
    }
    l.y += 8 * l.pt;
    for (const std::string& n : d.notas) {
        l.texto(qs(n), documento::letra(9), kSuave);
        l.y += 4 * l.pt;
    }
}

}  // namespace

// Must match the pages pintaDocumento draws, since the footers print this count.
int paginasDocumento(const autoclave::Documento& d) { return d.producto ? 3 : 2; }

void pintaDocumento(QPainter& pintor, QPagedPaintDevice& dispositivo, const autoclave::Documento& d) {
    // Device units per typographic point. At 1200 dpi one point is about 16.7 units, so every
    // spacing written in points scales with the device.
    const double pt = dispositivo.logicalDpiY() / 72.0;
    const int total = paginasDocumento(d);
    // Width and height are read once from the device and reused for every page.
    Lienzo l{pintor, pt, double(dispositivo.width()), double(dispositivo.height())};
    paginaResultados(l, d);
    pie(l, d, 1, total);
    dispositivo.newPage();
    l.y = 0;
    paginaCiclo(l, d);
    pie(l, d, 2, total);
    if (d.producto) {
        dispositivo.newPage();
        // The product page keeps its own cursor from the top, so l.y is not reset here; only the
        // footer reads l.
        pintaPaginaProducto(pintor, pt, l.ancho, l.alto, *d.producto);
        pie(l, d, 3, total);
    }
}

QPageLayout disposicionPapel() {
    // Margins are in millimetres: 18 on the left and right, 15 at the top and bottom.
    return QPageLayout(papelPorDefecto(), QPageLayout::Portrait, QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
}

QPageSize papelPorDefecto() {
    // Follows the default locale, so the same program picks Letter under US units and A4
    // everywhere else.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}
