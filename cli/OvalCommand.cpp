/*
 * Registers the oval command, which prints the boundaries of the auroral oval for a Kp value and
 * the outline points of both hemispheres at a given time. The boundaries depend on Kp alone; the
 * geometry then adds the magnetic poles of the chosen epoch, the Sun's right ascension and the
 * sidereal time. Points are stored as float and pass through ShortestDouble on their way to JSON.
 */
#include "astro/Ephemeris.h"
#include "astro/TimeAngle.h"
#include "aurora/OvalGeometry.h"
#include "cli/CliCommand.h"

#include "cli/CliJson.h"
#include <charconv>
#include <cstdlib>

namespace {

CliArray ToJson(const TOvalBoundary &boundary)
{
    CliArray array;
    for (double v : boundary)
        array.append(v);
    return array;
}

// The shortest decimal that reads back as the same float, so 83.9858f prints as 83.9858.
double ShortestDouble(float value)
{
    char text[32];
    // to_chars writes no terminator but strtod needs one; the size given above keeps a byte free
    // for it. Widening the float directly would print a long tail of digits.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

CliArray ToJson(const std::vector<TOvalPoint> &points)
{
    CliArray array;
    for (const TOvalPoint &p : points)
        array.append(CliArray{ShortestDouble(p.latitude), ShortestDouble(p.Longitude)});
    return array;
}

} // namespace

static const CliCommand ovalCommand(
    "oval", "oval --kp 3 [--utc 2026-12-31T22:00:00Z] [--epoch 0..3]", [](const CliArgs &args) {
        args.allowOnly({"--kp", "--utc", "--epoch"});
        const double kp = args.number("--kp");
        // Both ends are allowed, and the negated form also refuses NaN.
        if (!(kp >= 0.0 && kp <= 9.0))
            throw CliUsageError("--kp must lie in 0 … 9");
        const TOvalBoundaries boundaries = ComputeOvalBoundaries(InitOvalCoefficients(), kp);
        CliObject result{{"kp", kp},
                           {"al", KpToAL(kp)},
                           {"poleward", ToJson(boundaries.poleward)},
                           {"equatorward", ToJson(boundaries.equatorward)},
                           {"diffuse", ToJson(boundaries.diffuse)}};
        // One time serves both the Sun's position and the sidereal time, which must belong to the
        // same moment.
        const TDateTime t = args.utc("--utc");
        const double jd = JulianDay(t);
        const int epoch = args.has("--epoch") ? args.integer("--epoch") : 0;
        // The epoch indexes MagPoleTable, so it must be checked before the lookup.
        if (epoch < 0 || epoch >= MagEpochCount)
            throw CliUsageError("--epoch must be 0, 1, 2 or 3");
        const TMagPoles poles = MagPoleTable[epoch];
        TOrbitalTable table;
        // Must run before table[BodySun] is read; the obliquity it returns is not needed here.
        ComputeEphemeris(t, table);
        const TOvalGeometry geometry =
            ComputeOvalGeometry(boundaries, poles, BuildMagFrames(poles), table[BodySun].RA,
                                SiderealTime(jd) * RadToDeg);
        // Inserted after the boundaries, so the points come last in the printed document.
        result.insert("points_n", ToJson(geometry.north.points));
        result.insert("points_s", ToJson(geometry.south.points));
        return result;
    });
