#pragma once
// The report as a PDF file.
#include <QString>
#include <string>

#include "model/documento/documento.h"

// The bytes of the PDF file of `d`, drawn in memory. Raises ErrorEjecucion
// when the document cannot be drawn.
std::string bytesPdf(const autoclave::Documento& d);

// bytesPdf written to `ruta` whole or not at all by the program's writer.
// Returns an empty string on success, else the writer's message (Spanish).
QString escribePdf(const autoclave::Documento& d, const QString& ruta);
