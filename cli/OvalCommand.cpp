#include "astro/TimeAngle.h"
#include "aurora/OvalGeometry.h"
#include "cli/CliCommand.h"

#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Sun's right ascension in degrees from the low-precision solar formulae (about 0.01°).
double SunRightAscensionDeg(double julianDay)
{
    const double n = julianDay - 2451545.0;
    const double meanLongitude = 280.460 + 0.9856474 * n;
    const double anomaly = (357.528 + 0.9856003 * n) * DegToRad;
    const double lambda =
        (meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * DegToRad;
    const double obliquity = (23.439 - 0.0000004 * n) * DegToRad;
    return Rev(ArcTanXY(std::cos(lambda), std::cos(obliquity) * std::sin(lambda)) * RadToDeg, 360.0);
}

QJsonArray ToJson(const TOvalBoundary &boundary)
{
    QJsonArray array;
    for (double v : boundary)
        array.append(v);
    return array;
}

// The shortest decimal that reads back as the same float, so 83.9858f prints as 83.9858.
double ShortestDouble(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

QJsonArray ToJson(const std::vector<TOvalPoint> &points)
{
    QJsonArray array;
    for (const TOvalPoint &p : points)
        array.append(QJsonArray{ShortestDouble(p.latitude), ShortestDouble(p.Longitude)});
    return array;
}

} // namespace

static const CliCommand ovalCommand(
    "oval", "oval --kp 3 [--utc 2026-12-31T22:00:00Z [--epoch 0..3]]", [](const CliArgs &args) {
        args.allowOnly({"--kp", "--utc", "--epoch"});
        const double kp = args.number("--kp");
        if (!(kp >= 0.0 && kp <= 9.0))
            throw CliUsageError("--kp must lie in 0 … 9");
        const TOvalBoundaries boundaries = ComputeOvalBoundaries(InitOvalCoefficients(), kp);
        QJsonObject result{{"kp", kp},
                           {"al", KpToAL(kp)},
                           {"poleward", ToJson(boundaries.poleward)},
                           {"equatorward", ToJson(boundaries.equatorward)},
                           {"diffuse", ToJson(boundaries.diffuse)}};
        if (!args.has("--utc")) {
            if (args.has("--epoch"))
                throw CliUsageError("--epoch needs --utc");
            return QJsonValue(result);
        }
        const double jd = JulianDay(args.utc("--utc"));
        const int epoch = args.has("--epoch") ? args.integer("--epoch") : 0;
        if (epoch < 0 || epoch >= MagEpochCount)
            throw CliUsageError("--epoch must be 0, 1, 2 or 3");
        const TMagPoles poles = MagPoleTable[epoch];
        const TOvalGeometry geometry =
            ComputeOvalGeometry(boundaries, poles, BuildMagFrames(poles), SunRightAscensionDeg(jd),
                                SiderealTime(jd) * RadToDeg);
        result.insert("points_n", ToJson(geometry.north.points));
        result.insert("points_s", ToJson(geometry.south.points));
        return QJsonValue(result);
    });
