// Names of the light of a moment and of the Moon's phase; the chart's elevation floor.
#include "astro/SunMoonDay.h"
#include "astro/TimeAngle.h"
#include <cmath>

// Lowest elevation the chart shows, a multiple of ten from -90 to -10. The integer division drops
// toward zero and the further -10 then puts the floor below the scaled minimum: -23.4 gives -35.1,
// r = -35, then -30 - 10 = -40.
int ElevationFloor(double dayMinElevation)
{
    const int r = static_cast<int>(std::nearbyint(1.5 * dayMinElevation));
    const int lowest = 10 * (r / 10) - 10;
    // A minimum of -60 gives r = -90 and lowest = -100, below what an elevation can be.
    if (lowest < -90)
        return -90;
    // A day whose minimum is well above the horizon, such as 10 (r = 15, lowest = 0), still gets
    // ten degrees below it.
    return lowest >= 0 ? -10 : lowest;
}

// Rounds to the nearest hour and ignores the seconds. The result runs from 0 to 24, as 23:30 and
// later round up to 24, so an array indexed with it needs 25 entries.
int CurrentHourIndex(TDateTime viewTime)
{
    const TDecodedDateTime dt = DecodeDateTime(viewTime);
    // In the default rounding mode a half goes to the even hour: 12:30 gives 12, 13:30 gives 14.
    return static_cast<int>(std::nearbyint((dt.hour * 60 + dt.minute) / 60.0));
}

QString FormatTimeOfDay(double fraction)
{
    // Whole milliseconds first, as the clock does, so a crossing at 05:07:00 stays 05:07.
    const auto minutes =
        static_cast<std::uint16_t>(std::llround(fraction * 86400000) / 60000 % 1440);
    // The modulo above has already wrapped a fraction of 1.0 (minute 1440) to 00:00.
    return TwoDigits(minutes / 60) + ':' + TwoDigits(minutes % 60);
}

QString TwilightName(double e)
{
    // Every comparison with NaN is false, so without this test NaN would fall through to Night.
    if (std::isnan(e))
        return QStringLiteral("NA");
    // The tests run from bright to dark and each limit belongs to the brighter name: exactly -6 is
    // still civil twilight.
    if (e >= 0)
        return QStringLiteral("Day");
    if (e >= -6)
        return QStringLiteral("Civil Twilight");
    if (e >= -12)
        return QStringLiteral("Nautical Twilight");
    if (e >= -18)
        return QStringLiteral("Astronomical Twilight");
    return QStringLiteral("Night");
}

// The ranges are tested one after another and a later match overrides an earlier one. The name
// stays empty for a NaN elevation, and in the dawn and dusk range when t lies outside the samples
// or the elevation does not change around it.
QString DayPhaseName(double e, TDateTime t, const TDaySamples &samples)
{
    QString name;
    if (e >= 6)
        name = QStringLiteral("Daytime");
    // At exactly 6 this replaces the Daytime set just above.
    if (e > -4 && e <= 6)
        name = QStringLiteral("Golden hour");
    if (e >= -6 && e <= -4)
        name = QStringLiteral("Blue hour");
    // Elevation alone cannot tell dawn from dusk here, so the sample interval around t decides by
    // whether the Sun rises or sinks across it.
    if (e >= -18 && e < -6) {
        for (int k = 0; k + 1 < DaySampleCount; ++k) {
            if (samples[k].Time <= t && t <= samples[k + 1].Time) {
                const double change = samples[k + 1].SunElevation - samples[k].SunElevation;
                if (change > 0)
                    name = QStringLiteral("Dawn");
                else if (change < 0)
                    name = QStringLiteral("Dusk");
                // A moment that falls on a sample belongs to two intervals; stopping here lets the
                // earlier one decide.
                break;
            }
        }
    }
    if (e < -18)
        name = QStringLiteral("Nighttime");
    return name;
}

// Takes the time since a reference new moon modulo the mean length of a lunation and names the
// phase from that age in days. The number beside the name is 1 up to full moon and 2 after it.
TMoonPhaseName MoonPhaseName(TDateTime t)
{
    const double T = (JulianDay(t) - 2451545) / 36525;
    const double c = 29.5305888531 + 2.1621e-7 * T - 3.64e-10 * T * T;
    static const TDateTime referenceNewMoon = EncodeDateTime(2000, 1, 6, 18, 14, 0);
    // Whole lunations drop out in seconds. fmod keeps the sign of its first operand, so moments
    // before the reference come out negative and are lifted by one lunation below.
    double a = std::fmod((t - referenceNewMoon) * 86400, c * 86400);
    if (a < 0)
        a += c * 86400;
    const double age = a / (c * 86400) * c;

    const double f = c / 4, g = c / 2, h = 3 * c / 4;
    // New is what remains when no test matches: within one day of either end of the lunation. The
    // other principal phases also reach one day to each side, so with f near 7.38 an age of 7 is
    // already First Quarter.
    const char *name = "New";
    if (age > 1 && age < f - 1)
        name = "Waxing Crescent";
    else if (age >= f - 1 && age <= f + 1)
        name = "First Quarter";
    else if (age > f + 1 && age < g - 1)
        name = "Waxing Gibbous";
    else if (age >= g - 1 && age <= g + 1)
        name = "Full";
    else if (age > g + 1 && age < h - 1)
        name = "Waning Gibbous";
    else if (age >= h - 1 && age <= h + 1)
        name = "Third Quarter";
    else if (age > h + 1 && age < c - 1)
        name = "Waning Crescent";
    return {QString::fromLatin1(name), age <= g ? 1 : 2, age};
}
