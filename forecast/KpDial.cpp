/*
 * Converts between a Kp and a place on the half-ring dial, and builds the texts that go with a Kp.
 */
#include "forecast/KpDial.h"

#include "forecast/KpScale.h"

#include <cmath>

namespace {

constexpr double DegreesPerKp = 20;
constexpr float RingMinRadius = 5;
constexpr float RingMaxRadius = 50;

QString OneDecimal(double kp)
{
    return QString::number(kp, 'f', 1);
}

} // namespace

double KpNeedleAngle(double kp)
{
    return kp * DegreesPerKp - 90;
}

std::optional<double> KpFromDialPoint(double x, double y, double width, double height)
{
    const float dx = float(x - width / 2);
    const float dy = float(height / 2 - y);
    const float r = std::sqrt(dx * dx + dy * dy);
    // Written as a negated condition so that a NaN coordinate is rejected too.
    if (!(r >= RingMinRadius && r <= RingMaxRadius && dy >= 0))
        return std::nullopt;
    // Inverts KpNeedleAngle: straight up gives (0 + 90) / 20 = 4.5, the right end (90 + 90) / 20 =
    // 9.
    return (std::asin(double(dx / r)) * 57.29577951308232 + 90) / DegreesPerKp;
}

TKpIndicator KpIndicatorFor(double kp)
{
    return {KpNeedleAngle(kp), QStringLiteral("Kp = ") + OneDecimal(kp),
            kp >= 5 ? StormLevelText(kp) : QString()};
}

QString KpSpokenText(double kp)
{
    return QStringLiteral("Kp ") + OneDecimal(kp);
}
