#include "forecast/HttpsFetch.h"
#include "core/WebLinks.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// Unread body the reply may hold: past it Qt's network thread stops reading from the socket
// (after a first burst that this limit does not cover), so that a body arriving faster than
// it is read does not fill the memory.
constexpr qint64 ReadBufferBytes = 64 * 1024;

// Errors that only report the HTTP status of a complete answer.
bool IsStatusError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::NoError || (error >= 201 && error < 300)
        || (error >= 401 && error < 500) || error == QNetworkReply::ProtocolInvalidOperationError // 400, 418
        || error == QNetworkReply::ProxyAuthenticationRequiredError;                             // 407
}

} // namespace

QString ByteSizeText(qint64 bytes)
{
    if (bytes >= (1 << 20) && bytes % (1 << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes >> 10);
    return QStringLiteral("%1 bytes").arg(bytes);
}

THttpAnswer SendHttpRequest(QNetworkAccessManager &manager, const QByteArray &verb, const QUrl &url,
                            const THttpRules &rules)
{
    if (rules.Stop.stop_requested())
        return {false, 0, {}, QStringLiteral("%1 %2 failed: stopped").arg(QString::fromLatin1(verb), url.toDisplayString())};
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, ProgramUserAgent);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!rules.ExtraCaCertificates.isEmpty())
        tls.addCaCertificates(rules.ExtraCaCertificates);
    request.setSslConfiguration(tls);

    const bool isGet = verb == "GET";
    QNetworkReply *reply = isGet ? manager.get(request) : manager.head(request);
    reply->setReadBufferSize(ReadBufferBytes);
    THttpAnswer answer;
    bool sent = false;
    QString abortReason;
    auto abortWith = [&](const QString &reason) {
        if (abortReason.isEmpty())
            abortReason = reason;
        reply->abort();
    };
    const QString tooLarge = QStringLiteral("answer larger than %1").arg(ByteSizeText(rules.MaxBodyBytes));

    // A stop requested on another thread reaches the reply through its event queue.
    const std::stop_callback onStop(rules.Stop, [reply] {
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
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
        deadline.start(rules.ResponseTimeoutMs);
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &deadline, connected);
    QObject::connect(reply, &QNetworkReply::encrypted, &deadline, connected);
    if (isGet) {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > rules.MaxBodyBytes)
                abortWith(tooLarge);
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            answer.Body += reply->read(rules.MaxBodyBytes + 1 - answer.Body.size());
            if (answer.Body.size() > rules.MaxBodyBytes)
                abortWith(tooLarge);
        });
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(rules.ConnectTimeoutMs);
    if (!reply->isFinished())
        loop.exec();

    if (rules.Stop.stop_requested())
        abortReason = QStringLiteral("stopped");
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.Status = status.toInt();
    answer.Answered = abortReason.isEmpty() && status.isValid() && IsStatusError(reply->error());
    if (answer.Answered && isGet) {
        answer.Body += reply->read(rules.MaxBodyBytes + 1 - answer.Body.size());
        if (answer.Body.size() > rules.MaxBodyBytes) {
            answer.Answered = false;
            abortReason = tooLarge;
        }
    }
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
    reply->deleteLater();
    return answer;
}

QUrl ProductUrl(const QUrl &endpoint, const QString &productPath)
{
    QUrl url = endpoint;
    QString base = endpoint.path();
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + productPath);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

TCaFile ReadCaFile(const QString &path)
{
    TCaFile ca;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ca.Error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return ca;
    }
    ca.Opened = true;
    ca.Certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (ca.Certificates.isEmpty())
        ca.Error = QStringLiteral("%1 holds no PEM certificate").arg(path);
    return ca;
}
