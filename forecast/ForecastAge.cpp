/*
 * Judges the stored forecast against the download log and the clock. Coverage and the latest
 * failure are worked out first, then combined into one state.
 */
#include "forecast/ForecastAge.h"

#include <cmath>

TForecastAge ComputeForecastAge(const TForecastRead &stored, const TForecastLog &log, TDateTime now)
{
    TForecastAge age;
    // The count is tested first, so a partial series never covers the present; the end is
    // exclusive, three hours after the last start.
    age.CoversNow = stored.Count == ForecastFileEntries && stored.Entries.front().StartTime <= now
        && now < stored.Entries.back().StartTime + ForecastIntervalDays;
    const bool downloaded = log.LastSuccess.has_value();
    if (downloaded && log.Issued) {
        age.Issued = log.Issued;
        // Days times 240 are tenths of an hour: 0.26 days gives 62.4, rounded to 62, so 6.2 hours.
        age.AgeHours = std::round((now - *log.Issued) * 240) / 10;
    }
    const bool failedLast = log.LastFailure && (!downloaded || *log.LastFailure >= *log.LastSuccess);
    if (failedLast)
        age.LastError = log.LastError;
    // The order matters: a download covering the present stays Current even after a later failure,
    // and a refusal outranks Stale.
    if (downloaded && age.CoversNow)
        age.State = TForecastAgeState::Current;
    else if (failedLast && log.Refused)
        age.State = TForecastAgeState::Refused;
    else if (downloaded)
        age.State = TForecastAgeState::Stale;
    return age;
}

QString ForecastAgeStateName(TForecastAgeState state)
{
    switch (state) {
    case TForecastAgeState::Current: return QStringLiteral("current");
    case TForecastAgeState::Stale: return QStringLiteral("stale");
    case TForecastAgeState::Refused: return QStringLiteral("refused");
    case TForecastAgeState::None: break;
    }
    return QStringLiteral("none");
}
