#include "forecast/ForecastDownload.h"
#include "shell/core/WebLinks.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QtConcurrent>

namespace {


struct THttpAnswer {
    bool Answered = false; // a status line arrived and the body was received completely
    int Status = 0;
    QByteArray Body;
    QString Error;
};

// Errors that only report the HTTP status of a complete answer.
bool IsStatusError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::NoError || (error >= 201 && error < 300)
        || (error >= 401 && error < 500) || error == QNetworkReply::ProtocolInvalidOperationError // 400, 418
        || error == QNetworkReply::ProxyAuthenticationRequiredError;                             // 407
}

THttpAnswer Send(QNetworkAccessManager &manager, const QByteArray &verb, const QUrl &url,
                 const TForecastDownloadSettings &settings)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, ProgramUserAgent);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!settings.ExtraCaCertificates.isEmpty())
        tls.addCaCertificates(settings.ExtraCaCertificates);
    request.setSslConfiguration(tls);

    const bool isGet = verb == "GET";
    QNetworkReply *reply = isGet ? manager.get(request) : manager.head(request);
    THttpAnswer answer;
    bool sent = false;
    QString abortReason;
    auto abortWith = [&](const QString &reason) {
        if (abortReason.isEmpty())
            abortReason = reason;
        reply->abort();
    };
    const QString tooLarge = QStringLiteral("answer larger than 1 MiB");

    // Until the request is out the connection time-out runs, then the response time-out.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        abortWith(sent ? QStringLiteral("no answer in time") : QStringLiteral("no connection in time"));
    });
    // Over TLS the finished handshake already counts as the connection: not every protocol
    // handler reports the sent request.
    const auto connected = [&] {
        if (sent)
            return;
        sent = true;
        deadline.start(settings.ResponseTimeoutMs);
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &deadline, connected);
    QObject::connect(reply, &QNetworkReply::encrypted, &deadline, connected);
    if (isGet) {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > MaxForecastBodyBytes)
                abortWith(tooLarge);
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            answer.Body += reply->readAll();
            if (answer.Body.size() > MaxForecastBodyBytes)
                abortWith(tooLarge);
        });
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(settings.ConnectTimeoutMs);
    if (!reply->isFinished())
        loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.Status = status.toInt();
    answer.Answered = abortReason.isEmpty() && status.isValid() && IsStatusError(reply->error());
    if (answer.Answered && isGet)
        answer.Body += reply->readAll();
    if (!answer.Answered) {
        answer.Body.clear();
        answer.Error = QStringLiteral("%1 %2 failed: %3")
                           .arg(QString::fromLatin1(verb), url.toDisplayString(),
                                abortReason.isEmpty() ? reply->errorString() : abortReason);
    } else if (answer.Status >= 400) {
        answer.Error = QStringLiteral("%1 %2 answered HTTP %3")
                           .arg(QString::fromLatin1(verb), url.toDisplayString())
                           .arg(answer.Status);
    }
    return answer;
}

void WriteRawCopy(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
    }
}

} // namespace

TForecastDownload RunForecastDownload(const TForecastDownloadSettings &settings)
{
    TForecastDownload download;
    QDir().mkpath(settings.DataFolder);
    const QString rawPath = QDir(settings.DataFolder).filePath(RawForecastFileName);
    QFile::remove(rawPath);

    QNetworkAccessManager manager;
    const THttpAnswer head = Send(manager, "HEAD", settings.Endpoint.resolved(QUrl(QStringLiteral("/"))), settings);
    if (!head.Answered) {
        download.Failure = head.Error;
        return download;
    }
    download.Delivered = true;
    if (head.Status >= 400) {
        download.Failure = head.Error;
        return download;
    }

    const THttpAnswer get = Send(manager, "GET", settings.Endpoint.resolved(QUrl(ForecastProductPath)), settings);
    // The raw copy is kept in the single-byte code page, as the parser reads it.
    const QByteArray raw = QString::fromUtf8(get.Body).toLatin1();
    WriteRawCopy(rawPath, raw);
    download.Failure = get.Error;
    // An error page is parsed like any answer; it holds no forecast.
    if (get.Answered && QFile::exists(rawPath))
        download.Result = ParseThreeDayForecast(QString::fromLatin1(raw));
    return download;
}

QFuture<void> StartForecastDownload(const TForecastDownloadSettings &settings, QObject *receiver,
                                    std::function<void(const TForecastResult &)> handler)
{
    return QtConcurrent::run([settings, receiver, handler = std::move(handler)] {
        const TForecastDownload download = RunForecastDownload(settings);
        if (!download.Delivered)
            return;
        QMetaObject::invokeMethod(
            receiver, [&] { handler(download.Result); }, Qt::BlockingQueuedConnection);
    });
}
