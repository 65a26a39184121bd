#include "spaceweather/ProductSource.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

const TProductSpec OvationProduct{QStringLiteral("aurora nowcast"),
                                  QStringLiteral("/json/ovation_aurora_latest.json"),
                                  QStringLiteral("ovation_aurora_latest.json"), 4 << 20, 30000, 300};
const TProductSpec SolarWindMagProduct{QStringLiteral("solar wind magnetic field"),
                                       QStringLiteral("/products/solar-wind/mag-1-day.json"),
                                       QStringLiteral("mag-1-day.json"), 2 << 20, 15000, 300};
const TProductSpec SolarWindPlasmaProduct{QStringLiteral("solar wind plasma"),
                                          QStringLiteral("/products/solar-wind/plasma-1-day.json"),
                                          QStringLiteral("plasma-1-day.json"), 2 << 20, 15000, 300};
const TProductSpec ObservedKpProduct{QStringLiteral("observed Kp"),
                                     QStringLiteral("/products/noaa-planetary-k-index.json"),
                                     QStringLiteral("noaa-planetary-k-index.json"), 1 << 20, 15000, 1800};

double AgeMinutes(TDateTime productTime, TDateTime now)
{
    return (now - productTime) * 24 * 60;
}

std::optional<TDateTime> ParseProductTime(const QString &tag)
{
    QString iso = tag.trimmed();
    if (iso.size() > 10 && iso[10] == u' ')
        iso[10] = u'T';
    if (!iso.endsWith(u'Z'))
        iso += u'Z';
    return ParseIsoUtc(iso);
}

TProductBytes FetchProductBytes(const TProductFetchSettings &settings, const TProductSpec &spec)
{
    THttpRules rules;
    rules.ExtraCaCertificates = settings.ExtraCaCertificates;
    rules.ConnectTimeoutMs = settings.ConnectTimeoutMs;
    rules.ResponseTimeoutMs = spec.ResponseTimeoutMs;
    rules.MaxBodyBytes = spec.MaxBytes;
    rules.Stop = settings.Stop;
    THttpAnswer answer = SendHttpRequest("GET", ProductUrl(settings.Endpoint, spec.Path), rules);
    if (!answer.Error.isEmpty())
        return {{}, answer.Error};
    return {std::move(answer.Body), {}};
}

TProductBytes ReadProductFile(const QString &path, const TProductSpec &spec)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    QByteArray bytes = file.read(spec.MaxBytes + 1);
    if (bytes.size() > spec.MaxBytes)
        return {{}, QStringLiteral("%1 is larger than %2").arg(path, ByteSizeText(spec.MaxBytes))};
    return {std::move(bytes), {}};
}

bool KeepProduct(const QString &dataFolder, const TProductSpec &spec, const QByteArray &bytes)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    QSaveFile file(QDir(dataFolder).filePath(spec.FileName));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
