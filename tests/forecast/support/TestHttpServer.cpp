/*
 * Serves scripted HTTP answers on a loopback port, among them cut, slow and endless ones, and
 * makes the certificates for its TLS form. Each accepted socket goes to serve(), which collects a
 * request head, records it and passes it to respond(); that looks up the answer by method and
 * path. Long bodies are driven by timers owned by the socket, so they end with it. Everything runs
 * on the server object's thread and only the byte counter is atomic, so answers should be in place
 * before requests arrive.
 */
#include "support/TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace {

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// lengthHeader must be empty or end with its own line break. When it is empty, the body ends only
// when the connection closes.
QByteArray Head(int status, const QByteArray &lengthHeader)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n"
           + "Content-Type: text/plain\r\n" + lengthHeader + "Connection: close\r\n\r\n";
}

// A TLS socket holds plain bytes in one buffer and encrypted bytes in another. Counting only the
// first would let the pumps below queue data without limit while the client reads slowly.
qint64 PendingBytes(QTcpSocket *socket)
{
    qint64 pending = socket->bytesToWrite();
    if (auto *tls = qobject_cast<QSslSocket *>(socket))
        pending += tls->encryptedBytesToWrite();
    return pending;
}

} // namespace

TestHttpServer::TestHttpServer()
{
    // As a child, the listener is deleted with this object and follows it through moveToThread().
    start(new QTcpServer(this));
}

TestHttpServer::TestHttpServer(const QSslCertificate &certificate, const QSslKey &key) : m_tls(true)
{
    auto *server = new QSslServer(this);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    // Clients are not asked for a certificate of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    start(server);
}

void TestHttpServer::start(QTcpServer *server)
{
    m_server = server;
    // No port is given, so the system picks a free one and url() reads it back.
    m_server->listen(QHostAddress::LocalHost);
    // With TLS, newConnection can fire before the handshake is done; this signal comes once a
    // socket is ready to be fetched.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

TestHttpServer::~TestHttpServer() = default;

QUrl TestHttpServer::url() const
{
    return QUrl(QStringLiteral("%1://localhost:%2").arg(m_tls ? "https" : "http").arg(m_server->serverPort()));
}

void TestHttpServer::answer(const QByteArray &method, const QByteArray &path, const TTestAnswer &answer)
{
    // The key looks like "GET /path" and must match the request exactly; a second answer for the
    // same key replaces the first.
    m_answers[method + ' ' + path] = answer;
}

void TestHttpServer::serve(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // A request head may arrive in several pieces, so the unfinished part is kept on the
        // socket between signals.
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            socket->setProperty("buffer", buffer);
            return;
        }
        socket->setProperty("buffer", QByteArray());
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // Splitting at the newline leaves a carriage return, which trimmed() removes. value()
        // yields empty strings for missing parts, so a malformed line causes no out-of-range
        // access.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        TTestRequest request{requestLine.value(0), requestLine.value(1), {}};
        for (const QByteArray &line : lines) {
            // Header names ignore case; the prefix is 11 characters long, hence mid(11).
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        }
        m_requests << request;
        respond(socket, request);
    });
}

