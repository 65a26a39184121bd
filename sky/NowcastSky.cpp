#include "sky/NowcastSky.h"

#include "sky/AllSkyOval.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb StrokeColour = 0xFFA9A9A9;
constexpr QRgb FillColour = 0xFF008000;
// Arc from the observer beyond which a point at the emission height is below the horizon.
const double HorizonArc = std::acos(ObserverRadiusKm / EmissionRadiusKm) * 180 / M_PI;

// The cell around a grid point (half a degree each way), as seen from the observer; empty when
// all of it lies below the horizon.
QPolygonF CellInSky(const TNowcastSkyInput &in, int longitude, int latitude)
{
    const double corners[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    QPolygonF cell;
    bool above = false;
    for (const auto &[dlon, dlat] : corners) {
        const double lat = std::clamp(latitude + dlat, -90.0, 90.0);
        const auto d = OvalPointDirection(in.Latitude, in.Longitude, lat, longitude + dlon);
        above = above || d.Elevation > 0;
        cell << SkyProjection::Project(d.Azimuth, std::max(d.Elevation, 0.0));
    }
    return above ? cell : QPolygonF();
}

} // namespace

QImage DrawNowcastSky(const TNowcastSkyInput &in)
{
    QImage image(SkyProjection::Size, SkyProjection::Size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    if (!in.Nowcast || !in.Nowcast->Source.Complete || in.Nowcast->Probability.size() != std::size_t(NowcastPoints))
        return image;
    // The cells within the horizon's reach: a band of latitudes, and the longitudes that band spans.
    const double reach = HorizonArc + 1;
    const int south = int(std::floor(std::max(-90.0, in.Latitude - reach)));
    const int north = int(std::ceil(std::min(90.0, in.Latitude + reach)));
    const int poleward = std::max(std::abs(south), std::abs(north));
    const int lonReach = poleward >= 89 ? 180 : std::min(180, int(std::ceil(reach / std::cos(poleward * M_PI / 180))));
    QPainterPath sky;
    sky.setFillRule(Qt::WindingFill);
    for (int dl = -lonReach; dl <= lonReach && dl < 360 - lonReach; ++dl) {
        const int longitude = int(std::lround(in.Longitude)) + dl;
        const int column = ((longitude % NowcastLongitudes) + NowcastLongitudes) % NowcastLongitudes;
        for (int latitude = south; latitude <= north; ++latitude) {
            if (in.Nowcast->Probability[std::size_t(column * NowcastLatitudes + latitude + 90)] < NowcastSkyThreshold)
                continue;
            if (const QPolygonF cell = CellInSky(in, longitude, latitude); !cell.isEmpty())
                sky.addPolygon(cell), sky.closeSubpath();
        }
    }
    if (sky.isEmpty())
        return image;
    QPainter painter;
    if (!painter.begin(&image))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = sky.simplified();
    painter.setPen(QPen(QColor::fromRgba(StrokeColour), 4));
    painter.drawPath(shape);
    painter.fillPath(shape, QColor::fromRgba(FillColour));
    painter.end();
    return image;
}
