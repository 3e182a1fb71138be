#pragma once
// The report's pages drawn with QPainter: text stays text, the chart stays
// vectors, on whatever paged device is given (a PDF writer or a printer).
#include <QPageLayout>
#include <QPageSize>

#include "model/documento/documento.h"

class QPagedPaintDevice;
class QPainter;

// Number of pages the document takes.
int paginasDocumento(const autoclave::Documento& d);

// Draws every page on `dispositivo` with `pintor` already begun on it.
void pintaDocumento(QPainter& pintor, QPagedPaintDevice& dispositivo, const autoclave::Documento& d);

// A4, or Letter where the locale measures in US units.
QPageSize papelPorDefecto();
// That paper upright with the report's margins.
QPageLayout disposicionPapel();
