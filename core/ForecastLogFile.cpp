/*
 * Keeps the outcome of forecast downloads as five lines of text. The two Log functions change a
 * log in memory only, so WriteForecastLogFile must follow to keep the change. Success and failure
 * stand side by side: recording one leaves the other as it was.
 */
#include "core/ForecastLogFile.h"

#include "core/DataFileIO.h"

static std::optional<TDateTime> ReadTime(TDataFileReader &in)
{
    return ParseIsoUtc(in.ReadText().trimmed());
}

static QString TimeText(const std::optional<TDateTime> &t)
{
    return t ? FormatIsoUtc(*t) : QStringLiteral("-");
}

TForecastLog ReadForecastLogFile(TDataFileReader &in)
{
    TForecastLog log;
    if (!in.isOpen())
        return log;
    log.LastSuccess = ReadTime(in);
    log.Issued = ReadTime(in);
    log.LastFailure = ReadTime(in);
    log.Refused = in.ReadText().trimmed() == QStringLiteral("refused");
    log.LastError = in.ReadText().trimmed();
    // Without a failure time the kind and message mean nothing; clearing them also keeps a written
    // "-" from coming back as an error text.
    if (!log.LastFailure) {
        log.Refused = false;
        log.LastError.clear();
    }
    return log;
}

TForecastLog ReadForecastLogFile(const QString &path)
{
    TDataFileReader in(path);
    return ReadForecastLogFile(in);
}

// simplified turns line breaks into spaces, so the message cannot spill over its one line.
bool WriteForecastLogFile(const QString &path, const TForecastLog &log)
{
    return WriteDataFile(path, {TimeText(log.LastSuccess), TimeText(log.Issued),
                                TimeText(log.LastFailure),
                                log.LastFailure ? (log.Refused ? "refused" : "failed") : "-",
                                log.LastFailure ? log.LastError.simplified() : "-"});
}

void LogForecastSuccess(TForecastLog &log, TDateTime now, TDateTime issued)
{
    log.LastSuccess = now;
    log.Issued = issued;
}

void LogForecastFailure(TForecastLog &log, TDateTime now, bool refused, const QString &error)
{
    log.LastFailure = now;
    log.Refused = refused;
    log.LastError = error.simplified();
}
