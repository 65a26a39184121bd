/*
 * Registers the horizontal command, which prints the azimuth and elevation of one body for a place
 * and time.
 */
#include "astro/Ephemeris.h"
#include "cli/CliCommand.h"

#include "cli/CliJson.h"
#include <cmath>

static const CliCommand horizontalCommand(
    "horizontal", "horizontal --body 1 --lat 69.65 --lon 18.96 [--utc 2024-05-11T00:00:00Z]",
    [](const CliArgs &args) {
        args.allowOnly({"--body", "--lat", "--lon", "--utc"});
        const int body = args.integer("--body");
        // The index is checked before it goes into the calculation, which works on a table of
        // BodyCount bodies.
        if (body < 0 || body >= BodyCount)
            throw CliUsageError("--body: index 0 (Sun) … 9 (Pluto)");
        const double lat = args.number("--lat");
        if (std::fabs(lat) > 90)
            throw CliUsageError("--lat: degrees -90 … 90");
        // HorizontalPosition needs a table to work with; only the position it returns is printed.
        TOrbitalTable table{};
        const THorizontal h =
            HorizontalPosition(body, lat, args.number("--lon"), args.utc("--utc"), table);
        return CliObject{{"azimuth", h.Azimuth}, {"elevation", h.Elevation}};
    });
