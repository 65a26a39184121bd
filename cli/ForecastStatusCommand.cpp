/*
 * Reports how old the stored forecast is and whether it covers a given moment. It reads the
 * forecast file and the log file from one folder, lets ComputeForecastAge judge them together, and
 * prints the result without fetching anything.
 */
#include "cli/ForecastStatusCommand.h"

#include "core/DataFolder.h"
#include "forecast/ForecastAge.h"

CliJson ForecastStatus(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({"--data-folder", "--utc"});
    if (words.size() != 1)
        throw CliUsageError("forecast status takes no FILE");
    // Here the folder may be left out and the default one is used, whereas forecast fetch insists
    // on being given one.
    const QString folder = args.value("--data-folder").value_or(DefaultDataFolder());
    const TDateTime now = args.has("--utc") ? args.utc("--utc")
                                             : FromQDateTime(QDateTime::currentDateTimeUtc());
    const TForecastAge age =
        ComputeForecastAge(ReadForecastFile(DataFilePath(folder, DataFileName::Forecast)),
                           ReadForecastLogFile(DataFilePath(folder, ForecastLogFileName)), now);
    // Both branches of each ?: must have the same type, so the absent case is an explicit
    // QJsonValue(), which prints as null.
    return CliObject{{"state", ForecastAgeStateName(age.State)},
                     {"issued", age.Issued ? QJsonValue(FormatIsoUtc(*age.Issued)) : QJsonValue()},
                     {"age_hours", age.AgeHours ? QJsonValue(*age.AgeHours) : QJsonValue()},
                     {"covers_now", age.CoversNow},
                     {"last_error", age.LastError.isEmpty() ? QJsonValue() : QJsonValue(age.LastError)}};
}
