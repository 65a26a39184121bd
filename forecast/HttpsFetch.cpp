/*
 * Sends an HTTP or HTTPS request over Qt sockets and waits for the answer in a local event loop.
 * SendHttpRequest calls TRequestRun::Exchange for the first address and again for each redirect;
 * socket signals pass the received bytes to FeedHttpResponse, and End leaves the loop. One run
 * object carries the deadline across all exchanges. A status of 400 or more still returns the
 * answer with its body and an error text, while connection, parsing and redirect failures return
 * none.
 */
#include "forecast/HttpsFetch.h"
#include "core/WebLinks.h"

#include <QEventLoop>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace {

// Unread bytes a socket may hold: past it the socket stops reading from the system, so that a
// body arriving faster than it is read waits in the sender's and the system's buffers.
constexpr qint64 ReadBufferBytes = 64 * 1024;

constexpr int MaxRedirects = 50;

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray RequestBytes(const QByteArray &verb, const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    // The parser does not decompress, hence identity; Connection: close matches the one connection
    // per exchange and lets a body without a length end.
    return verb + ' ' + target + " HTTP/1.1\r\n"
         + "Host: " + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() + "\r\n"
         + "User-Agent: " + ProgramUserAgent + "\r\n"
         + "Accept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// The exchanges of one request (the first and every redirect), each on a connection of its own,
// under one deadline: the connection time-out until the first request is out, then the
// response time-out.
class TRequestRun {
public:
    explicit TRequestRun(const THttpRules &rules) : m_rules(rules)
    {
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [this] {
            End(m_sent ? QStringLiteral("no answer in time") : QStringLiteral("no connection in time"));
        });
        m_deadline.start(rules.ConnectTimeoutMs);
    }

    // Safe from any thread: ends the running exchange on this one.
    void Stop()
    {
        // The queued call runs in the timer's thread when an event loop turns there. Between
        // exchanges End ignores it, and the stop test at the start of Exchange catches the request
        // instead.
        QMetaObject::invokeMethod(&m_deadline, [this] { End(QStringLiteral("stopped")); }, Qt::QueuedConnection);
    }

    THttpResponse Exchange(const QByteArray &verb, const QUrl &url)
    {
        m_response = {};
        m_response.NoBody = verb == "HEAD";
        m_response.MaxBodyBytes = m_rules.MaxBodyBytes;
        const bool tls = url.scheme() == u"https";
        if (m_rules.Stop.stop_requested())
            return Refused(QStringLiteral("stopped"));
        if (!tls && url.scheme() != u"http")
            return Refused(QStringLiteral("unsupported protocol \"%1\"").arg(url.scheme()));
        if (url.host().isEmpty())
            return Refused(QStringLiteral("no host in the address"));

        // Set before connecting, because End ignores a failure that is reported while m_open is
        // false.
        m_open = true;
        auto *ssl = tls ? new QSslSocket : nullptr;
        m_socket.reset(ssl ? ssl : new QTcpSocket);
        QTcpSocket *socket = m_socket.get();
        socket->setReadBufferSize(ReadBufferBytes);
        const auto send = [this, socket, request = RequestBytes(verb, url)] {
            socket->write(request);
            // Only the first request restarts the deadline, so all redirects share one response
            // time-out.
            if (!m_sent) {
                m_sent = true;
                m_deadline.start(m_rules.ResponseTimeoutMs);
            }
        };
        QObject::connect(socket, &QTcpSocket::readyRead, [this] { Drain(); });
        QObject::connect(socket, &QTcpSocket::disconnected, [this] { Closed(); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, [this, socket](QAbstractSocket::SocketError error) {
            // A close by the server can be the regular end of the answer, so it goes to Closed and
            // is no failure yet.
            if (error == QAbstractSocket::RemoteHostClosedError)
                Closed();
            else
                End(socket->errorString());
        });
        if (ssl) {
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.addCaCertificates(m_rules.ExtraCaCertificates);
            config.setPeerVerifyMode(QSslSocket::VerifyPeer);
            ssl->setSslConfiguration(config);
            // Sent after the handshake, not on connected, so that the request does not go out
            // unencrypted.
            QObject::connect(ssl, &QSslSocket::encrypted, send);
            QObject::connect(ssl, &QSslSocket::sslErrors,
                             [this](const QList<QSslError> &errors) { End(errors.value(0).errorString()); });
            ssl->connectToHostEncrypted(url.host(), quint16(url.port(443)));
        } else {
            QObject::connect(socket, &QTcpSocket::connected, send);
            socket->connectToHost(url.host(), quint16(url.port(80)));
        }
        // If End already ran while connecting, its quit had no effect on a loop not yet running,
        // and nothing would end the loop later.
        if (m_open)
            m_loop.exec();
        // Destroying the socket can still emit signals; without this they would reach the
        // handlers.
        m_socket->disconnect();
        m_socket.reset();
        return std::move(m_response);
    }

private:
    THttpResponse Refused(const QString &why)
    {
        m_response.Stage = THttpResponse::TStage::Failed;
        m_response.Error = why;
        return std::move(m_response);
    }

    void End(const QString &failure = {})
    {
        // The first ending counts; later signals of the same exchange change nothing.
        if (!m_open)
            return;
        m_open = false;
        if (!failure.isEmpty()) {
            m_response.Stage = THttpResponse::TStage::Failed;
            m_response.Error = failure;
            m_response.Body = {};
        }
        m_loop.quit();
    }

    void Drain()
    {
        while (m_open && m_socket->bytesAvailable() > 0) {
            FeedHttpResponse(m_response, m_socket->read(ReadBufferBytes));
            if (m_response.Stage == THttpResponse::TStage::Done || m_response.Stage == THttpResponse::TStage::Failed)
                End();
        }
    }

    void Closed()
    {
        // Bytes may still wait in the socket when it closes; they have to be parsed before the
        // answer is judged unfinished. When the error and the disconnect both arrive, the second
        // finds m_open false.
        Drain();
        if (!m_open)
            return;
        FinishHttpResponse(m_response);
        End();
    }

    const THttpRules &m_rules;
    QEventLoop m_loop;
    QTimer m_deadline;
    bool m_sent = false;
    bool m_open = false;
    std::unique_ptr<QTcpSocket> m_socket;
    THttpResponse m_response;
};

} // namespace

