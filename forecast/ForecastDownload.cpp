#include "forecast/ForecastDownload.h"
#include "core/DataFileIO.h"

#include <QDir>
#include <QFile>

const TProductSpec ForecastProduct{QStringLiteral("3-day forecast"), ForecastProductPath, RawForecastFileName,
                                   MaxForecastBodyBytes, 15000, 3600};

TForecastProduct ReadForecastProduct(const QByteArray &raw)
{
    TForecastProduct product;
    product.Forecast = ParseThreeDayForecast(QString::fromLatin1(raw));
    product.Source.Complete = product.Forecast.ThreeDayHappy;
    product.Source.Time = product.Forecast.fDatetime;
    if (!product.Source.Complete)
        product.Source.Status = QStringLiteral("not a readable 3-day forecast product");
    return product;
}

TForecastDownload RunForecastDownload(const TProductFetchSettings &settings, const TProductSpec &spec)
{
    TForecastDownload download;
    // A failed request leaves the product refused with the request's own line.
    const auto fail = [&download](const QString &error) {
        download.Failure = error;
        if (!error.isEmpty())
            download.Product.Source = {false, error, download.Product.Source.Time};
    };
    QDir().mkpath(settings.DataFolder);
    const QString rawPath = KeptProductPath(settings.DataFolder, spec);
    QFile::remove(rawPath);

    const THttpRules rules = ProductRules(settings, spec);
    const THttpAnswer head = SendHttpRequest("HEAD", ProductUrl(settings.Endpoint, QStringLiteral("/")), rules);
    if (!head.Answered) {
        fail(head.Error);
        return download;
    }
    download.Delivered = true;
    if (head.Status >= 400) {
        fail(head.Error);
        return download;
    }

    const THttpAnswer get = SendHttpRequest("GET", ProductUrl(settings.Endpoint, spec.Path), rules);
    // The raw copy is kept in the single-byte code page, as the parser reads it.
    const QByteArray raw = QString::fromUtf8(get.Body).toLatin1();
    // A copy the folder cannot take is left out whole; the forecast still counts.
    WriteBytesFile(rawPath, raw);
    // An error page is parsed like any answer; it holds no forecast.
    if (get.Answered)
        download.Product = ReadForecastProduct(raw);
    fail(get.Error);
    return download;
}
