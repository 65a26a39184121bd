#pragma once
// The Kp colour scale, the storm level texts and the hemispheric power of a Kp value.
#include <QString>
#include <cstdint>
#include <optional>

// Kp rounded to the nearest whole number, halves to the even neighbour; nullopt outside 0 … 9.
std::optional<int> RoundedKp(double kp);

// alpha over green, yellow, orange, orange-red or red; opaque green for a Kp off the scale.
std::uint32_t KPColor(double kpIndex, std::uint8_t alpha);

// "(G1) Minor geomagnetic storm " … ; empty for a Kp off the scale.
QString StormLevelText(double kp);

// Hemispheric power in gigawatts.
double HemisphericPowerFromKp(double kp);
