#pragma once
// The ranges within which stored and downloaded values make sense. NaN lies in none of them.
#include "astro/DateTime.h"

inline bool InRange(double value, double low, double high) { return value >= low && value <= high; }

inline bool IsKpValue(double kp) { return InRange(kp, 0, 9); }

// A moment after the day count's origin 1899-12-30 and before the year 10000; 0 is what an
// empty line reads as.
inline bool IsStoredMoment(TDateTime t) { return t > 0 && t < 2958466; }
