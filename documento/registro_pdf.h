#pragma once
// The measured log's section drawn with QPainter: the results table with the
// verdict in colour, the measured curves over the simulated cycle and the
// heat-penetration plot on semi-log axes; as PDF bytes for the save path.
#include <QByteArray>
#include <QString>

#include "model/documento/documentoregistro.h"

class QPagedPaintDevice;
class QPainter;

// Draws the section on `dispositivo` (two pages) with `pintor` already begun
// on it; `programa` goes in the footer.
void pintaRegistro(QPainter& pintor, QPagedPaintDevice& dispositivo, const autoclave::DocumentoRegistro& d,
                   const QString& programa);

// The section as the bytes of a PDF file; empty when it could not be made.
QByteArray pdfRegistro(const autoclave::DocumentoRegistro& d, const QString& programa);
