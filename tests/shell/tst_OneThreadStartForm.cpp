// The window starts, draws and runs with a single thread in the global pool, as on a machine
// with one CPU: no pool thread may wait on work queued behind it.
#include "support/FormFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {
// Ends the test program when it has not been disarmed in time: a hang has no other way out.
class TWatchdog {
public:
    // The thread starts while the object is being built and sleeps on m_done until the limit
    // passes or the destructor wakes it.
    explicit TWatchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              // The predicate is checked before sleeping and at each wake-up, so an early disarm
              // is not missed and a spurious wake-up does not end the wait. The result is false
              // only when the limit ran out undisarmed.
              if (!m_done.wait_for(lock, limit, [this] { return m_disarmed; })) {
                  std::fprintf(stderr, "FAIL: the window hangs with one pool thread\n");
                  // _Exit runs no destructors and no exit handlers, which could block on the very
                  // hang being reported.
                  std::_Exit(3);
              }
          })
    {
    }
    ~TWatchdog()
    {
        {
            // The flag changes under the mutex, so the change cannot slip between the waiter's
            // check and its sleep.
            std::lock_guard lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    // Declared last: members are built in this order, and the thread uses the three above at once.
    std::thread m_thread;
};

// Answers every request with the given body (none for HEAD).
class TFileServer : public QObject {
public:
    explicit TFileServer(QByteArray body) : m_body(std::move(body))
    {
        // Without a port argument the system picks a free one, which Url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QByteArray body = request.startsWith("HEAD ") ? QByteArray() : m_body;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending answer has been written.
                    socket->disconnectFromHost();
                });
        });
    }
    QString Url() const { return "http://127.0.0.1:" + QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};
} // namespace

class TestOneThreadStartForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

    void startsAndShowsEveryTab()
    {
        // Built before the fixture and so destroyed after it: a hang while the window is torn down
        // is caught too.
        const TWatchdog watchdog(std::chrono::seconds(90));
        TFormFixture fx(QDateTime(QDate(2026, 3, 20), QTime(21, 0), Qt::UTC));
        TForm1 &form = fx.Create();
        QSignalSpy frames(&form, &TForm1::SceneFrameDrawn);
        fx.Show();
        QTRY_VERIFY_WITH_TIMEOUT(form.Cycle.StartPhase == 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 20000);
        // Globe, the tab of the start, comes last, so it is also drawn on a return.
        for (TTab tab : {TTab::Sky, TTab::Sun, TTab::Quiz, TTab::Help, TTab::Globe}) {
            fx.ClickTab(tab);
            QTest::qWait(300);
            QCOMPARE(form.ShownTab(), tab);
        }
        form.close();
    }

    // The download's hand-over is taken while the window draws.
    void takesADownloadedForecast()
    {
        QFile product(VELKARO_SOURCE_DIR "/tests/forecast/data/2026-09-28-0030.txt");
        QVERIFY(product.open(QIODevice::ReadOnly));
        // Declared before the fixture, so the server outlives the window that asks it.
        TFileServer server(product.readAll());
        const TWatchdog watchdog(std::chrono::seconds(90));
        TFormFixture fx(QDateTime(QDate(2026, 9, 28), QTime(3, 0), Qt::UTC));
        fx.Clock->Start();
        TFormOptions options = fx.Options();
        options.ForecastEndpoint = server.Url();
        TForm1 &form = fx.Open(options);
        QTRY_VERIFY_WITH_TIMEOUT(form.Forecast.Valid, 30000);
        QVERIFY(form.Tabs->isTabEnabled(int(TTab::Forecast)));
        fx.ClickTab(TTab::Forecast);
        // Longer than the tick timer's one-second interval, so the cycle has to go on with the new
        // forecast.
        QTest::qWait(1500);
        QVERIFY(form.TickTimer->isActive());
        form.close();
    }
};

QTEST_MAIN(TestOneThreadStartForm)
#include "tst_OneThreadStartForm.moc"
