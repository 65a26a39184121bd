/*
 * Paints the sky as a grid of 3-degree cells, each in the one colour SkyColor gives for its
 * direction and the Sun's position. SunOverDay supplies the Sun positions for the columns of
 * DrawDaylightBand, where time runs along x and elevation up the picture. DrawDaylightDisc uses a
 * single Sun position and places its cells through SkyProjection.
 */
#include "sky/AllSkyDaylight.h"
#include "sky/SkyColor.h"
#include "sky/SkyProjection.h"
#include <QPainter>

namespace {

constexpr double CellDegrees = 3;
// Cells start at 0, 3 … 360, so the last column covers the first again and closes the circle.
constexpr int DiscAzimuthCells = 121;
constexpr int DiscElevationCells = 31;

// The cell outline in its own colour first, then the fill, so neighbours leave no seams.
void PaintCell(QPainter &painter, const QPolygonF &cell, std::uint32_t argb)
{
    const QColor colour = QColor::fromRgba(argb);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(cell);
}

// A transparent picture painted by draw with an anti-aliased painter.
template <class Draw> QImage Paint(int width, int height, Draw draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter lets go of the image before it is handed back.
    painter.end();
    return image;
}

} // namespace

std::array<THorizontal, DaylightBandColumns> SunOverDay(TDateTime dayStart, double latitude, double longitude)
{
    TOrbitalTable table;
    std::array<THorizontal, DaylightBandColumns> sun;
    // Column 45 is half a day after dayStart.
    for (int i = 0; i < DaylightBandColumns; ++i)
        sun[i] = HorizontalPosition(BodySun, latitude, longitude, dayStart + double(i) / DaylightBandColumns, table);
    return sun;
}

QImage DrawDaylightBand(const TDaylightBandInput &input)
{
    const double span = 90.0 - input.ElevationFloor;
    // Maps elevation to pixels from the top. With a floor of -10 the span is 100, so 90 lands at
    // 0, the horizon at 216 and the floor at 240; the 24 pixels under the horizon get no cells.
    const auto y = [&](double e) { return (90 - e) * DaylightBandHeight / span; };
    return Paint(DaylightBandWidth, DaylightBandHeight, [&](QPainter &painter) {
        for (int i = 0; i < DaylightBandColumns; ++i) {
            const THorizontal &sun = input.Sun[i];
            // Edges stay fractional, about 3.56 pixels apart, and each column ends exactly where
            // the next begins.
            const double x0 = double(DaylightBandWidth) * i / DaylightBandColumns;
            const double x1 = double(DaylightBandWidth) * (i + 1) / DaylightBandColumns;
            for (int j = 0; j < DaylightBandRows; ++j) {
                const double k = CellDegrees * j;
                const QPolygonF cell({{x0, y(k)}, {x1, y(k)}, {x1, y(k + CellDegrees)}, {x0, y(k + CellDegrees)}});
                // Viewing at the Sun's own azimuth leaves only the elevation to vary within a
                // column.
                PaintCell(painter, cell, SkyColor({sun.Elevation, sun.Azimuth, k, sun.Azimuth}));
            }
        }
    });
}

QImage DrawDaylightDisc(const TDaylightDiscInput &input)
{
    return Paint(SkyProjection::Size, SkyProjection::Size, [&](QPainter &painter) {
        for (int i = 0; i < DiscElevationCells; ++i) {
            const double e = CellDegrees * i;
            for (int j = 0; j < DiscAzimuthCells; ++j) {
                const double a = CellDegrees * j;
                // The top row folds through the centre and covers the zenith.
                const QPolygonF cell({SkyProjection::Project(a, e), SkyProjection::Project(a + CellDegrees, e),
                                      SkyProjection::Project(a + CellDegrees, e + CellDegrees),
                                      SkyProjection::Project(a, e + CellDegrees)});
                PaintCell(painter, cell, SkyColor({input.SunElevation, input.SunAzimuth, e, a}));
            }
        }
    });
}
