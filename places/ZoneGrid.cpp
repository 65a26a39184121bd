/*
 * Decodes a run-length coded grid of time zones and finds the zone name for a latitude and
 * longitude. ParseZoneGrid turns the bytes into rows of (end column, zone index) pairs, ZoneAt
 * picks a row and searches it, and TimeZoneAt joins the two on built-in data, parsed once. Data
 * that fails a check gives an empty grid, for which ZoneAt answers Etc/UTC.
 */
#include "places/ZoneGrid.h"
#include "places/PlaceTables.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

TZoneGrid ParseZoneGrid(const QStringList &zones, const QByteArray &grid)
{
    const auto *words = reinterpret_cast<const uchar *>(grid.constData());
    const qsizetype wordCount = grid.size() / 2;
    qsizetype at = 2;
    const auto next = [&](uint16_t &word) {
        if (at >= wordCount)
            return false;
        word = qFromLittleEndian<uint16_t>(words + 2 * at++);
        return true;
    };
    TZoneGrid result;
    uint16_t width = 0, height = 0;
    if (!grid.startsWith("VZG1") || !next(width) || !next(height) || width == 0)
        return {};
    result.Rows.resize(height);
    for (auto &row : result.Rows) {
        uint16_t runs = 0;
        if (!next(runs))
            return {};
        uint32_t column = 0;
        for (uint16_t i = 0; i < runs; ++i) {
            uint16_t zone = 0, length = 0;
            if (!next(zone) || !next(length) || zone >= zones.size() || length == 0)
                return {};
            column += length;
            // Stores the exclusive end column: lengths 3 and 5 become ends 3 and 8. The cap stops
            // an overlong row wrapping in 16 bits before the check below rejects it.
            row.emplace_back(uint16_t(std::min<uint32_t>(column, width)), zone);
        }
        if (column != width)
            return {};
    }
    result.Width = width;
    result.Height = height;
    result.Zones = zones;
    return result;
}

QString ZoneAt(const TZoneGrid &grid, double latitude, double longitude)
{
    if (grid.Rows.empty() || !std::isfinite(latitude) || !std::isfinite(longitude))
        return QStringLiteral("Etc/UTC");
    const double step = 180.0 / grid.Height;
    const int row = std::clamp(int(std::floor((90 - latitude) / step)), 0, grid.Height - 1);
    // Wraps longitude into 0 to 360 counted from 180° west: -190 gives -10, then 350.
    const double east = std::fmod(std::fmod(longitude + 180, 360) + 360, 360);
    const int column = std::clamp(int(std::floor(east / (360.0 / grid.Width))), 0, grid.Width - 1);
    const auto &runs = grid.Rows[row];
    // With ends 3 and 8, column 3 gives the second run.
    const auto run = std::upper_bound(runs.begin(), runs.end(), column,
                                      [](int c, const auto &r) { return c < r.first; });
    return grid.Zones[run->second];
}

QString TimeZoneAt(double latitude, double longitude)
{
    static const TZoneGrid grid =
        ParseZoneGrid(BuiltInZones(), PlaceTable(QStringLiteral("ZONEGRID.bin")));
    return ZoneAt(grid, latitude, longitude);
}
