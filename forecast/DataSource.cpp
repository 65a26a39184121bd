/*
 * Fetches a product or reads its kept copy into the same pair of bytes and error, so the templates
 * FetchProduct and ReadProduct can treat both alike. ProductRules merges the connection settings
 * with the product's own limits, and KeptProductPath gives writer and reader one location.
 */
#include "forecast/DataSource.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

THttpRules ProductRules(const TProductFetchSettings &settings, const TProductSpec &spec)
{
    THttpRules rules;
    rules.ExtraCaCertificates = settings.ExtraCaCertificates;
    rules.ConnectTimeoutMs = settings.ConnectTimeoutMs;
    rules.ResponseTimeoutMs = spec.ResponseTimeoutMs;
    rules.MaxBodyBytes = spec.MaxBytes;
    rules.Stop = settings.Stop;
    return rules;
}

double AgeMinutes(TDateTime productTime, TDateTime now)
{
    // TDateTime counts days: a difference of 0.25 gives 360 minutes.
    return (now - productTime) * 24 * 60;
}

QString KeptProductPath(const QString &dataFolder, const TProductSpec &spec)
{
    return QDir(dataFolder).filePath(spec.FileName);
}

TProductBytes FetchProductBytes(const TProductFetchSettings &settings, const TProductSpec &spec)
{
    THttpAnswer answer =
        SendHttpRequest("GET", ProductUrl(settings.Endpoint, spec.Path), ProductRules(settings, spec));
    if (!answer.Error.isEmpty())
        return {{}, answer.Error};
    return {std::move(answer.Body), {}};
}

TProductBytes ReadProductFile(const QString &path, const TProductSpec &spec)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    // One byte past the cap is enough to tell an oversized file from one exactly at the cap,
    // without loading the rest.
    QByteArray bytes = file.read(spec.MaxBytes + 1);
    if (bytes.size() > spec.MaxBytes)
        return {{}, QStringLiteral("%1 is larger than %2").arg(path, ByteSizeText(spec.MaxBytes))};
    return {std::move(bytes), {}};
}

bool KeepProduct(const QString &dataFolder, const TProductSpec &spec, const QByteArray &bytes)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    // QSaveFile writes to a temporary file and replaces the old copy at commit; a short write
    // skips the commit, so the old copy survives.
    QSaveFile file(KeptProductPath(dataFolder, spec));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
