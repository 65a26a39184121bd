#pragma once
// The live nowcast and solar wind in tonight's verdict.
#include "tonight/Tonight.h"

struct TLiveSpaceWeather;

inline constexpr double LiveFreshMinutes = 30;   // older live values are not used
inline constexpr double NowcastPossible = 30;    // percent at the site: aurora may be in view
inline constexpr double NowcastLikely = 50;      // percent at the site: aurora likely overhead
inline constexpr double StrongSouthBz = -5;      // nT …
inline constexpr double StrongSouthMinutes = 30; // … held this long drives activity up

// The nowcast at the site and the current Bz from the products held, whatever their age.
TTonightLive TonightLiveFrom(const TLiveSpaceWeather &live, const TGeoPoint &site, const QString &origin = {});

// Moves the verdict by the live values and says so in the reasons; see TonightLive.cpp.
void WeighLiveValues(const TTonightInput &input, TTonight &night);
