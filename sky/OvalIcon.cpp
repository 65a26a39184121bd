#include "sky/OvalIcon.h"

#include "sky/AllSkyOval.h"
#include "sky/Compass.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr QRgb OvalColour = 0xFF008000;
constexpr QRgb CuspColour = 0xFFFF0000;
constexpr int Samples = OvalPointCount / 2;
constexpr int CuspEnd = 19;
constexpr int CuspStart = Samples - 1 - CuspEnd;

// Equatorward points from … to, then poleward back, closed.
QPolygonF Band(const std::vector<QPointF> &points, int from, int to)
{
    QPolygonF polygon;
    for (int k = from; k <= to; ++k)
        polygon << points[k];
    for (int k = to; k >= from; --k)
        polygon << points[Samples + k];
    polygon << points[from];
    return polygon;
}

void DrawOval(QPainter &painter, const TOvalIconInput &input)
{
    if (input.Ring.size() != std::size_t(OvalPointCount))
        return;
    std::vector<QPointF> points;
    points.reserve(input.Ring.size());
    double highest = 0;
    int rises = 0;
    for (const TOvalPoint &p : input.Ring) {
        const auto d = OvalPointDirection(input.Latitude, input.Longitude, p.latitude, p.Longitude);
        const double elevation = std::max(d.Elevation, 0.0);
        if (elevation > highest) {
            highest = elevation;
            ++rises;
        }
        points.push_back(CompassFrame::Project(d.Azimuth, elevation));
    }
    if (rises < 1)
        return;
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(OvalColour));
    painter.drawPolygon(Band(points, CuspEnd, CuspStart));
    painter.setBrush(QColor::fromRgba(CuspColour));
    painter.drawPolygon(Band(points, 0, CuspEnd));
    painter.drawPolygon(Band(points, CuspStart, Samples - 1));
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
    OutlineRing(painter, ring);
    if (input.SunElevation > -1)
        DrawSunSymbol(painter, CompassFrame::Project(input.SunAzimuth, input.SunElevation), input.CurrentKp);
    if (input.MoonElevation > -1 && !input.MoonSymbol.isNull())
        DrawMoonSymbol(painter, input.MoonSymbol, CompassFrame::Project(input.MoonAzimuth, input.MoonElevation));
    painter.end();

    const double disc = std::numbers::pi * CompassFrame::Radius * CompassFrame::Radius;
    icon.Cover = CountColorPixels(image, OvalColour, CuspColour) / disc * 100;
    icon.Image = image;
    return icon;
}

int CountColorPixels(const QImage &image, std::uint32_t c1, std::uint32_t c2)
{
    if (image.isNull())
        return 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        n += int(std::count_if(line, line + argb.width(), [&](QRgb p) { return p == c1 || p == c2; }));
    }
    return n;
}