THttpAnswer SendHttpRequest(const QByteArray &verb, const QUrl &url, const THttpRules &rules)
{
    const auto failed = [&](const QString &why) {
        return THttpAnswer{false, 0, {},
                           QStringLiteral("%1 %2 failed: %3").arg(QString::fromLatin1(verb), url.toDisplayString(), why)};
    };
    TRequestRun run(rules);
    // Declared after run, so it is destroyed first; its destructor waits for a Stop call in
    // progress on another thread, which keeps run alive for it.
    const std::stop_callback onStop(rules.Stop, [&run] { run.Stop(); });
    QUrl at = url;
    for (int redirects = 0;; ++redirects) {
        THttpResponse response = run.Exchange(verb, at);
        if (response.Stage != THttpResponse::TStage::Done)
            return failed(response.Error);
        if (IsRedirect(response.Status) && !response.Location.isEmpty()) {
            // A relative Location such as "/b" is resolved against the address that answered.
            const QUrl next = at.resolved(QUrl::fromEncoded(response.Location));
            if (!next.isValid() || (next.scheme() != u"http" && next.scheme() != u"https"))
                return failed(QStringLiteral("redirect to an unsupported address"));
            if (at.scheme() == u"https" && next.scheme() == u"http")
                return failed(QStringLiteral("insecure redirect"));
            // Up to 50 redirects are followed, which makes at most 51 exchanges.
            if (redirects == MaxRedirects)
                return failed(QStringLiteral("too many redirects"));
            at = next;
            continue;
        }
        THttpAnswer answer{true, response.Status, std::move(response.Body), {}};
        // The body and the status are kept; the text names the first address, not the last
        // redirect.
        if (answer.Status >= 400)
            answer.Error = QStringLiteral("%1 %2 answered HTTP %3")
                               .arg(QString::fromLatin1(verb), url.toDisplayString())
                               .arg(answer.Status);
        return answer;
    }
}

QUrl ProductUrl(const QUrl &endpoint, const QString &productPath)
{
    QUrl url = endpoint;
    QString base = endpoint.path();
    // With the trailing slashes gone, "/feed/" and "/a.txt" give "/feed/a.txt"; productPath has to
    // bring its own leading slash.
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
    // Opened separates a file that could not be opened from one without certificates; both set
    // Error.
    ca.Opened = true;
    ca.Certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (ca.Certificates.isEmpty())
        ca.Error = QStringLiteral("%1 holds no PEM certificate").arg(path);
    return ca;
}
