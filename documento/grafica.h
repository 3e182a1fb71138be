#pragma once
// The cycle chart: internal temperature and absolute pressure against time,
// the stages shaded and named, schematic stretches dashed.
#include <QRectF>

#include "model/documento/documento.h"

class QPainter;

// Draws the chart inside `area` (device units); `pt` is one point in device units.
void pintaGrafica(QPainter& p, const QRectF& area, double pt, const autoclave::Documento& d);
