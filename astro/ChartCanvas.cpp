#include "astro/ChartCanvas.h"

#include <QPainter>

QImage ChartCanvas(QSize pixels, double devicePixelRatio, QSizeF units)
{
    QImage image(pixels.isEmpty() ? units.toSize() : pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio > 0 ? devicePixelRatio : 1);
    return image;
}

bool BeginChartPainting(QPainter &p, QImage &canvas, QSizeF units)
{
    if (!p.begin(&canvas))
        return false;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The painter works in logical pixels of the canvas; the chart's units fill its whole size.
    const QSizeF logical = canvas.deviceIndependentSize();
    p.scale(logical.width() / units.width(), logical.height() / units.height());
    return true;
}
