#pragma once
// The hourly freshness check of the stored forecast.
#include "astro/DateTime.h"

enum class TForecastCheck {
    UseStored, // issued at most half a day ago
    Download,  // stale: fetch a new one
    Wait,      // stale, but at 00:30 or 12:30 UT, when a new product is due; a later check fetches
};

TForecastCheck DecideForecastCheck(TDateTime nowUtc, TDateTime issueTime);
