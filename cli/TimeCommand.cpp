/*
 * Prints one UTC moment as day number, Julian day and Greenwich sidereal time, the last converted
 * from radians to degrees.
 */
#include "astro/TimeAngle.h"
#include "cli/CliCommand.h"

#include "cli/CliJson.h"

static const CliCommand timeCommand("time", "time [--utc 2000-01-01T12:00:00Z]", [](const CliArgs &args) {
    args.allowOnly({"--utc"});
    const TDateTime t = args.utc("--utc");
    const double jd = JulianDay(t);
    return CliObject{{"day_number", DayNumber(t)},
                       {"julian_day", jd},
                       {"gmst_deg", SiderealTime(jd) * RadToDeg}};
});
