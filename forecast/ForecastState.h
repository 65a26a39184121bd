#pragma once
// The forecast state of the program and how a delivered download result changes it.
#include "forecast/ForecastParser.h"
#include "forecast/KpSeries.h"
#include <QString>

struct TForecastState {
    TKpForecast KpForecast;
    TKpSelection Selection;
    bool ForecastValid = false;
    TDateTime ForecastIssueTime = EncodeDateTime(1966, 12, 10);
    QString ForecastStatus;   // status line of the forecast tab
    int DownloadRunCount = 0; // deliveries in this run
    int DownloadCount = -1;   // complete forecasts, kept in the message file
    QString ForecastRationale;
};

inline constexpr int MaxDownloadCount = 525600;

// What the window has to do after a result was applied.
struct TForecastDelivery {
    bool Complete = false;      // store the forecast, run "Now" silently; else title "Failed"
    bool CoversPresent = false; // enable the forecast tab, draw the chart, show the new Kp
};

TForecastDelivery ApplyForecastResult(const TForecastResult &result, TDateTime nowUtc,
                                      TForecastState &state);
