#pragma once
// How far the stored forecast can be trusted now: current, stale, none or refused.
#include "core/ForecastFile.h"
#include "core/ForecastLogFile.h"
#include <QString>
#include <optional>

enum class TForecastAgeState {
    Current, // a downloaded forecast whose three days hold the present
    Stale,   // a downloaded forecast that no longer (or not yet) holds the present
    None,    // nothing was ever downloaded
    Refused, // the last product could not be read, and no stored forecast holds the present
};

struct TForecastAge {
    TForecastAgeState State = TForecastAgeState::None;
    std::optional<TDateTime> Issued;
    std::optional<double> AgeHours; // since the issue time, one decimal
    bool CoversNow = false;
    QString LastError; // empty when the last download after the last success went well
};

inline constexpr double ForecastIntervalDays = 3.0 / 24;

TForecastAge ComputeForecastAge(const TForecastRead &stored, const TForecastLog &log, TDateTime now);

// "current", "stale", "none" or "refused".
QString ForecastAgeStateName(TForecastAgeState state);
