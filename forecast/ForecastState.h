#pragma once
// The forecast state of the program and how a delivered download result changes it.
#include "forecast/ForecastParser.h"
#include "forecast/KpSeries.h"
#include "core/ForecastFile.h"
#include "core/ForecastLogFile.h"
#include <QString>

struct TForecastState {
    TKpForecast Series;
    TKpSelection Selection; // the Kp in force and what the series says around it
    bool Valid = false;
    TDateTime IssueTime = EncodeDateTime(1966, 12, 10);
    QString Status;           // status line of the forecast tab
    int DownloadRunCount = 0; // deliveries in this run
    int DownloadCount = -1;   // complete forecasts, kept in the message file
    QString Rationale;
    TForecastLog Log;         // the last download and the last failure, kept in the data folder
    TForecastRead Stored;     // the stored forecast as the age lines judge it
    bool StoredRead = false;  // Stored holds the file as it is now
};

inline constexpr int MaxDownloadCount = 525600;

// What the window has to do after a result was applied.
struct TForecastDelivery {
    bool Complete = false;      // store the forecast, run "Now" silently; else title "Failed"
    bool CoversPresent = false; // enable the forecast tab, draw the chart, show the new Kp
};

TForecastDelivery ApplyForecastResult(const TForecastResult &result, TDateTime nowUtc,
                                      TForecastState &forecast);
