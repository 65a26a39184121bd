#include "forecast/KpDial.h"

#include "forecast/AssumedKpNote.h"
#include "forecast/KpScale.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

constexpr double Units = 100; // picture side in dial units
constexpr double RingOuter = 48;
constexpr double RingInner = 30;

// A transparent square picture drawn in dial units with the origin at the centre.
QImage DrawInUnits(const TKpDialPicture &picture, const std::function<void(QPainter &)> &draw)
{
    QImage image(picture.SizePx, picture.SizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image))
        return image;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(picture.SizePx / Units, picture.SizePx / Units);
    painter.translate(Units / 2, Units / 2);
    draw(painter);
    return image;
}

} // namespace

QImage MakeKpDialImage(const TKpDialPicture &picture)
{
    return DrawInUnits(picture, [&picture](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setOpacity(picture.AssumedKp ? 0.45 : 1);
        const QRectF outer(-RingOuter, -RingOuter, 2 * RingOuter, 2 * RingOuter);
        const QRectF inner(-RingInner, -RingInner, 2 * RingInner, 2 * RingInner);
        // One band per colour of the scale, from the left end (180°) clockwise to the right (0°).
        // Each band runs on to the right end and the next one covers it: no seams between them.
        for (int k = 0; k < 9; ++k) {
            if (k > 0 && KPColor(k, 255) == KPColor(k - 1, 255))
                continue;
            const double start = 180 - 20.0 * k;
            QPainterPath band;
            band.arcMoveTo(outer, start);
            band.arcTo(outer, start, -start);
            band.arcTo(inner, 0, start);
            band.closeSubpath();
            painter.setBrush(QColor::fromRgba(KPColor(k, 255)));
            painter.drawPath(band);
        }
        // Just below the Kp text that the window lays over the dial.
        if (picture.AssumedKp)
            DrawAssumedKpNote(painter, QRectF(-Units / 2, 21, Units, 10), *picture.AssumedKp);
    });
}

QImage MakeKpNeedleImage(const TKpDialPicture &picture)
{
    return DrawInUnits(picture, [](QPainter &painter) {
        painter.setPen(QPen(QColor(0xFF202020), 1));
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF{QPointF(0, -RingOuter), QPointF(3, 0), QPointF(-3, 0)});
        painter.drawEllipse(QPointF(0, 0), 5, 5);
    });
}
