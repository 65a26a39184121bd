#pragma once
// The canvas of the SUN and FCST charts: a picture of the size it is shown at, painted in the
// chart's own units, so that lines and texts are drawn at the final resolution.
#include <QImage>
#include <QSize>
#include <QSizeF>

class QPainter;

// A transparent picture of the given device pixels that shows at the device pixel ratio; an
// empty size gives a picture of the chart's units.
QImage ChartCanvas(QSize pixels, double devicePixelRatio, QSizeF units);

// Begins painting on a chart canvas with the chart's units stretched onto its pixels, with
// antialiased lines and texts; false when the canvas cannot begin drawing.
bool BeginChartPainting(QPainter &p, QImage &canvas, QSizeF units);
