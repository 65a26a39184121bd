#include "forecast/ForecastDownload.h"
#include "core/DataFileIO.h"

#include "forecast/HttpsFetch.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

THttpRules Rules(const TForecastDownloadSettings &settings)
{
    THttpRules rules;
    rules.ExtraCaCertificates = settings.ExtraCaCertificates;
    rules.ConnectTimeoutMs = settings.ConnectTimeoutMs;
    rules.ResponseTimeoutMs = settings.ResponseTimeoutMs;
    rules.MaxBodyBytes = MaxForecastBodyBytes;
    rules.Stop = settings.Stop;
    return rules;
}

} // namespace

TForecastDownload RunForecastDownload(const TForecastDownloadSettings &settings)
{
    TForecastDownload download;
    QDir().mkpath(settings.DataFolder);
    const QString rawPath = QDir(settings.DataFolder).filePath(RawForecastFileName);
    QFile::remove(rawPath);

    QNetworkAccessManager manager;
    const THttpRules rules = Rules(settings);
    const THttpAnswer head = SendHttpRequest(manager, "HEAD", ProductUrl(settings.Endpoint, QStringLiteral("/")), rules);
    if (!head.Answered) {
        download.Failure = head.Error;
        return download;
    }
    download.Delivered = true;
    if (head.Status >= 400) {
        download.Failure = head.Error;
        return download;
    }

    const THttpAnswer get = SendHttpRequest(manager, "GET", ProductUrl(settings.Endpoint, ForecastProductPath), rules);
    // The raw copy is kept in the single-byte code page, as the parser reads it.
    const QByteArray raw = QString::fromUtf8(get.Body).toLatin1();
    // A copy the folder cannot take is left out whole; the forecast still counts.
    WriteBytesFile(rawPath, raw);
    download.Failure = get.Error;
    // An error page is parsed like any answer; it holds no forecast.
    if (get.Answered)
        download.Result = ParseThreeDayForecast(QString::fromLatin1(raw));
    return download;
}

QFuture<void> StartForecastDownload(const TForecastDownloadSettings &settings, QObject *receiver,
                                    std::function<void(const TForecastResult &)> handler,
                                    std::function<void(const QString &)> undelivered)
{
    // The worker waits for the network and for the hand-over, so it runs on a pool of its own:
    // the user-interface thread waits on the global pool inside Qt's drawing, and with one
    // thread there the hand-over would never be taken.
    static QThreadPool downloads;
    return QtConcurrent::run(&downloads, [settings, receiver, handler = std::move(handler), undelivered = std::move(undelivered)] {
        const TForecastDownload download = RunForecastDownload(settings);
        if (!download.Delivered) {
            if (undelivered)
                QMetaObject::invokeMethod(
                    receiver, [&] { undelivered(download.Failure); }, Qt::BlockingQueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            receiver, [&] { handler(download.Result); }, Qt::BlockingQueuedConnection);
    });
}
