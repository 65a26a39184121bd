// The forecast's age lines after real downloads from a local server: a good product, a product
// whose layout is not understood, an error page; kept across a restart in the forecast log.
#include "core/ForecastLogFile.h"
#include "forecast/ForecastDownload.h"
#include "support/ForecastFixtures.h"
#include "support/FormFixture.h"
#include "support/TestHttpServer.h"

#include <QTimer>

// Lets the test table hold a TTestAnswer in a column, so that QFETCH can read it back by type.
Q_DECLARE_METATYPE(TTestAnswer)

namespace {

const QByteArray ProductPath = "/text/3-day-forecast.txt";

} // namespace

class ForecastAgeFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

private Q_SLOTS:
    // Ten o'clock UTC is 9 h 30 min after the fixture's issue at 00:30 UTC, which the age line
    // cuts to "9 h ago".
    void init() { m_fx.Restart(QDateTime(QDate(2026, 9, 28), QTime(10, 0), Qt::UTC)); }
    void cleanup() { m_fx.Form.reset(); }

    void downloadOutcomeIsShownAndKept_data()
    {
        QTest::addColumn<bool>("serving");
        QTest::addColumn<TTestAnswer>("get");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        const QByteArray product = ForecastFixture("2026-09-28-0030.txt").toLatin1();
        QTest::newRow("current") << true << TTestAnswer{TTestAnswer::Complete, 200, product}
                                 << "Forecast issued 28 Sep 02:30 CEST, 9 h ago" << "";
        QTest::newRow("layout not understood")
            << true << TTestAnswer{TTestAnswer::Complete, 200, ":Product: 3-Day Forecast\n:Issued: 2026 Sep 28 0030 UTC\nKp table moved\n"}
            << "Forecast not understood: Kp 3.0 assumed" << "The forecast's layout was not understood";
        QTest::newRow("error page") << true << TTestAnswer{TTestAnswer::Complete, 404, "missing"}
                                    << "No forecast: Kp 3.0 assumed" << "The download brought no forecast";
        // The empty answer is a placeholder: the server is gone before the window asks, so the
        // error has to begin with the HEAD.
        QTest::newRow("offline") << false << TTestAnswer{} << "No forecast: Kp 3.0 assumed" << "HEAD";
    }
    void downloadOutcomeIsShownAndKept()
    {
        QFETCH(bool, serving);
        QFETCH(TTestAnswer, get);
        QFETCH(QString, line);
        QFETCH(QString, error);
        // Held by pointer so that the offline row can destroy the server after its address has
        // been taken.
        auto server = std::make_unique<TestHttpServer>();
        server->answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server->answer("GET", ProductPath, get);
        TFormOptions options = m_fx.Options();
        options.ForecastEndpoint = server->url().toString();
        if (!serving)
            server.reset(); // nobody listens on the port any more
        TForm1 &form = m_fx.Open(options);
        // With the timer stopped, the lines change through the explicit Tick() below and not at a
        // moment of the timer's choosing.
        form.TickTimer->stop();
        form.GetKp3DayButtonClick(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!form.Downloads.Running(ForecastProduct), 10000);
        QCoreApplication::processEvents();
        form.Tick();
        for (const char *name : {"ForecastAgeSky", "ForecastAgeFcst"})
            QCOMPARE(m_fx.Text(name), line);
        // The 3D tab's Kp dial notes the assumed Kp above its shorter line.
        const QString line3D = QString(line).remove(": Kp 3.0 assumed");
        QCOMPARE(m_fx.Text("ForecastAge3D"), line3D);

        const TForecastLog log = ReadForecastLogFile(m_fx.Data->filePath(ForecastLogFileName));
        // An empty expectation demands an empty error; otherwise only the start is compared, as
        // the rest may carry details of the failure.
        QVERIFY2(error.isEmpty() ? log.LastError.isEmpty() : log.LastError.startsWith(error), qPrintable(log.LastError));
        QVERIFY(!log.Refused || error.contains("layout"));
        // A time of last success may exist only in the row without an error, since each row starts
        // from a fresh fixture.
        QCOMPARE(log.LastSuccess.has_value(), error.isEmpty());

        // The window is opened anew an hour later with another endpoint, so its line has to come
        // from what the first run kept. At 11:00 the product is 10 h 30 min old, hence "10 h ago";
        // in the failure rows replace() finds nothing and the line must come back unchanged.
        m_fx.Restart(QDateTime(QDate(2026, 9, 28), QTime(11, 0), Qt::UTC), false);
        options = m_fx.Options();
        options.ForecastEndpoint = "http://127.0.0.1:9";
        m_fx.Open(options).TickTimer->stop();
        m_fx.Form->Tick();
        QCOMPARE(m_fx.Text("ForecastAge3D"), QString(line3D).replace("9 h ago", "10 h ago"));
    }
};

QTEST_MAIN(ForecastAgeFormTest)
#include "tst_ForecastAgeForm.moc"
