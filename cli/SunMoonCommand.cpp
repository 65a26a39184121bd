/*
 * Computes the sun and moon data of one UTC day at a site and prints it as JSON. ComputeSunMoonDay
 * supplies the samples, the rise and set texts and the dark hours. The handler then anchors those
 * to the start of the day and adds what holds at the requested moment itself, such as twilight and
 * moon phase. The one zone settled at the start is used for the local times throughout.
 */
#include "astro/Ephemeris.h"
#include "astro/SunMoonDay.h"
#include "cli/CliCommand.h"
#include "cli/CliJson.h"
#include "cli/CliZone.h"
#include "places/LocalTime.h"

#include <cmath>

// Day counts start at 1899-12-30; before it the count's time of day runs backwards.
static TDateTime SupportedUtc(const CliArgs &args)
{
    const TDateTime t = args.utc("--utc");
    // Zero is the first supported moment, so 1899-12-30T00:00:00Z itself still passes.
    if (t < 0)
        throw CliUsageError(QString("--utc: dates before 1899-12-30T00:00:00Z are not supported: %1")
                                .arg(args.text("--utc"))
                                .toStdString());
    return t;
}

// A missing moment becomes a default CliJson, so the key stays in the reply on days without that
// event.
static CliJson LocalOrNull(const std::optional<TDateTime> &t, const QTimeZone &zone)
{
    return t ? CliLocalTime(*t, zone) : CliJson();
}

// The fraction is in days, the unit of TDateTime, so 0.75 gives 18:00 UTC on the day of dayStart.
// An empty fraction stays empty instead of turning into midnight.
static std::optional<TDateTime> DarkMoment(const std::optional<double> &fraction, TDateTime dayStart)
{
    return fraction ? std::optional<TDateTime>(dayStart + *fraction) : std::nullopt;
}

static const CliCommand sunMoonCommand(
    "sunmoon", "sunmoon --lat 69.65 --lon 18.96 [--utc 2024-12-21T12:00:00Z] [--zone IANA]",
    [](const CliArgs &args) {
        args.allowOnly({"--lat", "--lon", "--utc", "--zone"});
        const double lat = args.number("--lat");
        if (std::fabs(lat) > 90)
            throw CliUsageError("--lat: degrees -90 … 90");
        const double lon = args.number("--lon");
        const TDateTime t = SupportedUtc(args);
        const QTimeZone zone = ZoneArgument(args, lat, lon);

        TSunMoonDay day;
        // A day that cannot be computed is a CliFailure, not a usage error, so main returns 1 and
        // not 2.
        if (!ComputeSunMoonDay(t, lat, lon, day))
            throw CliFailure(SunMoonDayFailureText);
        CliArray samples;
        for (const TDaySample &s : day.DaySamples) {
            samples.append(CliObject{{"utc", CliTime(s.Time)},
                                       {"utc_local", CliLocalTime(s.Time, zone)},
                                       {"sun_el", s.SunElevation},
                                       {"sun_az", s.SunAzimuth},
                                       {"moon_el", s.MoonElevation},
                                       {"moon_az", s.MoonAzimuth},
                                       {"moon_phase", s.MoonPhase}});
        }
        TOrbitalTable table{};
        // Taken at t itself and not from the nearest sample, since twilight and day_phase below
        // describe the requested moment.
        const double sunElevation = HorizontalPosition(BodySun, lat, lon, t, table).Elevation;
        const TMoonPhaseName moon = MoonPhaseName(t);
        // The rise and set texts and the dark fractions carry no date of their own, so they are
        // all resolved against this day. For 2024-12-21T12:00:00Z it is 2024-12-21T00:00:00Z.
        const TDateTime dayStart = DatePart(t);
        // Each moment is resolved once and written twice below, in UTC and in the zone, so the two
        // fields cannot disagree.
        const auto sunRise = RiseSetMoment(day.SunRiseText, dayStart);
        const auto sunSet = RiseSetMoment(day.SunSetText, dayStart);
        const auto moonRise = RiseSetMoment(day.MoonRiseText, dayStart);
        const auto moonSet = RiseSetMoment(day.MoonSetText, dayStart);
        const auto darkStart = DarkMoment(day.DarkStart, dayStart);
        const auto darkEnd = DarkMoment(day.DarkEnd, dayStart);
        // Waxing is compared with 1, so any other value comes out as false in moon_waxing.
        return CliObject{{"samples", samples},
                           {"sun_rise", CliTime(sunRise)},
                           {"sun_rise_local", LocalOrNull(sunRise, zone)},
                           {"sun_set", CliTime(sunSet)},
                           {"sun_set_local", LocalOrNull(sunSet, zone)},
                           {"moon_rise", CliTime(moonRise)},
                           {"moon_rise_local", LocalOrNull(moonRise, zone)},
                           {"moon_set", CliTime(moonSet)},
                           {"moon_set_local", LocalOrNull(moonSet, zone)},
                           {"dark_known", day.DarkKnown},
                           {"dark_start", CliTime(darkStart)},
                           {"dark_start_local", LocalOrNull(darkStart, zone)},
                           {"dark_end", CliTime(darkEnd)},
                           {"dark_end_local", LocalOrNull(darkEnd, zone)},
                           {"elevation_floor", ElevationFloor(day.DayMinElevation)},
                           {"current_hour_index", day.CurrentHourIndex},
                           {"twilight", TwilightName(sunElevation)},
                           {"day_phase", DayPhaseName(sunElevation, t, day.DaySamples)},
                           {"moon_phase_name", moon.Name},
                           {"moon_waxing", moon.Waxing == 1},
                           {"time_zone", QString::fromLatin1(zone.id())}};
    });
