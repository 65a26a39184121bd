// The window's Kp indicators, dial drags, forecast hand-over and the hourly freshness check,
// driven as a user and the update cycle do, against a local HTTP(S) server.
#include "astro/SunMoonChart.h"
#include "core/ForecastFile.h"
#include "core/MessageFile.h"
#include "forecast/ForecastParser.h"
#include "forecast/ForecastDownload.h"
#include "shell/view/Stage.h"
#include "support/ForecastFixtures.h"
#include "support/FormFixture.h"
#include "support/ScratchDisk.h"
#include "support/TestHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

// Lets the rows of failedDownloadKeepsTheForecast() hold whole server answers.
Q_DECLARE_METATYPE(TTestAnswer)

namespace {

// Builds a UTC time, so the expected slots do not depend on the time zone of the machine.
QDateTime Utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// The fixture product was issued on 28 Sep 2026 at 00:30 UT; at 10:00 entry 3 (09-12UT) is in force.
const QDateTime InForce = Utc(2026, 9, 28, 10, 0);
// Name of the fixture most tests serve or parse; the tests compare with its issue time and Kp
// values.
const char *const Product = "2026-09-28-0030.txt";
const QByteArray ProductPath = "/text/3-day-forecast.txt";

// The forecast's own requests; the window asks the same server for the live products too.
QList<TTestRequest> ForecastRequests(const TestHttpServer &server)
{
    QList<TTestRequest> forecast;
    for (const TTestRequest &request : server.requests()) {
        // The HEAD goes to "/" and the GET to the product's path; requests with other paths are
        // left out and the order of arrival is kept.
        if (request.path == "/" || request.path == ProductPath)
            forecast << request;
    }
    return forecast;
}

// Gives an empty array when the file is missing. A comparison of before and after therefore also
// holds for a file that did not exist and still does not.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test gets a fresh window at a fixed time. Some tests feed a result straight into
// Download3DayResult(), others let the window fetch it from a TestHttpServer, and both then read
// the texts, needles and tabs that a user would see.
class ForecastFormTest : public QObject {
    Q_OBJECT
private:
    // Owns the clock, the data folder and the window; the reference that Form() returns is valid
    // until m_fx.Form is reset.
    TFormFixture m_fx;
    QTemporaryDir m_certFolder;
    TTestCertificates m_certs;

    // Opens the window with the given forecast endpoint and certificate file. The default is a
    // loopback address, so tests that need no server stay on this machine.
    TForm1 &Form(const QString &endpoint = "http://127.0.0.1:1", const QString &caFile = {})
    {
        TFormOptions options = m_fx.Options();
        options.ForecastEndpoint = endpoint;
        options.ForecastCaFile = caFile;
        return m_fx.Open(options);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_certFolder.isValid());
        // Made once for all tests; only the https cases use them.
        QVERIFY2(MakeTestCertificates(m_certFolder.path(), m_certs), "openssl could not make the test certificates");
    }

    // Sets the clock to 10:00 UT on the day of issue, when entry 3 of the fixture is in force.
    // Rows that need another time move the clock before they open the window.
    void init() { m_fx.Restart(InForce); }

    // Runs after a failed check too, so no window is carried into the next test.
    void cleanup() { m_fx.Form.reset(); }

    // Sets the Kp directly and checks that both sets of indicators follow.
    void indicatorsShowTheKp()
    {
        TForm1 &form = Form();
        form.Forecast.Selection.CurrentKp = 3.67;
        form.KpIndexChange();
        QCOMPARE(m_fx.Text("Text5"), QString("Kp = 3.7"));
        QCOMPARE(m_fx.Text("Text4"), QString("Kp = 3.7"));
        QCOMPARE(m_fx.Text("Text10"), QString());
        // The needle turns 20 degrees per Kp and starts at -90: Kp 0 lies at -90, 4.5 at 0 and 9
        // at 90 degrees. For 3.67 this gives 73.4 - 90 = -16.6.
        QVERIFY(qFuzzyCompare(m_fx.Item("Image8")->rotation(), 3.67 * 20 - 90));
        QVERIFY(qFuzzyCompare(m_fx.Item("Image11")->rotation(), 3.67 * 20 - 90));
        form.Forecast.Selection.CurrentKp = 8.5;
        form.ForecastChange();
        QCOMPARE(m_fx.Text("Text10"), QString("(G4) Severe geomagnetic storm "));
        QVERIFY(m_fx.Item("Image7")->isVisible() && m_fx.Item("Image9")->isVisible());
    }

