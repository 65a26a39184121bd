// The HTTP client against a server that writes scripted bytes: framings it decodes, malformed
// answers it refuses without hanging, endless bodies it cuts off at the cap without taking in
// much more, redirects and the request it sends.
#include "forecast/HttpsFetch.h"
#include "support/TestHttpServer.h"

#include <QMutex>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

// In bytes, 262144. The error text expected for an oversized answer names the same limit as 256
// KiB, so the two must change together.
constexpr qint64 Cap = 256 * 1024;

// What the server does on a request: writes Bytes, then closes, holds the connection open, or
// writes Unit again and again for as long as the client takes it.
struct TScript {
    enum TThen { Close, Hold, Repeat };
    QByteArray Bytes;
    TThen Then = Close;
    QByteArray Unit;
};

// Answers each request by its path, from a thread of its own; counts the bytes that left it.
class TScriptedServer : public QObject {
public:
    // Everything is set up in the thread of the caller and moved afterwards, so the port is
    // already known when the constructor returns. The object must have no parent, because Qt does
    // not move an object that has one.
    explicit TScriptedServer(QMap<QByteArray, TScript> scripts, const TTestCertificates *tls = nullptr,
                             const QHostAddress &address = QHostAddress::LocalHost)
        : m_scripts(std::move(scripts)), m_tls(tls != nullptr)
    {
        if (tls) {
            auto *server = new QSslServer(this);
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(tls->server);
            config.setPrivateKey(tls->serverKey);
            // The server asks the client for no certificate. Whether the client checks the
            // certificate of the server is not affected.
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            server->setSslConfiguration(config);
            m_server = server;
        } else {
            m_server = new QTcpServer(this);
        }
        // No port is given, so the system picks a free one and several servers can run side by
        // side; Url reads the number back.
        m_server->listen(address);
        // With QSslServer this signal comes after the TLS handshake, so Serve deals with decrypted
        // data in both modes. The loop empties the queue in case more than one connection is
        // waiting.
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
        });
        // Takes the listening server along as a child. The test thread is then free to block
        // inside the client while this thread answers it.
        moveToThread(&m_thread);
        m_thread.start();
    }
    // Sockets have to be deleted in the thread they live in, and an object can only be moved away
    // by its own thread, so both happen in a call over there. The call blocks until it is done and
    // would deadlock if it were made from the server thread itself.
    ~TScriptedServer() override
    {
        QMetaObject::invokeMethod(this, [this] {
            delete m_server;
            moveToThread(QCoreApplication::instance()->thread());
        }, Qt::BlockingQueuedConnection);
        // The thread must have ended before its QThread member is destroyed, since Qt aborts on
        // destroying one that still runs.
        m_thread.quit();
        m_thread.wait();
    }

    QUrl Url(const QByteArray &path) const
    {
        // The path is filled in last because it may contain a percent sign, as in /a%20b, which
        // must not be present while other place markers are still being replaced.
        return QUrl(QStringLiteral("%1://%2:%3%4")
                        .arg(m_tls ? "https" : "http", m_server->serverAddress().toString())
                        .arg(m_server->serverPort())
                        .arg(QString::fromLatin1(path)));
    }
    qint64 Sent() const { return m_sent; }
    // Returns a copy made under the lock, since the server thread may add a request at the same
    // moment.
    QList<QByteArray> Requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    // Runs for each arrival of data. A request can come in pieces, so the part read so far is kept
    // as a property of the socket until the blank line that ends the headers is there. The second
    // property makes sure that a connection is answered once, whatever else arrives on it.
    void Serve(QTcpSocket *socket)
    {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0 || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        // Cuts off the blank line and also the line end of the last header; a test that compares
        // whole lines has to add that one back.
        request.truncate(end);
        {
            QMutexLocker lock(&m_mutex);
            m_requests << request;
        }
        // Takes the middle word of the request line: "GET /p HTTP/1.1" gives /p. A query is part
        // of it, so scripts for such requests need the query in their key.
        const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
        const TScript script = m_scripts.value(path, {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"});
        // Connected before the first write so that no bytes are missed. Under TLS the encrypted
        // bytes are counted, because these are what leaves for the network.
        const auto count = [this](qint64 bytes) { m_sent += bytes; };
        auto *tls = qobject_cast<QSslSocket *>(socket);
        if (tls)
            connect(tls, &QSslSocket::encryptedBytesWritten, socket, count);
        else
            connect(socket, &QTcpSocket::bytesWritten, socket, count);
        socket->write(script.Bytes);
        // The connection closes only after the pending bytes have been written, so a script that
        // closes still delivers its whole answer.
        if (script.Then == TScript::Close)
            socket->disconnectFromHost();
        if (script.Then != TScript::Repeat)
            return;
        // Tops up the output to about four units, 64 KiB for a unit of 16384 bytes. A write only
        // adds to a buffer and does not wait for the client, so without this bound the loop would
        // fill the memory. The unit is captured by value because the script is gone when later
        // signals call this.
        const auto more = [socket, tls, unit = script.Unit] {
            while (socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0) < 4 * unit.size())
                socket->write(unit);
        };
        // Bytes that leave make room for more, so the stream runs at the speed of the client and
        // ends when the connection does.
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        if (tls)
            connect(tls, &QSslSocket::encryptedBytesWritten, socket, more);
        more();
    }

    QMap<QByteArray, TScript> m_scripts;
    bool m_tls;
    QTcpServer *m_server = nullptr;
    QThread m_thread;
    // Written by the server thread and read by the test thread, hence atomic.
    std::atomic<qint64> m_sent = 0;
    mutable QMutex m_mutex;
    QList<QByteArray> m_requests;
};

