#pragma once
// The report's product page: its data, the retort's and the cold spot's
// temperatures against time, F0 by stage for both, and the notes.
#include "model/documento/seccionproducto.h"

class QPainter;

// Draws the page from the top, `ancho` × `alto` device units, `pt` one point.
void pintaPaginaProducto(QPainter& p, double pt, double ancho, double alto, const autoclave::SeccionProducto& s);