    // The points lie on a half circle around (50, 50), with Kp 0 at the left and 9 at the right.
    // The last three rows are points that must be ignored: 3 units from the centre, below the
    // centre line, and about 64 units out.
    void dialRelease_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QPointF>("point"); // dial units, centre (50, 50)
        QTest::addColumn<double>("kp");     // -1: the point is ignored
        QTest::addColumn<QString>("storm");
        QTest::newRow("left end") << TTab::Globe << "Image7" << QPointF(2, 50) << 0.0 << "";
        QTest::newRow("straight up") << TTab::Globe << "Image7" << QPointF(50, 10) << 4.5 << "";
        QTest::newRow("right end") << TTab::Globe << "Image7" << QPointF(98, 50) << 9.0 << "(G5) Extreme geomagnetic storm ";
        // This point lies 20 to the right and 34.64 above the centre, which is radius 40 at 60
        // degrees from the right end. That leaves 120 degrees from the left end, and 120 / 20 = 6.
        QTest::newRow("sky dial, storm") << TTab::Sky << "Image9" << QPointF(70, 50 - 34.641016) << 6.0
                                         << "(G2) Moderate geomagetic storm ";
        QTest::newRow("near the centre") << TTab::Globe << "Image7" << QPointF(53, 50) << -1.0 << "";
        QTest::newRow("below the centre line") << TTab::Sky << "Image9" << QPointF(20, 80) << -1.0 << "";
        QTest::newRow("beyond the ring") << TTab::Globe << "Image7" << QPointF(5, 5) << -1.0 << "";
    }

    // Clicks one point of a dial and checks the Kp, both needles, both texts, the storm line and
    // whether the oval was computed again.
    void dialRelease()
    {
        QFETCH(TTab, tab);
        QFETCH(QString, dial);
        QFETCH(QPointF, point);
        QFETCH(double, kp);
        QFETCH(QString, storm);
        TForm1 &form = Form();
        form.Tick();
        // The dial has to be on the shown tab before it can receive a mouse click.
        ClickTab(form, tab);
        QCOMPARE(form.ShownTab(), tab);
        // A known start value: after an ignored click the Kp must still be 3.
        form.Forecast.Selection.CurrentKp = 3;
        form.KpIndexChange();
        QVERIFY(form.TickTimer->isActive());
        // Created after the setup, so signals sent while the window opened or the Kp was set are
        // not counted.
        QSignalSpy rebuilt(&form, &TForm1::OvalGeometryChanged);

        auto *item = m_fx.Item(dial.toLatin1());
        QTest::mouseClick(Viewport(item), Qt::LeftButton, {}, ViewPoint(item, point));

        QVERIFY(!form.TickTimer->isActive()); // frozen, on the ring or not
        // A kp of -1 marks an ignored point, for which the value set above is expected.
        const double shown = kp < 0 ? 3 : kp;
        // Pointer positions are whole pixels of the view: the Kp is exact to about 0.03.
        QVERIFY(std::abs(form.Forecast.Selection.CurrentKp - shown) < 0.03);
        // Both needles are compared with the Kp actually reached, not with the expected one, so
        // whole-pixel rounding does not matter and the tolerance can be tiny.
        for (const char *needle : {"Image8", "Image11"})
            QVERIFY(std::abs(m_fx.Item(needle)->rotation() - (form.Forecast.Selection.CurrentKp * 20 - 90)) < 1e-9);
        const QString text = "Kp = " + QString::number(shown, 'f', 1);
        QCOMPARE(m_fx.Text("Text5"), text);
        QCOMPARE(m_fx.Text("Text4"), text);
        QCOMPARE(m_fx.Text("Text10"), storm);
        // An accepted release recomputes the oval once, an ignored one not at all.
        QCOMPARE(rebuilt.count(), kp < 0 ? 0 : 1);
    }

    // Drags from the left end over the top to the right end, which takes the Kp from 0 through 4.5
    // to 9, and then returns to the running cycle with the "Now" button.
    void dragFreezesTheCycleUntilNow()
    {
        TForm1 &form = Form();
        form.Tick();
        // Taken after the first tick, as the time that must stay in view while the dial is used.
        const TDateTime frozen = form.Cycle.ViewTime;
        auto *dial = m_fx.Item("Image7");
        QWidget *viewport = Viewport(dial);
        QSignalSpy rebuilt(&form, &TForm1::OvalGeometryChanged);

        QTest::mousePress(viewport, Qt::LeftButton, {}, ViewPoint(dial, {2, 50}));
        QTest::mouseMove(viewport, ViewPoint(dial, {50, 10}));
        QVERIFY(std::abs(form.Forecast.Selection.CurrentKp - 4.5) < 0.03);
        QVERIFY(!form.TickTimer->isActive());
        QCOMPARE(rebuilt.count(), 0); // a drag shows the Kp; the release recomputes
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, ViewPoint(dial, {98, 50}));
        QVERIFY(std::abs(form.Forecast.Selection.CurrentKp - 9) < 0.03);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(form.Cycle.ViewTime, frozen);

        // A move with no button held changes nothing.
        const double released = form.Forecast.Selection.CurrentKp;
        QTest::mouseMove(viewport, ViewPoint(dial, {50, 10}));
        QCOMPARE(form.Forecast.Selection.CurrentKp, released);

        Click(m_fx.Item("Image29")); // "Now"
        QVERIFY(form.TickTimer->isActive());
        // Not strictly later, since the fixture's clock need not have moved on since the first
        // tick.
        QVERIFY(form.Cycle.ViewTime >= frozen);
    }

    // Two things vary apart from each other: whether the product could be read completely, and
    // whether its time span includes the present.
    void handOver_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("coversPresent");
        const QByteArray quiet = ForecastFixture(Product).toLatin1();
        QTest::newRow("covers the present") << InForce << quiet << true << true;
        // The 24 entries of three hours span 72 hours from 28 September, so on 5 October the
        // product is complete but lies in the past.
        QTest::newRow("a week old") << Utc(2026, 10, 5, 10, 0) << quiet << true << false;
        QTest::newRow("slot row missing") << InForce << quiet.left(quiet.indexOf("09-12UT")) << false << false;
        QTest::newRow("not a product") << InForce << QByteArray("<html>Not here</html>") << false << false;
    }

    // Hands a parsed product to the window without any network. An incomplete product must leave
    // the stored forecast alone; a complete one is stored and saved, but is shown as valid only
    // when it covers the present.
    void handOver()
    {
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, product);
        QFETCH(bool, complete);
        QFETCH(bool, coversPresent);
        // Set before the window opens, so that it starts up at the row's time.
        m_fx.Clock->Set(now);
        TForm1 &form = Form();
        form.Tick();
        // Stopped on purpose: if the timer runs after the hand-over, the hand-over has started it.
        form.TickTimer->stop();
        // Copies, not references, as the hand-over may change the members.
        const TKpForecast stored = form.Forecast.Series;
        const TDateTime storedIssue = form.Forecast.IssueTime;
        const QString forecastFile = m_fx.Data->filePath("VLKRFCST.txt");
        const QByteArray storedFile = ReadBytes(forecastFile);
        const TForecastResult result = ParseThreeDayForecast(QString::fromLatin1(product));

        form.Download3DayResult(result);

        QCOMPARE(form.Forecast.DownloadRunCount, 1);
        QCOMPARE(form.Forecast.Valid, complete);
        QCOMPARE(form.Tabs->isTabEnabled(int(TTab::Forecast)), coversPresent);
        QCOMPARE(form.TickTimer->isActive(), complete); // "Now" runs after a complete forecast
        // A rejected product changes the texts and the title, while the series in memory and the
        // file on disk keep their former contents.
        if (!complete) {
            QCOMPARE(form.Forecast.Series.Kp, stored.Kp);
            QCOMPARE(form.Forecast.Series.StartTime, stored.StartTime);
            QCOMPARE(m_fx.Text("Text17"), QString("No valid forcast"));
            QCOMPARE(form.windowTitle(), QString("Failed"));
            QCOMPARE(ReadBytes(forecastFile), storedFile);
            return;
        }
        QCOMPARE(form.Forecast.Series.Kp, result.Kp3dx);
        QCOMPARE(form.Forecast.Series.StartTime, result.Tidx);
        QCOMPARE(form.Forecast.DownloadCount, 0);
        QVERIFY(form.Forecast.Rationale.startsWith("No G1 (Minor) or greater geomagnetic storms"));
        const TForecastRead written = ReadForecastFile(forecastFile);
        // Three days of eight three-hour entries; reading the file back shows that the whole
        // series was written.
        QCOMPARE(written.Count, 24);
        QVERIFY(std::abs(written.Entries[23].StartTime - result.Tidx[23]) < 1e-6);
        QCOMPARE(ReadMessageFile(m_fx.Data->filePath("Message.txt"))->ForecastRationale, form.Forecast.Rationale);
        // The series was taken and saved, but the issue time and the status text stay as they
        // were, since no entry is in force now.
        if (!coversPresent) {
            QCOMPARE(form.Forecast.IssueTime, storedIssue);
            QCOMPARE(m_fx.Text("Text17"), QString());
            return;
        }
        QCOMPARE(form.Forecast.IssueTime, result.fDatetime);
        QCOMPARE(m_fx.Text("Text17"), QString("Forecast data valid #1"));
        // At 10:00 the slot from 09 to 12 UT applies, which is 10 / 3 = 3 in whole numbers,
        // counted from zero.
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 3);
        QCOMPARE(form.Forecast.Selection.CurrentKp, 1.67);
        QCOMPARE(form.Forecast.Selection.KpAhead, (std::array<double, 3>{1.67, 1.67, 0.67}));
        QCOMPARE(m_fx.Text("Text5"), QString("Kp = 1.7"));
        // The same product handed over again still counts as a new download, so the number in the
        // text goes up.
        form.Download3DayResult(result);
        QCOMPARE(m_fx.Text("Text17"), QString("Forecast data valid #2"));
    }

    // A tap on the SUN chart at a whole hour takes the interval that starts then, though the
    // downloaded series starts 10 ms after the hour.
    void sunChartTapAtWholeHoursAfterADownload()
    {
        // The clock stands at 10:00, so most taps select an interval other than the one in force.
        TForm1 &form = Form();
        form.Tick();
        const TForecastResult result = ParseThreeDayForecast(ForecastFixture(Product));
        form.Download3DayResult(result);
        ClickTab(form, TTab::Sun);
        QCOMPARE(form.ShownTab(), TTab::Sun);
        auto *chart = m_fx.Item<TImageItem>("Image59");
        for (int hour = 0; hour < 24; hour += 3) {
            const int floor = ElevationFloor(form.Ephemeris.SunMoonDay.DayMinElevation);
            // Aims 0.3 h to the right of the hour and 3 pixels below the sun's curve. The tap must
            // still be taken as the whole hour: a tap at 9.3 selects hour 9 and entry 9 / 3 = 3.
            const QPointF pixel(SunChartX(hour + 0.3), SunChartY(form.Ephemeris.SunMoonDay.DaySamples[hour].SunElevation, floor) + 3);
            // The chart's pixels are converted to the item's own coordinates, because the item may
            // be shown at another size than the image.
            Click(chart, LocalOfPixel(chart, pixel, {SunChartWidth, SunChartHeight}));
            QCOMPARE(form.Ephemeris.SunMoonDay.CurrentHourIndex, hour);
            QCOMPARE(form.Forecast.Selection.CurrentKpIndex, hour / 3);
            QCOMPARE(form.Forecast.Selection.CurrentKp, result.Kp3dx[hour / 3]);
        }
    }

    // A full disk keeps neither the raw copy nor the forecast file, but the forecast counts and
    // the user is told why nothing is saved.
    void downloadOntoAFullDisk()
    {
        // A small file system of its own, so that filling it does not touch the machine's disk.
        TScratchDisk disk(m_fx.Data->filePath("disk"), "16m");
        if (!disk.Mounted())
            QSKIP("no tmpfs can be mounted here");
        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ProductPath, {TTestAnswer::Complete, 200, ForecastFixture(Product).toLatin1()});
        TFormOptions options = m_fx.Options();
        options.DataFolder = disk.Path() + "/Velkarion";
        options.ForecastEndpoint = server.url().toString();
        TForm1 &form = m_fx.Open(options);
        // Checked while there is still room, so the problem found later can only come from the
        // filling.
        QVERIFY(form.SaveProblem.isEmpty());
        disk.Fill();
        // The sixth tick triggers the freshness check, which starts the download without a button
        // being pressed.
        for (int tick = 0; tick < 6; ++tick)
            form.Tick();
        QTRY_VERIFY_WITH_TIMEOUT(form.Forecast.Valid, 10000);
        QCOMPARE(m_fx.Text("Text17"), QString("Forecast data valid #1"));
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 3);
        QVERIFY(!QFileInfo::exists(options.DataFolder + "/3day_orginal.txt"));
        // Both the reason kept in the form and the line shown to the user are checked, while the
        // forecast itself stays valid in memory.
        QVERIFY2(form.SaveProblem.contains("is full"), qPrintable(form.SaveProblem));
        QVERIFY(m_fx.Text("Text7").startsWith("Nothing can be saved: "));
        // Closes the window here, while the disk object still exists; cleanup() would come only
        // after the local disk and server are gone.
        m_fx.Form.reset();
    }

    // The issue times give ages at 10:00 of 33.5 hours for the stale product and 9.5 hours for the
    // recent one. The 12:30 row is just as stale, yet the check must hold back at that time.
    void freshnessCheckOnTheSixthTick_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("issued");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("outcome"); // "download", "up to date" or "wait"
        const QDateTime dayBefore = Utc(2026, 9, 27, 0, 30);
        QTest::newRow("stale, http") << InForce << dayBefore << false << "download";
        QTest::newRow("stale, https with own authority") << InForce << dayBefore << true << "download";
        QTest::newRow("stale at 12:30") << Utc(2026, 9, 28, 12, 30, 20) << dayBefore << false << "wait";
        QTest::newRow("recent") << InForce << Utc(2026, 9, 28, 0, 30) << false << "up to date";
    }

    // Drives the periodic check by calling Tick() by hand, and tells its three outcomes apart by
    // the server's requests and the window's state.
    void freshnessCheckOnTheSixthTick()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, issued);
        QFETCH(bool, tls);
        QFETCH(QString, outcome);
        std::unique_ptr<TestHttpServer> server = tls ? std::make_unique<TestHttpServer>(m_certs.server, m_certs.serverKey)
                                                     : std::make_unique<TestHttpServer>();
        server->answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server->answer("GET", ProductPath, {TTestAnswer::Complete, 200, ForecastFixture(Product).toLatin1()});
        m_fx.Clock->Set(now);
        // The certificate file is passed only in the https row, where the window has to trust the
        // test's own authority.
        TForm1 &form = Form(server->url().toString(), tls ? m_certs.authorityPemPath : QString());
        // Set after opening, so the row's value replaces whatever the window had loaded.
        form.Forecast.IssueTime = FromQDateTime(issued);
        for (int tick = 0; tick < 5; ++tick)
            form.Tick();
        // The counter is looked at just before the tick that must act, which pins the check to the
        // sixth tick and not an earlier one.
        QCOMPARE(form.Cycle.ForecastTickCount, 3600);
        form.Tick();

        if (outcome == "download") {
            QTRY_VERIFY_WITH_TIMEOUT(form.Forecast.Valid, 10000);
            QCOMPARE(ForecastRequests(*server).size(), 2);
            QCOMPARE(ForecastRequests(*server)[1].path, ProductPath);
            QCOMPARE(m_fx.Text("Text17"), QString("Forecast data valid #1"));
            // The value set above must have been replaced by the issue time read from the product.
            QCOMPARE(form.Forecast.IssueTime, EncodeDateTime(2026, 9, 28, 0, 30));
            QVERIFY(form.Tabs->isTabEnabled(int(TTab::Forecast)));
            QVERIFY(QFile::exists(m_fx.Data->filePath("3day_orginal.txt")));
            return;
        }
        // For "up to date" and "wait" alike nothing may be sent. The two differ in what is shown:
        // the first makes the forecast valid and opens its tab, the second leaves both as they
        // were and writes no text.
        QVERIFY(!form.Downloads.Running(ForecastProduct));
        QVERIFY(ForecastRequests(*server).isEmpty());
        QCOMPARE(form.Forecast.Valid, outcome == "up to date");
        QCOMPARE(form.Tabs->isTabEnabled(int(TTab::Forecast)), outcome == "up to date");
        QCOMPARE(m_fx.Text("Text17"), outcome == "up to date" ? QString("3-day forecast is up to date") : QString());
    }

    // The column "delivered" says whether the service gave any HTTP answer. A 503 counts as
    // delivered, a refused connection does not, and the window reports the two differently.
    void failedDownloadKeepsTheForecast_data()
    {
        QTest::addColumn<TTestAnswer>("head");
        QTest::addColumn<TTestAnswer>("get");
        QTest::addColumn<bool>("delivered");
        const TTestAnswer ok{TTestAnswer::Complete, 200, {}};
        QTest::newRow("HEAD 503") << TTestAnswer{TTestAnswer::Complete, 503, {}} << ok << true;
        QTest::newRow("GET 404") << ok << TTestAnswer{TTestAnswer::Complete, 404, "missing"} << true;
        QTest::newRow("not a product") << ok << TTestAnswer{TTestAnswer::Complete, 200, "<html>x</html>"} << true;
        QTest::newRow("no server") << ok << ok << false;
    }

    // Whatever goes wrong, the earlier series has to survive and the forecast must not become
    // valid.
    void failedDownloadKeepsTheForecast()
    {
        QFETCH(TTestAnswer, head);
        QFETCH(TTestAnswer, get);
        QFETCH(bool, delivered);
        QUrl endpoint;
        auto server = std::make_unique<TestHttpServer>();
        server->answer("HEAD", "/", head);
        server->answer("GET", ProductPath, get);
        // Read before the server may be destroyed, since the window needs the address in each
        // case.
        endpoint = server->url();
        if (!delivered)
            server.reset(); // nobody listens on the port any more
        TForm1 &form = Form(endpoint.toString());
        form.Tick();
        const TKpForecast stored = form.Forecast.Series;
        // An undelivered download must leave the title as it is, so the present one is noted for
        // comparison.
        const QString title = form.windowTitle();

        form.GetKp3DayButtonClick(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!form.Downloads.Running(ForecastProduct), 10000);
        // Lets events that are still queued after the download arrive before the state is checked.
        QCoreApplication::processEvents();

        QVERIFY(!form.Forecast.Valid);
        QCOMPARE(form.Forecast.Series.Kp, stored.Kp);
        QCOMPARE(form.Forecast.Series.StartTime, stored.StartTime);
        QVERIFY(!form.Tabs->isTabEnabled(int(TTab::Forecast)));
        // Only a delivered result goes through the hand-over that counts runs.
        QCOMPARE(form.Forecast.DownloadRunCount, delivered ? 1 : 0);
        if (delivered)
            QCOMPARE(m_fx.Text("Text17"), QString("No valid forcast"));
        else // the service's check failed: the status line says why
            QVERIFY2(m_fx.Text("Text17").startsWith("Forecast not downloaded: HEAD ")
                         && m_fx.Text("Text17").endsWith("failed: Connection refused"),
                     qPrintable(m_fx.Text("Text17")));
        QCOMPARE(form.windowTitle(), delivered ? QString("Failed") : title);
    }

    void closingDuringTheHandOver()
    {
        // The server answers from its own thread while this one stays busy, so the worker
        // delivers and waits for a hand-over that the closing window has to let through.
        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ProductPath, {TTestAnswer::Complete, 200, ForecastFixture(Product).toLatin1()});
        QThread serverThread;
        // Without a thread of its own the server could not answer, because this thread sleeps
        // below instead of running its event loop.
        server.moveToThread(&serverThread);
        serverThread.start();

        TForm1 &form = Form(server.url().toString());
        form.Tick();
        const QByteArray storedFile = ReadBytes(m_fx.Data->filePath("VLKRFCST.txt"));
        form.GetKp3DayButtonClick(nullptr);
        QElapsedTimer waited;
        waited.start();
        // The raw copy on disk is the sign that the worker has the product. Sleeping instead of
        // processing events matters: the hand-over needs this thread and would otherwise be
        // carried out before the window closes.
        while (!QFile::exists(m_fx.Data->filePath("3day_orginal.txt")) && waited.elapsed() < 10000)
            QThread::msleep(10);
        // Gives the worker time to get from writing the copy to waiting for the hand-over.
        QThread::msleep(200);
        m_fx.Form.reset();

        serverThread.quit();
        serverThread.wait();
        // Closing must neither hang nor let the late result be written over the stored forecast.
        QCOMPARE(ReadBytes(m_fx.Data->filePath("VLKRFCST.txt")), storedFile);
    }

    void closingDuringAStalledDownloadEndsAtOnce()
    {
        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ProductPath, {TTestAnswer::Silent});
        TForm1 &form = Form(server.url().toString());
        form.Tick();
        form.GetKp3DayButtonClick(nullptr);
        // Waits until the GET has reached the server, so that the worker is really waiting for an
        // answer when the window closes.
        QTRY_COMPARE_WITH_TIMEOUT(ForecastRequests(server).size(), 2, 10000);

        form.close(); // says farewell for a second or two, as always
        QElapsedTimer closing;
        // Started after close(), so the farewell is not counted and only the destruction of the
        // window is measured.
        closing.start();
        m_fx.Form.reset();
        // The response time-out alone would keep the worker for another 13 s.
        QVERIFY2(closing.elapsed() < 2000, qPrintable(QString("closed after %1 ms").arg(closing.elapsed())));
    }

    // When the given certificate file cannot be read, the download must not start at all, and the
    // status line has to name the file.
    void unreadableCaFileStopsTheDownload()
    {
        TestHttpServer server(m_certs.server, m_certs.serverKey);
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ProductPath, {TTestAnswer::Complete, 200, ForecastFixture(Product).toLatin1()});
        // This name is never created in the folder, so opening it has to fail.
        const QString missing = m_certFolder.filePath("missing.pem");
        TForm1 &form = Form(server.url().toString(), missing);
        form.Tick();
        form.GetKp3DayButtonClick(nullptr);
        // Leaves a wrongly started download time to reach the server, since a check made at once
        // would miss it.
        QTest::qWait(300);

        QVERIFY(!form.Downloads.Running(ForecastProduct));
        QVERIFY(server.requests().isEmpty());
        QVERIFY2(m_fx.Text("Text17").contains("cannot read " + missing), qPrintable(m_fx.Text("Text17")));
        QVERIFY(!form.Forecast.Valid);
    }
};

// Makes a full application object, which the window, its tabs and the simulated mouse input need.
QTEST_MAIN(ForecastFormTest)
#include "tst_ForecastForm.moc"