void TestHttpServer::respond(QTcpSocket *socket, const TTestRequest &request)
{
    const TTestAnswer answer = m_answers.value(request.method + ' ' + request.path,
                                               TTestAnswer{TTestAnswer::Complete, 404, "no such page\n"});
    const bool head = request.method == "HEAD";
    switch (answer.kind) {
    // The request is already recorded, and the connection stays open until the client gives up.
    case TTestAnswer::Silent:
        return;
    case TTestAnswer::Complete:
        socket->write(Head(answer.status, "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"));
        // A HEAD reply announces the length the body would have but carries none.
        if (!head)
            socket->write(answer.body);
        // Closing waits until the queued bytes are written, so the body is not cut short.
        socket->disconnectFromHost();
        return;
    case TTestAnswer::CutBody:
        // A 10-byte body is announced as 20, so the client sees the connection close too early. An
        // empty body would announce 0 and look complete.
        socket->write(Head(answer.status, "Content-Length: " + QByteArray::number(2 * answer.body.size()) + "\r\n"));
        socket->write(answer.body);
        socket->disconnectFromHost();
        return;
    case TTestAnswer::Endless: {
        socket->write(Head(answer.status, {}));
        // Keeps a few chunks in flight for as long as the client reads.
        auto *pump = new QTimer(socket);
        connect(pump, &QTimer::timeout, socket, [this, socket] {
            const QByteArray chunk(64 * 1024, 'x');
            // Tops up only below 256 KiB pending, which bounds memory when the client stops
            // reading.
            if (PendingBytes(socket) < 4 * chunk.size()) {
                socket->write(chunk);
                m_bodyBytesSent += chunk.size();
            }
        });
        pump->start(0);
        return;
    }
    case TTestAnswer::Chunked: {
        // One chunk of 2 GiB, written as fast as the client takes it; counted as the system
        // takes the bytes, so the count is what left this side, not what waits in its buffer.
        socket->write(Head(answer.status, "Transfer-Encoding: chunked\r\n") + "80000000\r\n");
        connect(socket, &QTcpSocket::bytesWritten, socket, [this](qint64 bytes) { m_bodyBytesSent += bytes; });
        auto *pump = new QTimer(socket);
        connect(pump, &QTimer::timeout, socket, [socket] {
            const QByteArray piece(256 * 1024, 'x');
            // Fills up to 1 MiB pending on each pass of the event loop, then yields so the socket
            // can send.
            while (PendingBytes(socket) < 4 * piece.size())
                socket->write(piece);
        });
        pump->start(0);
        return;
    }
    case TTestAnswer::Slow: {
        socket->write(Head(answer.status, "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"));
        auto *pump = new QTimer(socket);
        // The added 1 keeps the step above zero for bodies under 10 bytes. A body of 100 bytes
        // goes out as nine pieces of 11 and a last one of 1.
        const qsizetype piece = answer.body.size() / 10 + 1;
        // The lambda keeps its own copy of the body, since answer is gone when the timer fires; at
        // holds the position between ticks.
        connect(pump, &QTimer::timeout, socket, [this, socket, pump, body = answer.body, piece, at = qsizetype(0)]() mutable {
            socket->write(body.mid(at, piece));
            m_bodyBytesSent += qMin(piece, body.size() - at);
            at += piece;
            if (at >= body.size()) {
                // Stopped first, because the socket may live on while it flushes and another tick
                // would write again.
                pump->stop();
                socket->disconnectFromHost();
            }
        });
        pump->start(100);
        return;
    }
    }
}

// Makes a self-signed authority, then a server key and request, then signs the request with the
// authority. The folder must exist. A failed openssl step returns false and leaves out untouched.
bool MakeTestCertificates(const QString &folder, TTestCertificates &out)
{
    const QDir dir(folder);
    auto openssl = [&](const QStringList &args) {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral("openssl"), args);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    };
    QFile ext(dir.filePath("server.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    // Clients match the host against subjectAltName, so it lists both the name used by url() and
    // the loopback address.
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=DNS:localhost,IP:127.0.0.1\n");
    // Closing flushes the text to disk before openssl reads it.
    ext.close();
    // -nodes leaves the keys unencrypted, so openssl doesn't stop to ask for a passphrase.
    const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    if (!openssl(QStringList{"req", "-x509"} + ec
                 + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                               "/CN=Velkaro test authority", "-addext",
                               "basicConstraints=critical,CA:TRUE", "-addext",
                               "keyUsage=critical,keyCertSign,cRLSign"})
        || !openssl(QStringList{"req"} + ec
                    + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"})
        || !openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                     "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"}))
        return false;
    // An unreadable file gives empty data and so a null certificate or key, which the final check
    // turns into false.
    auto read = [&](const char *name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    out.authority = QSslCertificate(read("ca.pem"), QSsl::Pem);
    out.server = QSslCertificate(read("server.pem"), QSsl::Pem);
    out.serverKey = QSslKey(read("server.key"), QSsl::Ec, QSsl::Pem);
    out.authorityPemPath = dir.filePath("ca.pem");
    return !out.authority.isNull() && !out.server.isNull() && !out.serverKey.isNull();
}