// Trusts the authority that signed the test certificates. The response time is left to the caller:
// short where a test waits for it to run out, long where reaching it would mean a failure.
THttpRules Rules(const TTestCertificates &certs, int responseTimeoutMs)
{
    THttpRules rules;
    rules.ExtraCaCertificates = {certs.authority};
    rules.ConnectTimeoutMs = 5000;
    rules.ResponseTimeoutMs = responseTimeoutMs;
    rules.MaxBodyBytes = Cap;
    return rules;
}

// Ends after the status line, so a script must still add its headers and the blank line. Chunked,
// below, already contains both.
const QByteArray Ok = "HTTP/1.1 200 OK\r\n";
const QByteArray Chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

} // namespace

Q_DECLARE_METATYPE(TScript)

class HttpsFetchTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_certFolder;
    TTestCertificates m_certs;

private Q_SLOTS:
    // Runs once before the tests. If it fails, Qt Test does not run the others, which could not
    // set up TLS without the certificates.
    void initTestCase()
    {
        QVERIFY(m_certFolder.isValid());
        QVERIFY2(MakeTestCertificates(m_certFolder.path(), m_certs), "openssl could not make the test certificates");
    }

    void decodesTheBody_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<TScript>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray atCap(Cap, 'x');
        // The server keeps the connection open, so the client has to stop after five bytes by
        // itself and must not hand out the surplus.
        QTest::newRow("Content-Length, more bytes after it, connection held")
            << QByteArray("GET") << TScript{Ok + "Content-Length: 5\r\n\r\nhelloEXTRA", TScript::Hold} << 200 << QByteArray("hello");
        // The sizes are 5 and 007, so the leading zeros must be accepted, and the parts join to 12
        // bytes. The extension after the first size and the trailer after the last chunk are read
        // past.
        QTest::newRow("chunks with extensions, upper-case hex, trailer")
            << QByteArray("GET")
            << TScript{Chunked + "5;name=\"v\"\r\nhello\r\n007\r\n, world\r\n0\r\nExpires: never\r\n\r\n", TScript::Hold}
            << 200 << QByteArray("hello, world");
        // The size A is hexadecimal for 10. A client that went by the Content-Length would wait
        // for 99 bytes that never come.
        QTest::newRow("chunked beats Content-Length")
            << QByteArray("GET") << TScript{Ok + "Content-Length: 99\r\nTransfer-Encoding: Chunked\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n", TScript::Hold}
            << 200 << QByteArray("0123456789");
        // With neither a length nor chunks, the close is the regular end of the body and not an
        // error.
        QTest::newRow("body until the connection closes")
            << QByteArray("GET") << TScript{"HTTP/1.0 200 OK\r\n\r\nto the end"} << 200 << QByteArray("to the end");
        // A body of exactly 262144 bytes still passes. The size 40001 in the test of endless
        // bodies is the first one beyond it.
        QTest::newRow("body of exactly the cap until close")
            << QByteArray("GET") << TScript{Ok + "\r\n" + atCap} << 200 << atCap;
        QTest::newRow("bare LF line ends, no reason phrase")
            << QByteArray("GET") << TScript{"HTTP/1.1 200\nContent-Length: 2\n\nok", TScript::Hold} << 200 << QByteArray("ok");
        // The interim answer has its own header block, which must be dropped before the real
        // status line is read.
        QTest::newRow("interim 100 before the answer")
            << QByteArray("GET") << TScript{"HTTP/1.1 100 Continue\r\n\r\n" + Ok + "Content-Length: 2\r\n\r\nok", TScript::Hold}
            << 200 << QByteArray("ok");
        QTest::newRow("204 without a body, connection held")
            << QByteArray("GET") << TScript{"HTTP/1.1 204 No Content\r\n\r\n", TScript::Hold} << 204 << QByteArray();
        // The length describes the body that a GET would have got. Waiting for those 5000 bytes
        // would last until the time limit.
        QTest::newRow("HEAD with a Content-Length, connection held")
            << QByteArray("HEAD") << TScript{Ok + "Content-Length: 5000\r\n\r\n", TScript::Hold} << 200 << QByteArray();
        // An HTTP error is still an answer: the status and the body are passed on, together with
        // an error text.
        QTest::newRow("error page")
            << QByteArray("GET") << TScript{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"} << 404 << QByteArray("gone");
        QTest::newRow("redirect without a Location")
            << QByteArray("GET") << TScript{"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n"} << 302 << QByteArray();
    }
    void decodesTheBody()
    {
        QFETCH(QByteArray, verb);
        QFETCH(TScript, script);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // Each script runs once over plain TCP and once over TLS, with a new server for each run.
        for (const bool tls : {false, true}) {
            TScriptedServer server({{"/p", script}}, tls ? &m_certs : nullptr);
            // Far beyond the test: an answer that waits for it fails.
            const THttpAnswer answer = SendHttpRequest(verb, server.Url("/p"), Rules(m_certs, 60000));
            QVERIFY2(answer.Answered, qPrintable(answer.Error));
            QCOMPARE(answer.Status, status);
            QCOMPARE(answer.Body, body);
            QCOMPARE(answer.Error.isEmpty(), status < 400);
        }
    }

    void malformedAnswerFails_data()
    {
        QTest::addColumn<TScript>("script");
        QTest::addColumn<QString>("error");
        // One such line has 1012 bytes. After the status line of 17 bytes, 64 of them make 64785
        // and the 65th passes the limit of 65536.
        const QByteArray filler = "X-Filler: " + QByteArray(1000, 'f') + "\r\n";
        QTest::newRow("garbage status line") << TScript{"SSH-2.0-OpenSSH_9.2\r\n\r\n"} << "bad status line";
        QTest::newRow("four-digit status") << TScript{"HTTP/1.1 2000 OK\r\n\r\n"} << "bad status line";
        QTest::newRow("other protocol") << TScript{"HTTP/2 200\r\n\r\n"} << "bad status line";
        // The limit covers the status line as well, so a line that never ends can't be collected
        // without bound.
        QTest::newRow("status line without end, endless")
            << TScript{"HTTP/1.1 200 ", TScript::Repeat, QByteArray(16384, 'O')} << "header block larger than 64 KiB";
        QTest::newRow("header without a colon") << TScript{Ok + "Content-Length 5\r\n\r\nhello"} << "bad header line";
        QTest::newRow("space before the colon") << TScript{Ok + "Content-Length : 5\r\n\r\nhello"} << "bad header line";
        // A line that begins with a blank would continue the header before it in the old folded
        // form; it is refused, not joined.
        QTest::newRow("folded header") << TScript{Ok + "X-A: a\r\n b\r\n\r\n"} << "bad header line";
        // The zero byte is built separately because a C string literal would end at it.
        QTest::newRow("NUL in a value") << TScript{Ok + "X-A: a" + QByteArray(1, '\0') + "b\r\n\r\n"} << "bad header line";
        QTest::newRow("header block without end, endless")
            << TScript{Ok, TScript::Repeat, filler} << "header block larger than 64 KiB";
        // This row and the next send the same bytes. Only what the server does afterwards differs,
        // and the error has to tell a close from a timeout.
        QTest::newRow("header block without end, closed") << TScript{Ok + "Content-Length: 2\r\n"} << "closed";
        QTest::newRow("header block without end, held") << TScript{Ok + "Content-Length: 2\r\n", TScript::Hold} << "no answer in time";
        QTest::newRow("Content-Lengths that differ")
            << TScript{Ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok"} << "bad Content-Length";
        QTest::newRow("negative Content-Length") << TScript{Ok + "Content-Length: -1\r\n\r\n"} << "bad Content-Length";
        QTest::newRow("Content-Length cut off") << TScript{Ok + "Content-Length: 10\r\n\r\nhalf"} << "closed";
        // Having chunked as the last coding is not enough: the body would still be compressed
        // after the chunks are joined.
        QTest::newRow("unknown transfer coding")
            << TScript{Ok + "Transfer-Encoding: gzip, chunked\r\n\r\n"} << "unsupported transfer coding";
        QTest::newRow("chunk size not hex") << TScript{Chunked + "zz\r\nhello\r\n0\r\n\r\n"} << "bad chunk size line";
        // After the five bytes of data a line end must follow; the client finds XX there.
        QTest::newRow("chunk longer than its size") << TScript{Chunked + "5\r\nhelloXX\r\n0\r\n\r\n"} << "bad chunk end";
        // The size is hexadecimal, so 64 announces 100 bytes, of which 10 arrive.
        QTest::newRow("truncated chunk, closed") << TScript{Chunked + "64\r\nonly a few"} << "closed";
        QTest::newRow("truncated chunk, held") << TScript{Chunked + "64\r\nonly a few", TScript::Hold} << "no answer in time";
        // The data chunk is complete, but without a chunk of size 0 the close counts as a cut-off
        // and the part received is not returned.
        QTest::newRow("no last chunk") << TScript{Chunked + "2\r\nok\r\n"} << "closed";
        QTest::newRow("closed without a byte") << TScript{""} << "closed without an answer";
        // Unlike the interim 100, this status is not skipped, since what follows it would no
        // longer be HTTP/1.1.
        QTest::newRow("switch of protocols") << TScript{"HTTP/1.1 101 Switching Protocols\r\n\r\n"} << "switch of protocols";
    }
    void malformedAnswerFails()
    {
        QFETCH(TScript, script);
        QFETCH(QString, error);
        TScriptedServer server({{"/p", script}});
        // The 500 ms keep the rows with a held connection short; the others end on what the server
        // sends.
        const THttpAnswer answer = SendHttpRequest("GET", server.Url("/p"), Rules(m_certs, 500));
        QVERIFY(!answer.Answered);
        QVERIFY(answer.Body.isEmpty());
        // The message begins with the verb and the full address, then gives the reason, so it can
        // be understood without further context.
        QVERIFY2(answer.Error.startsWith("GET " + server.Url("/p").toString() + " failed: ") && answer.Error.contains(error),
                 qPrintable(answer.Error));
    }

    void endlessBodyStopsAtTheCap_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<TScript>("script");
        const QByteArray piece(16384, 'x');
        // The size 4000 is hexadecimal for 16384, the length of the piece. Sixteen chunks add up
        // to exactly the cap and the seventeenth passes it, though each one alone is small.
        const TScript chunks{Chunked, TScript::Repeat, "4000\r\n" + piece + "\r\n"};
        QTest::newRow("small chunks without end") << false << chunks;
        QTest::newRow("small chunks without end, TLS") << true << chunks;
        QTest::newRow("no length, no end") << false << TScript{Ok + "\r\n", TScript::Repeat, piece};
        QTest::newRow("no length, no end, TLS") << true << TScript{Ok + "\r\n", TScript::Repeat, piece};
        QTest::newRow("huge Content-Length") << false << TScript{Ok + "Content-Length: 1000000000000\r\n\r\n", TScript::Repeat, piece};
        // A number too long for 64 bits must be reported as too large. An overflow could otherwise
        // turn it into a small or negative length.
        QTest::newRow("Content-Length beyond 64 bits")
            << false << TScript{Ok + "Content-Length: 123456789012345678901234567890\r\n\r\n", TScript::Repeat, piece};
        QTest::newRow("chunk size beyond 64 bits")
            << false << TScript{Chunked + "1234567890abcdef1234567890\r\n", TScript::Repeat, piece};
        // 40001 is hexadecimal for 262145, one byte more than the cap.
        QTest::newRow("chunk that passes the cap") << true << TScript{Chunked + "40001\r\n", TScript::Repeat, piece};
    }
    void endlessBodyStopsAtTheCap()
    {
        QFETCH(bool, tls);
        QFETCH(TScript, script);
        TScriptedServer server({{"/p", script}}, tls ? &m_certs : nullptr);
        // Only the cap can end it.
        const THttpAnswer answer = SendHttpRequest("GET", server.Url("/p"), Rules(m_certs, 120000));
        QVERIFY(!answer.Answered);
        QVERIFY2(answer.Error.contains("answer larger than 256 KiB"), qPrintable(answer.Error));
        // What left the server beyond the cap fits in the system's socket buffers and the
        // client's small read buffer; a client that buffered the stream would have taken far more.
        QVERIFY2(server.Sent() < Cap + (16 << 20), qPrintable(QString("%1 bytes sent").arg(server.Sent())));
    }

    void requestIsHttp11WithTheProgramsHeaders()
    {
        // The path has an escaped blank and a query, and both must arrive exactly as written, or
        // the server finds no script for them.
        TScriptedServer server({{"/a%20b?x=1&y", {Ok + "Content-Length: 0\r\n\r\n"}}});
        QUrl url = server.Url("/a%20b?x=1&y");
        QVERIFY(SendHttpRequest("GET", url, Rules(m_certs, 5000)).Answered);
        // The added line end replaces the one that Serve cut off. Splitting at the line feed
        // leaves the carriage return on each line, so the comparisons below also show that the
        // request uses CR LF.
        const QList<QByteArray> lines = (server.Requests().value(0) + "\r\n").split('\n');
        QCOMPARE(lines.value(0), QByteArray("GET /a%20b?x=1&y HTTP/1.1\r"));
        QVERIFY(lines.contains("Host: " + url.authority().toLatin1() + '\r'));
        QVERIFY(lines.contains("User-Agent: VelkaroSkyfarer/" VELKARO_VERSION "\r"));
        QVERIFY(lines.contains("Connection: close\r"));
    }

    void redirects()
    {
        // The redirects at /next and /loop leave the connection open, so the client has to move on
        // without waiting for a close.
        TScriptedServer plain({{"/next", {"HTTP/1.1 301 Moved\r\nLocation: /last\r\nContent-Length: 0\r\n\r\n", TScript::Hold}},
                               {"/last", {Ok + "Content-Length: 6\r\n\r\nlanded"}},
                               {"/loop", {"HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n", TScript::Hold}}});
        // Built at run time because it needs the port that the system gave to the plain server.
        const QByteArray toPlain = "Location: " + plain.Url("/next").toEncoded() + "\r\n";
        TScriptedServer secure({{"/first", {"HTTP/1.1 307 Temporary Redirect\r\nLocation: /second\r\n\r\n"}},
                                {"/second", {"HTTP/1.1 308 Permanent Redirect\r\n" + toPlain + "\r\n"}}},
                               &m_certs);
        const THttpRules rules = Rules(m_certs, 5000);

        // Relative and absolute, from server to server.
        const THttpAnswer landed = SendHttpRequest("GET", plain.Url("/next"), rules);
        QVERIFY2(landed.Answered, qPrintable(landed.Error));
        QCOMPARE(landed.Body, QByteArray("landed"));
        // One request for /next and one for /last.
        QCOMPARE(plain.Requests().size(), 2);
        QVERIFY(plain.Requests().value(1).startsWith("GET /last HTTP/1.1"));

        // Uses HEAD so that the last request can show that the verb survives the redirects.
        const THttpAnswer loop = SendHttpRequest("HEAD", plain.Url("/loop"), rules);
        QVERIFY2(!loop.Answered && loop.Error.endsWith("failed: too many redirects"), qPrintable(loop.Error));
        QVERIFY(plain.Requests().last().startsWith("HEAD /loop"));

        // From TLS back to plain HTTP is refused.
        const int plainRequests = plain.Requests().size();
        const THttpAnswer insecure = SendHttpRequest("GET", secure.Url("/first"), rules);
        QVERIFY2(!insecure.Answered && insecure.Error.contains("insecure redirect"), qPrintable(insecure.Error));
        // The step from /first to /second stays on TLS and is followed. The next one is refused
        // before a request reaches the plain server, whose count therefore stays the same.
        QCOMPARE(secure.Requests().size(), 2);
        QCOMPARE(plain.Requests().size(), plainRequests);
    }

    void certificateMustNameTheHost()
    {
        // The certificate names localhost and 127.0.0.1, not this other loopback address.
        TScriptedServer server({{"/p", {Ok + "Content-Length: 2\r\n\r\nok"}}}, &m_certs, QHostAddress("127.0.0.2"));
        // The rules trust the authority behind this certificate, so the host name is the only
        // thing left to object to.
        const THttpAnswer answer = SendHttpRequest("GET", server.Url("/p"), Rules(m_certs, 5000));
        QVERIFY(!answer.Answered);
        QVERIFY2(answer.Error.contains("host name"), qPrintable(answer.Error));
        // The check comes before the request is sent, so the server must not have seen any of it.
        QVERIFY(server.Requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(HttpsFetchTest)
#include "tst_HttpsFetch.moc"
