// The window while the forecast service misbehaves: a body of 2 GB, one byte a second, no
// answer, a redirect loop, invalid UTF-8, an HTML page with status 200 and a self-signed
// certificate. The download fails, the stored forecast stays, and the window's event loop
// keeps running all the while.
#include "core/DataFolder.h"
#include "forecast/ForecastDownload.h"
#include "support/EventLoopStall.h"
#include "support/FormFixture.h"
#include "support/DataFileBytes.h"
#include "support/TestHttpServer.h"

#include <atomic>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

enum class TFault { Huge, Trickle, Silent, RedirectLoop, Body };

const QByteArray ProductPath = "/text/3-day-forecast.txt";

// A forecast service on its own thread, so that the window's event loop measures only itself.
// HEAD requests get a plain 200; the product request gets the fault.
class TFaultyService : public QTcpServer {
public:
    TFaultyService(TFault fault, QByteArray body) : m_fault(fault), m_body(std::move(body))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
        });
        moveToThread(&m_thread);
        m_thread.start();
    }
    ~TFaultyService() override
    {
        QMetaObject::invokeMethod(this, [this] {
            close();
            qDeleteAll(findChildren<QTcpSocket *>());
            moveToThread(QCoreApplication::instance()->thread());
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QString Url() const { return "http://127.0.0.1:" + QString::number(serverPort()); }
    int ProductRequests() const { return m_productRequests; }

private:
    void Serve(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const bool head = request.startsWith("HEAD ");
        request.clear();
        if (head) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        ++m_productRequests;
        switch (m_fault) {
        case TFault::Huge: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2147483648\r\n\r\n");
            auto *sent = new qint64(0);
            const auto more = [socket, sent] {
                static const QByteArray block(64 * 1024, ':');
                while (socket->bytesToWrite() < 4 * block.size() && *sent < (qint64(1) << 31))
                    *sent += socket->write(block);
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            connect(socket, &QObject::destroyed, [sent] { delete sent; });
            more();
            break;
        }
        case TFault::Trickle: {
            const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n:Product: 3";
            auto *tick = new QTimer(socket);
            connect(tick, &QTimer::timeout, socket, [socket, answer, next = qsizetype(0)]() mutable {
                if (next < answer.size())
                    socket->write(answer.mid(next++, 1));
            });
            tick->start(1000);
            break;
        }
        case TFault::Silent:
            break;
        case TFault::RedirectLoop:
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + ProductPath + "\r\nContent-Length: 0\r\n\r\n");
            break;
        case TFault::Body:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n"
                          + m_body);
            break;
        }
    }

    TFault m_fault;
    QByteArray m_body;
    QHash<QTcpSocket *, QByteArray> m_requests;
    std::atomic<int> m_productRequests = 0;
    QThread m_thread;
};

} // namespace

Q_DECLARE_METATYPE(TFault)

class DownloadFaultsFormTest : public QObject {
    Q_OBJECT
    TFormFixture m_fx;

    TForm1 &Open(const QString &endpoint, const QString &caFile = {})
    {
        TFormOptions options = m_fx.Options();
        options.ForecastEndpoint = endpoint;
        options.ForecastCaFile = caFile;
        TForm1 &form = m_fx.Open(options);
        form.TickTimer->stop();
        return form;
    }

    // Starts the download as the forecast button does and waits until it is over, measuring
    // the window's responsiveness meanwhile: at most 100 ms (StallLimitTicks) without an event.
    void DownloadFails(TForm1 &form)
    {
        const QString stored = m_fx.Data->filePath(DataFileName::Forecast);
        const QByteArray before = FileBytes(stored);
        form.GetKp3DayButtonClick(nullptr);
        const int stall = LongestStallInTicks([&form] { return !form.Downloads.Running(ForecastProduct); });
        qInfo("longest stall of the event loop: %d ticks of 10 ms", stall);
        QVERIFY2(stall <= StallLimitTicks, qPrintable(QString("event loop held up for %1 ticks of 10 ms").arg(stall)));
        QCoreApplication::processEvents();
        QVERIFY(!form.Forecast.Valid);
        QCOMPARE(FileBytes(stored), before);
    }

private Q_SLOTS:
    void init() { m_fx.Restart(QDateTime(QDate(2026, 9, 28), QTime(10, 0), Qt::UTC)); }
    void cleanup() { m_fx.Form.reset(); }

    void misbehavingService_data()
    {
        QTest::addColumn<TFault>("fault");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("2 GB body") << TFault::Huge << QByteArray();
        QTest::newRow("one byte a second") << TFault::Trickle << QByteArray();
        QTest::newRow("never answers") << TFault::Silent << QByteArray();
        QTest::newRow("redirect loop") << TFault::RedirectLoop << QByteArray();
        QTest::newRow("invalid UTF-8") << TFault::Body << QByteArray(":Product: 3-Day Forecast\n\xff\xfe\xc3(\xed\xa0\x80\n");
        QTest::newRow("HTML page, status 200") << TFault::Body
                                               << QByteArray("<!DOCTYPE html><html><body><h1>Service unavailable</h1></body></html>");
    }
    void misbehavingService()
    {
        QFETCH(TFault, fault);
        QFETCH(QByteArray, body);
        TFaultyService service(fault, body);
        DownloadFails(Open(service.Url()));
    }

    // Closing the window while the service keeps the download waiting ends it at once.
    void closeDuringADownload()
    {
        TFaultyService service(TFault::Silent, {});
        TForm1 &form = Open(service.Url());
        form.GetKp3DayButtonClick(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(service.ProductRequests(), 1, 60000);
        form.close();
        bool gone = false;
        const int stall = LongestStallInTicks([&] {
            if (!gone)
                m_fx.Form.reset();
            return gone = true;
        });
        qInfo("the window went in %d ticks of 10 ms", stall);
        // The whole window goes in that time; waiting for the silent service would take its time-out (15 s).
        QVERIFY2(stall <= 50, qPrintable(QString("closing held the event loop up for %1 ticks of 10 ms").arg(stall)));
    }

    // A certificate the program does not trust is refused, and the window says why.
    void selfSignedCertificate()
    {
        QTemporaryDir certFolder;
        TTestCertificates certs;
        QVERIFY2(MakeTestCertificates(certFolder.path(), certs), "openssl could not make the test certificates");
        TestHttpServer server(certs.server, certs.serverKey);
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ProductPath, {TTestAnswer::Complete, 200, ":Product: 3-Day Forecast\n"});
        QThread serverThread;
        server.moveToThread(&serverThread);
        serverThread.start();
        TForm1 &form = Open(server.url().toString());
        DownloadFails(form);
        serverThread.quit();
        serverThread.wait();
        QVERIFY2(form.Forecast.Status.contains("certificate"),
                 qPrintable(form.windowTitle() + " / " + form.Forecast.Status));
    }
};

QTEST_MAIN(DownloadFaultsFormTest)
#include "tst_DownloadFaultsForm.moc"
