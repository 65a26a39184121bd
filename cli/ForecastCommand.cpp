/*
 * Handles the three forms of the forecast command: parse reads a product file, fetch downloads
 * one, and status is passed on to ForecastStatus. The first positional word picks the form, and
 * each form checks its own options and word count. Parse and fetch both end in ToJson, which
 * refuses an incomplete Kp table, so neither prints a partial forecast.
 */
#include "astro/DateTime.h"
#include "cli/CliCommand.h"
#include "cli/CliFetchOptions.h"
#include "cli/CliForecastFile.h"
#include "cli/CliJson.h"
#include "cli/ForecastStatusCommand.h"
#include "forecast/ForecastDownload.h"
#include "forecast/ForecastState.h"


namespace {

// A product whose Kp table did not read whole is no forecast: the caller exits 1.
CliObject ToJson(const TForecastResult &result, const QString &source)
{
    if (!result.ThreeDayHappy)
        throw CliFailure(QStringLiteral("%1 is not a readable 3-day forecast product").arg(source).toStdString());
    CliArray kp;
    CliArray starts;
    // The two arrays run in parallel: starts[j] is the start time of the interval whose value is
    // kp[j].
    for (int j = 0; j < KpEntryCount; ++j) {
        kp.append(result.Kp3dx[j]);
        starts.append(CliTime(result.Tidx[j]));
    }
    // An issue time of 0 means none was found and prints as null.
    return CliObject{{"issued", result.fDatetime == 0 ? CliJson() : CliTime(result.fDatetime)},
                     {"kp", kp},
                     {"starts", starts},
                     {"rationale", CliText(result.Rationale)}};
}

CliJson Parse(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({});
    // The words include "parse" itself, so two words mean exactly one file.
    if (words.size() != 2)
        throw CliUsageError("forecast parse needs one FILE");
    return ToJson(ReadForecastProductFile(words[1]), words[1]);
}

CliJson Fetch(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({"--endpoint", "--ca-file", "--data-folder"});
    if (words.size() != 1)
        throw CliUsageError("forecast fetch takes no FILE");
    TProductFetchSettings settings;
    settings.Endpoint = EndpointOption(args, settings.Endpoint);
    settings.ExtraCaCertificates = CaFileOption(args);
    // The raw copy goes only where the caller says.
    settings.DataFolder = args.text("--data-folder");

    const TForecastDownload download = RunForecastDownload(settings);
    if (!download.Failure.isEmpty())
        throw CliFailure(download.Failure.toStdString());

    const TForecastResult &result = download.Product.Forecast;
    TForecastState state;
    // This fills state.Status, which is printed below; the state itself is local and ends with the
    // command.
    const TForecastDelivery delivery =
        ApplyForecastResult(result, FromQDateTime(QDateTime::currentDateTimeUtc()), state);
    CliObject json = ToJson(result, settings.Endpoint.toDisplayString());
    // A complete forecast whose intervals miss the current time gets its own sentence; otherwise
    // the status set by ApplyForecastResult is used. Being inserted last, it prints after the
    // forecast members.
    json.insert("status", delivery.Complete && !delivery.CoversPresent
                              ? QStringLiteral("Forecast does not cover the present")
                              : state.Status);
    return json;
}

const CliCommand forecastCommand(
    "forecast",
    "forecast parse FILE | forecast fetch --data-folder DIR [--endpoint URL] [--ca-file PEM]"
    " | forecast status [--data-folder DIR] [--utc T]",
    [](const CliArgs &args) -> CliJson {
        // Flag values are left out, so "fetch --data-folder DIR" gives just "fetch". The list may
        // be empty, hence the test before each words[0].
        const QStringList words = args.positional();
        if (!words.isEmpty() && words[0] == "parse")
            return Parse(args, words);
        if (!words.isEmpty() && words[0] == "fetch")
            return Fetch(args, words);
        if (!words.isEmpty() && words[0] == "status")
            return ForecastStatus(args, words);
        throw CliUsageError("expected parse, fetch or status");
    });

} // namespace
