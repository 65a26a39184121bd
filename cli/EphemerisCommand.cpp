/*
 * Registers the ephemeris command, which prints the obliquity and one object per body for a single
 * moment. ComputeEphemeris fills the table and returns the obliquity, so it must run before the
 * loop that turns the rows into JSON in table order.
 */
#include "astro/Ephemeris.h"
#include "cli/CliCommand.h"
#include "cli/CliJson.h"

static const CliCommand ephemerisCommand(
    "ephemeris", "ephemeris [--utc 2024-05-11T00:00:00Z]", [](const CliArgs &args) {
        args.allowOnly({"--utc"});
        // The time is read once and kept, so the "utc" printed is the very moment computed for,
        // even when it defaults to now.
        const TDateTime t = args.utc("--utc");
        TOrbitalTable table{};
        const double obliquity = ComputeEphemeris(t, table);
        CliArray bodies;
        for (const TOrbital_Elements &b : table) {
            bodies.append(CliObject{{"name", b.Name},
                                      {"ra", b.RA},
                                      {"dec", b.DEC},
                                      {"distance_au", b.DISTANCE},
                                      {"fov_deg", b.FOV},
                                      {"phase", b.Phase},
                                      {"elong", b.ELONG},
                                      {"mv", b.Mv},
                                      {"color", CliColor(b.Color)}});
        }
        return CliObject{{"utc", CliTime(t)}, {"obliquity", obliquity}, {"bodies", bodies}};
    });
