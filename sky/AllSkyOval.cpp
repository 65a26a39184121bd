/*
 * Turns a ring of oval points into sky polygons for one observer and paints them. DrawOvalSky
 * picks the ring and passes it to OvalSkyPolygons, which gets each point's direction from
 * OvalPointDirection and maps it through the caller's projection. Band then cuts the projected
 * ring into oval and cusps, and OutlineThenFill paints them. Because the projection is a
 * parameter, the same geometry can serve frames of other sizes.
 */
#include "sky/AllSkyOval.h"

#include "forecast/AssumedKpNote.h"
#include "astro/TimeAngle.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Flattening = 0.0033528106647474805; // WGS 84
constexpr int Samples = OvalSampleCount;             // 241 per boundary
constexpr int CuspEnd = 19;                          // samples 0 … 19 and 221 … 240 are the cusps
// 241 − 1 − 19 = 221. Samples 19 and 221 belong to the oval and to a cusp alike, so no gap opens
// between the bands.
constexpr int CuspStart = Samples - 1 - CuspEnd;
constexpr QRgb StrokeColour = 0xFFA9A9A9;
constexpr QRgb OvalColour = 0xFF008000;
constexpr QRgb CuspColour = 0xFFFF0000;

struct Vec3
{
    double x, y, z;
};

// Geodetic position to Earth-centred coordinates, in the unit of radius. The radius is the
// equatorial one: at a pole z comes out as radius · (1 − Flattening), about 6349.6 for 6371.
Vec3 OnEllipsoid(double latitude, double longitude, double radius)
{
    const double phi = latitude * DegToRad;
    const double lambda = longitude * DegToRad;
    const double c = 1 / std::sqrt(1 - Flattening * (2 - Flattening) * std::sin(phi) * std::sin(phi));
    const double s = (1 - Flattening) * (1 - Flattening) * c;
    return {radius * c * std::cos(phi) * std::cos(lambda), radius * c * std::cos(phi) * std::sin(lambda),
            radius * s * std::sin(phi)};
}

// Equatorward A[from … to] then poleward B[to … from] back, closed at A[from].
QPolygonF Band(const QPolygonF &projected, int from, int to)
{
    QPolygonF polygon;
    for (int k = from; k <= to; ++k)
        polygon << projected[k];
    // Poleward sample k sits at index 241 + k. Walking it backwards keeps the outline from
    // crossing over between the boundaries.
    for (int k = to; k >= from; --k)
        polygon << projected[Samples + k];
    polygon << projected[from];
    return polygon;
}

void OutlineThenFill(QPainter &painter, const QPolygonF &polygon, QColor fill)
{
    // The fill goes on last and hides the inner half of the stroke, so about 2 of its 4 pixels
    // stay visible outside the edge.
    painter.setPen(QPen(QColor::fromRgba(StrokeColour), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
}

} // namespace

double OvalOpacityForSun(double sunElevation)
{
    if (sunElevation > 0)
        return 0.1;
    if (sunElevation < -6)
        return 0.4;
    // Meets both limits without a jump: 0.1 at 0°, 0.25 at −3°, 0.4 at −6°.
    return 0.1 - 0.05 * sunElevation;
}

SkyProjection::TSkyDirection OvalPointDirection(double observerLatitude, double observerLongitude,
                                                double pointLatitude, double pointLongitude)
{
    const Vec3 o = OnEllipsoid(observerLatitude, observerLongitude, ObserverRadiusKm);
    const Vec3 p = OnEllipsoid(pointLatitude, pointLongitude, EmissionRadiusKm);
    const double dx = p.x - o.x, dy = p.y - o.y, dz = p.z - o.z;
    const double sp = std::sin(observerLatitude * DegToRad), cp = std::cos(observerLatitude * DegToRad);
    const double sl = std::sin(observerLongitude * DegToRad), cl = std::cos(observerLongitude * DegToRad);
    // Rotates the offset into the observer's south, east and up axes. With observer and point both
    // at latitude 0, longitude 0, dx = 110, so up and range are both 110 and the sine of the
    // elevation is 1.
    const double south = sp * cl * dx + sp * sl * dy - cp * dz;
    const double east = -sl * dx + cl * dy;
    const double up = cp * cl * dx + cp * sl * dy + sp * dz;
    const double range = std::sqrt(south * south + east * east + up * up);
    return {Rev(std::atan2(east, -south) * RadToDeg, 360), ArcSine(up / range) * RadToDeg};
}

TOvalSkyPolygons OvalSkyPolygons(double observerLatitude, double observerLongitude,
                                 std::span<const TOvalPoint> ring,
                                 const std::function<QPointF(double, double)> &project)
{
    TOvalSkyPolygons polygons;
    // Band indexes as far as 481 without a check of its own, so a ring of another size must stop
    // here.
    if (ring.size() != std::size_t(OvalPointCount))
        return polygons;
    QPolygonF projected;
    projected.reserve(OvalPointCount);
    for (const TOvalPoint &point : ring) {
        const auto d = OvalPointDirection(observerLatitude, observerLongitude, point.latitude, point.Longitude);
        // Pinned points run along the horizon circle, which keeps the polygons whole. A ring
        // entirely below would collapse onto that circle, so AboveHorizon lets the caller skip it.
        const double elevation = std::max(d.Elevation, 0.0);
        polygons.AboveHorizon = polygons.AboveHorizon || elevation > 0;
        projected << project(d.Azimuth, elevation);
    }
    polygons.Oval = Band(projected, CuspEnd, CuspStart);
    polygons.Cusp1 = Band(projected, 0, CuspEnd);
    polygons.Cusp2 = Band(projected, CuspStart, Samples - 1);
    return polygons;
}

QImage DrawOvalSky(const TOvalSkyInput &input)
{
    QImage image(SkyProjection::Size, SkyProjection::Size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    const auto polygons = OvalSkyPolygons(input.Latitude, input.Longitude,
                                          input.Latitude > 0 ? input.North : input.South, SkyProjection::Project);
    if (polygons.AboveHorizon) {
        OutlineThenFill(painter, polygons.Oval, QColor::fromRgba(OvalColour));
        OutlineThenFill(painter, polygons.Cusp1, QColor::fromRgba(CuspColour));
        OutlineThenFill(painter, polygons.Cusp2, QColor::fromRgba(CuspColour));
    }
    // Does not depend on the oval: the note is painted even when no ring point is above the
    // horizon.
    if (input.AssumedKp)
        DrawAssumedKpNote(painter, QRectF(0, SkyProjection::NoteTop, SkyProjection::Size, SkyProjection::NoteHeight),
                          *input.AssumedKp);
    painter.end();
    return image;
}
