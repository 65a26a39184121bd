#pragma once
// "ForecastLog.txt": the last successful forecast download and the last failed one, kept across
// restarts. Five lines: download time, issue time of that forecast, time of the last failure,
// its kind ("failed" or "refused"), its message. Times are ISO 8601 UTC, "-" when none.
#include "astro/DateTime.h"
#include <QString>
#include <optional>

class TDataFileReader;

inline const QString ForecastLogFileName = QStringLiteral("ForecastLog.txt");

struct TForecastLog {
    std::optional<TDateTime> LastSuccess, Issued;
    std::optional<TDateTime> LastFailure;
    bool Refused = false; // the last failure was a product whose layout is not understood
    QString LastError;
};

// A missing or unreadable file, or a line that does not read, gives the empty values.
TForecastLog ReadForecastLogFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
TForecastLog ReadForecastLogFile(TDataFileReader &in);
bool WriteForecastLogFile(const QString &path, const TForecastLog &log);

// The log after a download at time now: a complete forecast issued at issued, or a failure.
void LogForecastSuccess(TForecastLog &log, TDateTime now, TDateTime issued);
void LogForecastFailure(TForecastLog &log, TDateTime now, bool refused, const QString &error);
