#pragma once
// The report as a PDF file, written whole or not at all.
#include <QString>

#include "model/documento/documento.h"

// Writes `d` to `ruta` through a temporary file that replaces it only once
// complete. Returns an empty string on success, else why it failed (Spanish).
QString escribePdf(const autoclave::Documento& d, const QString& ruta);
