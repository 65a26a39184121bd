/*
 * Turns the nowcast grid into a picture by blending the four grid points around each pixel centre
 * and looking the result up in a colour table. NowcastColour defines the colours and fills that
 * table once, on the first texture with a usable grid. Column positions are worked out once per
 * picture and shared by all rows, which keeps the inner loop short.
 */
#include "spaceweather/NowcastLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct TColourStop {
    double percent;
    int r, g, b, a;
};

// Faint green where aurora may just be seen, opaque red for a near-certain display.
constexpr std::array<TColourStop, 4> Stops{{
    {NowcastLayerThreshold, 40, 220, 90, 70},
    {30, 120, 240, 60, 150},
    {60, 250, 230, 40, 190},
    {90, 240, 50, 40, 220},
}};

// Where a pixel centre falls between two grid points.
struct TBetween {
    // Both are offsets of a column's first value in the grid, already multiplied by
    // NowcastLatitudes, so adding a row number gives the index.
    int low, high;
    float fraction;
};

// Colours of 0 … 100 % in tenths, so that a pixel costs a table look-up.
std::array<QRgb, 1001> ColourTable();

} // namespace

QRgb NowcastColour(double percent)
{
    // Written as a negation so that NaN also comes out clear.
    if (!(percent >= NowcastLayerThreshold))
        return qRgba(0, 0, 0, 0);
    if (percent >= Stops.back().percent) {
        const TColourStop &top = Stops.back();
        return qRgba(top.r, top.g, top.b, top.a);
    }
    // The two checks above leave a percent from the first stop up to just below the last, so a
    // stop above it exists and has one before it. For 45 % the stops are 30 and 60, t is 0.5 and
    // the colour is 185, 235, 50 with alpha 170.
    const auto upper = std::find_if(Stops.begin(), Stops.end(), [&](const TColourStop &s) { return s.percent > percent; });
    const TColourStop &a = *(upper - 1), &b = *upper;
    const double t = (percent - a.percent) / (b.percent - a.percent);
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
}

namespace {

std::array<QRgb, 1001> ColourTable()
{
    std::array<QRgb, 1001> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = NowcastColour(double(i) / 10);
    return table;
}

} // namespace

QImage NowcastLayerTexture(const TOvationNowcast &nowcast, int width)
{
    // Rounds down to an even width of at least 2, so that the height is exactly half and one step
    // serves both axes.
    width = std::max(width, 2) & ~1;
    const int height = width / 2;
    QImage texture(width, height, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    // The size check also guards the unchecked grid reads below.
    if (!nowcast.Source.Complete || nowcast.Probability.size() != std::size_t(NowcastPoints))
        return texture;
    static const std::array<QRgb, 1001> colours = ColourTable();
    const double step = 360.0 / width;
    std::vector<TBetween> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        // At width 720 the first pixel lies at 180.25°, giving column 180 and fraction 0.25. The
        // column after the last is the first again, which closes the seam at Greenwich.
        const double longitude = std::fmod(180 + (x + 0.5) * step, 360.0); // −180 … 180 as 0 … 360 °E
        const int low = int(longitude);
        columns[std::size_t(x)] = {low * NowcastLatitudes, ((low + 1) % NowcastLongitudes) * NowcastLatitudes,
                                   float(longitude - low)};
    }
    const float *grid = nowcast.Probability.data();
    for (int y = 0; y < height; ++y) {
        // Picture rows run from the north down while grid rows run from the south up: at width
        // 720, y = 0 gives 179.75, between rows 179 and 180.
        const double row = 90 - (y + 0.5) * step + 90; // 0 … 180 from the south pole
        const int south = int(row), north = std::min(south + 1, NowcastLatitudes - 1);
        const float fy = float(row - south);
        auto *line = reinterpret_cast<QRgb *>(texture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const TBetween &c = columns[std::size_t(x)];
            // Blends along longitude on the southern and northern rows first, then between the two
            // by latitude.
            const float s = grid[c.low + south] + (grid[c.high + south] - grid[c.low + south]) * c.fraction;
            const float n = grid[c.low + north] + (grid[c.high + north] - grid[c.low + north]) * c.fraction;
            // Rounds to the nearest tenth of a percent; the clamp keeps the index within 0 … 1000,
            // the bounds of the table.
            line[x] = colours[std::size_t(std::clamp(s + (n - s) * fy, 0.0f, 100.0f) * 10 + 0.5f)];
        }
    }
    return texture;
}
