#pragma once
// Fetching the 3-day forecast product over HTTPS, with its raw copy in the data folder.
#include "forecast/ForecastParser.h"
#include <QFuture>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>
#include <stop_token>

class QObject;

inline const QString DefaultForecastEndpoint = QStringLiteral("https://services.swpc.noaa.gov");
inline const QString ForecastProductPath = QStringLiteral("/text/3-day-forecast.txt");
inline const QString RawForecastFileName = QStringLiteral("3day_orginal.txt");
// A product is a few kilobytes; a longer body counts as a failed GET.
inline constexpr qint64 MaxForecastBodyBytes = 1 << 20;

struct TForecastDownloadSettings {
    QUrl Endpoint{DefaultForecastEndpoint};
    QString DataFolder; // receives the raw copy; created when missing
    QList<QSslCertificate> ExtraCaCertificates; // trusted besides the system's
    int ConnectTimeoutMs = 5000;
    int ResponseTimeoutMs = 15000;
    std::stop_token Stop; // a requested stop aborts the download at once
};

struct TForecastDownload {
    // False when the HEAD request failed: there is no result to hand over.
    bool Delivered = false;
    // One line on a network failure or an HTTP error status; empty when the product arrived.
    QString Failure;
    TForecastResult Result;
};

// HEAD on the endpoint (its path kept, as for a mirror), GET of the product, raw copy, parse. Blocks the calling thread,
// which needs no running event loop (a worker thread will do).
TForecastDownload RunForecastDownload(const TForecastDownloadSettings &settings);

// Runs the download on a worker thread; when it delivers, calls handler on the receiver's
// thread and waits until it returns; when it does not, calls undelivered (if given) with the
// failure the same way. The receiver must outlive the download.
QFuture<void> StartForecastDownload(const TForecastDownloadSettings &settings, QObject *receiver,
                                    std::function<void(const TForecastResult &)> handler,
                                    std::function<void(const QString &)> undelivered = {});
