/*
 * Builds the small aurora compass and measures how much of its disc the oval fills.
 * MakeOvalIconImage paints in layers, from the sky disc through marks, oval and ring to Sun, Moon
 * and note, and CountColorPixels then reads the finished picture back. The result therefore
 * depends on the paint order and on the exact colours DrawOval uses.
 */
#include "sky/OvalIcon.h"

#include "forecast/AssumedKpNote.h"
#include "sky/AllSkyOval.h"
#include "sky/Compass.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The pixel count matches these values bit for bit, so the oval must be painted opaque and in
// exactly these colours.
constexpr QRgb OvalColour = 0xFF008000;
constexpr QRgb CuspColour = 0xFFFF0000;

void DrawOval(QPainter &painter, const TOvalIconInput &input)
{
    const TOvalSkyPolygons polygons = OvalSkyPolygons(
        input.Latitude, input.Longitude, input.Ring,
        [](double azimuth, double elevation) { return CompassFrame::Project(azimuth, elevation); });
    if (!polygons.AboveHorizon)
        return;
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(OvalColour));
    painter.drawPolygon(polygons.Oval);
    painter.setBrush(QColor::fromRgba(CuspColour));
    painter.drawPolygon(polygons.Cusp1);
    painter.drawPolygon(polygons.Cusp2);
}

void OutlineRing(QPainter &painter, const QPolygonF &ring)
{
    painter.setOpacity(1);
    painter.setPen(QPen(Qt::white, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(ring);
}

} // namespace

TOvalIcon MakeOvalIconImage(const TOvalIconInput &input)
{
    TOvalIcon icon;
    QImage image(CompassFrame::Size, CompassFrame::Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image))
        return icon;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const QPolygonF ring = CompassRing();
    painter.setOpacity(0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(input.ZenithSkyColor));
    painter.drawPolygon(ring);
    OutlineRing(painter, ring);
    DrawCompassMarks(painter);
    DrawOval(painter, input);
    // Painted again because parts of the oval pinned to the horizon run along the circle and cover
    // it.
    OutlineRing(painter, ring);
    // A Sun less than 1° below the horizon is still shown, under 0.7 pixels outside the circle.
    if (input.SunElevation > -1)
        DrawSunSymbol(painter, CompassFrame::Project(input.SunAzimuth, input.SunElevation), input.CurrentKp);
    if (input.MoonElevation > -1 && !input.MoonSymbol.isNull())
        DrawMoonSymbol(painter, input.MoonSymbol, CompassFrame::Project(input.MoonAzimuth, input.MoonElevation),
                       MoonSymbolTurn(input.MoonAzimuth, input.MoonElevation, input.SunAzimuth, input.SunElevation,
                                      input.MoonLitOnTheRight));
    if (input.AssumedKp)
        DrawAssumedKpNote(painter, QRectF(0, CompassFrame::Size - 30, CompassFrame::Size, 26), *input.AssumedKp);
    // Painting has to be finished before the pixels are read.
    painter.end();

    const double disc = std::numbers::pi * CompassFrame::Radius * CompassFrame::Radius;
    // The disc covers about 12272 pixels, so 6136 matching ones give 50. Pixels blended at an edge
    // or painted over by ring, Sun or Moon do not match.
    icon.Cover = CountColorPixels(image, OvalColour, CuspColour) / disc * 100;
    icon.Image = image;
    return icon;
}

int CountColorPixels(const QImage &image, std::uint32_t c1, std::uint32_t c2)
{
    if (image.isNull())
        return 0;
    // Unpremultiplied pixels compare directly with ARGB constants. Rows are fetched one at a time,
    // since scan lines may be padded.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        n += int(std::count_if(line, line + argb.width(), [&](QRgb p) { return p == c1 || p == c2; }));
    }
    return n;
}
