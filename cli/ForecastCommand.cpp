#include "astro/DateTime.h"
#include "cli/CliCommand.h"
#include "forecast/ForecastDownload.h"
#include "forecast/ForecastState.h"
#include "shell/core/DataFolder.h"

#include <QFile>
#include "cli/CliJson.h"
#include <QSslCertificate>

namespace {

CliObject ToJson(const TForecastResult &result)
{
    CliArray kp;
    CliArray starts;
    for (int j = 0; j < KpEntryCount; ++j) {
        kp.append(result.Kp3dx[j]);
        starts.append(ToQDateTime(result.Tidx[j]).toString(Qt::ISODateWithMs)); // keeps the 10 ms
    }
    return CliObject{{"happy", result.ThreeDayHappy},
                       {"issued", result.fDatetime == 0 ? QJsonValue() : QJsonValue(FormatIsoUtc(result.fDatetime))},
                       {"kp", kp},
                       {"starts", starts},
                       {"rationale", result.Rationale}};
}

CliJson Parse(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({});
    if (words.size() != 2)
        throw CliUsageError("forecast parse needs one FILE");
    QFile file(words[1]);
    if (!file.open(QIODevice::ReadOnly))
        throw CliFailure(QStringLiteral("cannot read %1: %2").arg(words[1], file.errorString()).toStdString());
    const QByteArray bytes = file.read(MaxForecastBodyBytes + 1);
    if (bytes.size() > MaxForecastBodyBytes)
        throw CliFailure(QStringLiteral("%1 is larger than 1 MiB").arg(words[1]).toStdString());
    return ToJson(ParseThreeDayForecast(QString::fromLatin1(bytes)));
}

QList<QSslCertificate> ReadCaFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliFailure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty())
        throw CliUsageError(QStringLiteral("--ca-file %1 holds no PEM certificate").arg(path).toStdString());
    return certificates;
}

CliJson Fetch(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({"--endpoint", "--ca-file", "--data-folder"});
    if (words.size() != 1)
        throw CliUsageError("forecast fetch takes no FILE");
    TForecastDownloadSettings settings;
    if (const auto endpoint = args.value("--endpoint")) {
        settings.Endpoint = QUrl(*endpoint, QUrl::StrictMode);
        if (!settings.Endpoint.isValid() || settings.Endpoint.host().isEmpty()
            || !QStringList{"https", "http"}.contains(settings.Endpoint.scheme()))
            throw CliUsageError(QStringLiteral("--endpoint: not an http(s) address: %1").arg(*endpoint).toStdString());
    }
    if (const auto caFile = args.value("--ca-file"))
        settings.ExtraCaCertificates = ReadCaFile(*caFile);
    settings.DataFolder = args.value("--data-folder").value_or(DefaultDataFolder());

    const TForecastDownload download = RunForecastDownload(settings);
    if (!download.Failure.isEmpty())
        throw CliFailure(download.Failure.toStdString());

    TForecastState state;
    const TForecastDelivery delivery =
        ApplyForecastResult(download.Result, FromQDateTime(QDateTime::currentDateTimeUtc()), state);
    CliObject json = ToJson(download.Result);
    json.insert("status", delivery.Complete && !delivery.CoversPresent
                              ? QStringLiteral("Forecast does not cover the present")
                              : state.ForecastStatus);
    return json;
}

const CliCommand forecastCommand(
    "forecast",
    "forecast parse FILE | forecast fetch [--endpoint URL] [--ca-file PEM] [--data-folder DIR]",
    [](const CliArgs &args) -> CliJson {
        const QStringList words = args.positional();
        if (!words.isEmpty() && words[0] == "parse")
            return Parse(args, words);
        if (!words.isEmpty() && words[0] == "fetch")
            return Fetch(args, words);
        throw CliUsageError("expected parse or fetch");
    });

} // namespace
