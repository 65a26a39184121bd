#include "astro/Ephemeris.h"
#include "astro/SunMoonDay.h"
#include "cli/CliCommand.h"

#include "cli/CliJson.h"
#include <cmath>

static QJsonValue TimeOfDayOrNull(const std::optional<double> &fraction)
{
    return fraction ? QJsonValue(FormatTimeOfDay(*fraction)) : QJsonValue(QJsonValue::Null);
}

static const CliCommand sunMoonCommand(
    "sunmoon", "sunmoon --lat 69.65 --lon 18.96 --utc 2024-12-21T12:00:00Z",
    [](const CliArgs &args) {
        args.allowOnly({"--lat", "--lon", "--utc"});
        const double lat = args.number("--lat");
        if (std::fabs(lat) > 90)
            throw CliUsageError("--lat: degrees -90 … 90");
        const double lon = args.number("--lon");
        const TDateTime t = args.utc("--utc");

        TSunMoonDay day;
        if (!ComputeSunMoonDay(t, lat, lon, day))
            throw CliFailure(SunMoonDayFailureText);
        CliArray samples;
        for (const TDaySample &s : day.DaySamples) {
            samples.append(CliObject{{"utc", FormatIsoUtc(s.Time)},
                                       {"sun_el", s.SunElevation},
                                       {"sun_az", s.SunAzimuth},
                                       {"moon_el", s.MoonElevation},
                                       {"moon_az", s.MoonAzimuth},
                                       {"moon_phase", s.MoonPhase}});
        }
        TOrbitalTable table{};
        const double sunElevation = HorizontalPosition(BodySun, lat, lon, t, table).Elevation;
        const TMoonPhaseName moon = MoonPhaseName(t);
        return CliObject{{"samples", samples},
                           {"sun_rise", day.SunRiseText},
                           {"sun_set", day.SunSetText},
                           {"moon_rise", day.MoonRiseText},
                           {"moon_set", day.MoonSetText},
                           {"dark_known", day.DarkKnown},
                           {"dark_start", TimeOfDayOrNull(day.DarkStart)},
                           {"dark_end", TimeOfDayOrNull(day.DarkEnd)},
                           {"elevation_floor", ElevationFloor(day.DayMinElevation)},
                           {"current_hour_index", day.CurrentHourIndex},
                           {"twilight", TwilightName(sunElevation)},
                           {"day_phase", DayPhaseName(sunElevation, t, day.DaySamples)},
                           {"moon_phase_name", moon.Name},
                           {"moon_waxing", moon.Waxing}};
    });
