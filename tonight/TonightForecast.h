#pragma once
// The Kp forecast as tonight's verdict reads it: its 3-hour intervals and how fresh it is.
#include "astro/DateTime.h"
#include "core/ForecastFile.h"
#include "forecast/ForecastParser.h"
#include "forecast/KpSeries.h"
#include <QString>
#include <optional>
#include <vector>

struct TKpInterval {
    TDateTime Start = 0, End = 0;
    double Kp = 0;
};

enum class TForecastFreshness { Fresh, Stale, Missing };

struct TTonightForecast {
    TForecastFreshness State = TForecastFreshness::Missing;
    std::optional<TDateTime> Issued;
    std::vector<TKpInterval> Intervals;
};

// "fresh", "stale" or "missing".
QString ForecastFreshnessName(TForecastFreshness state);

// A parsed 3-day product; missing unless all 24 values were read.
TTonightForecast ForecastFromProduct(const TForecastResult &product, TDateTime now);
// The stored series with the issue time kept in the settings; missing when no entry was read.
TTonightForecast ForecastFromStored(const TForecastRead &stored, TDateTime issued, TDateTime now);
// The window's series; missing unless it is valid.
TTonightForecast ForecastFromSeries(const TKpForecast &series, bool valid, TDateTime issued, TDateTime now);
