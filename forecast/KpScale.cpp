/*
 * Maps a Kp to its colour, storm text and hemispheric power. Colour and text go through RoundedKp
 * and index a table of ten, so they change at the same values; the power uses the unrounded Kp.
 */
#include "forecast/KpScale.h"

#include <array>
#include <cmath>

std::optional<int> RoundedKp(double kp)
{
    const double rounded = std::nearbyint(kp); // the default rounding mode sends halves to even
    // The negated test also turns away NaN, which keeps the tables from being indexed with it.
    if (!(rounded >= 0 && rounded <= 9))
        return std::nullopt;
    return int(rounded);
}

std::uint32_t KPColor(double kpIndex, std::uint8_t alpha)
{
    static constexpr std::array<std::uint32_t, 10> rgb{
        0x00FF00, 0x00FF00, 0x00FF00, 0xFFFF00, 0xFFA500, 0xFF4500,
        0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    const auto k = RoundedKp(kpIndex);
    if (!k)
        return 0xFF00FF00;
    return std::uint32_t(alpha) << 24 | rgb[*k];
}

QString StormLevelText(double kp)
{
    static const std::array<QString, 10> texts{
        QStringLiteral("Quiet to low geomagnetic conditions"),
        QStringLiteral("Quiet to low geomagnetic conditions"),
        QStringLiteral("Quiet to low geomagnetic conditions"),
        QStringLiteral("Quiet to low geomagnetic conditions"),
        QStringLiteral("Normal geomagnetic conditions"),
        QStringLiteral("(G1) Minor geomagnetic storm "),
        QStringLiteral("(G2) Moderate geomagetic storm "),
        QStringLiteral("(G3) Strong geomagnetic storm "),
        QStringLiteral("(G4) Severe geomagnetic storm "),
        QStringLiteral("(G5) Extreme geomagnetic storm ")};
    const auto k = RoundedKp(kp);
    return k ? texts[*k] : QString();
}

double HemisphericPowerFromKp(double kp)
{
    // The two curves nearly meet at the switch: at Kp 5 both give about 69.4 GW, so there is no
    // visible jump.
    if (kp <= 5)
        return 38.66 * std::exp(0.1967 * kp) - 33.99;
    return 4.592 * std::exp(0.4731 * kp) + 20.47;
}
