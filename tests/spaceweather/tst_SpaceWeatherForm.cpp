// The window's live space weather, driven by its update cycle against a local server: the kept
// copies shown with their ages after a restart, a failed refresh shown while the last values
// stay, and each product asked for again only after its own interval.
#include "support/FormFixture.h"
#include "support/SpaceWeatherFixtures.h"
#include "support/TestHttpServer.h"
#include "spaceweather/NowcastLayer.h"

#include <QDir>

namespace {

// The day is the one in the rows of MagAt and PlasmaAt, so an age is simply the clock's time less
// the row's minute.
QDateTime Utc(int h, int mi)
{
    return QDateTime(QDate(2025, 1, 12), QTime(h, mi), Qt::UTC);
}

// One header row and one row of values. The minute is padded to two digits, so 5 gives
// 22:05:00.000 and the time tag keeps its fixed width.
QByteArray MagAt(int minute)
{
    return QStringLiteral(R"([["time_tag","bx_gsm","by_gsm","bz_gsm","lon_gsm","lat_gsm","bt"],)"
                          R"(["2025-01-12 22:%1:00.000","1.2","-0.5","-6.5","-20","-40","8.1"]])")
        .arg(minute, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray PlasmaAt(int minute)
{
    return QStringLiteral(R"([["time_tag","density","speed","temperature"],["2025-01-12 22:%1:00.000","5.0","610","1e5"]])")
        .arg(minute, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

// Counts whole-path matches only; each comparison adds 0 or 1. A product that was never asked for
// gives 0.
int Requests(const TestHttpServer &server, const TProductSpec &spec)
{
    int count = 0;
    for (const TTestRequest &request : server.requests())
        count += request.path == spec.Path.toUtf8();
    return count;
}

} // namespace

class SpaceWeatherFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // Opens the window on the fixture's options with only the endpoint replaced. The window
    // belongs to m_fx, so the reference must not be used after m_fx.Form.reset().
    TForm1 &Form(const QString &endpoint)
    {
        TFormOptions options = m_fx.Options();
        options.ForecastEndpoint = endpoint;
        return m_fx.Open(options);
    }

private Q_SLOTS:
    // Each test starts at 22:12, the moment from which the expected ages and intervals below are
    // counted.
    void init() { m_fx.Restart(Utc(22, 12)); }
    void cleanup() { m_fx.Form.reset(); }

    void freshProductsAndAFailedOne()
    {
        TestHttpServer server;
        server.answer("GET", OvationProduct.Path.toUtf8(), {TTestAnswer::Complete, 200, ReadFixtureBytes(RealOvationPath)});
        server.answer("GET", SolarWindMagProduct.Path.toUtf8(), {TTestAnswer::Complete, 200, MagAt(5)});
        server.answer("GET", SolarWindPlasmaProduct.Path.toUtf8(), {TTestAnswer::Complete, 200, PlasmaAt(4)});
        server.answer("GET", ObservedKpProduct.Path.toUtf8(), {TTestAnswer::Complete, 404, "missing"});
        // Kept before the window opens, so that the 404 above has an older value to fall back on.
        // At 22:12 the 18:00 value is 4 h 12 min old and shows as 4 h.
        QVERIFY(KeepProduct(m_fx.Data->path(), ObservedKpProduct, R"([{"time_tag":"2025-01-12T18:00:00","Kp":3.67}])"));

        TForm1 &form = Form(server.url().toString());
        form.Tick();
        // Compared straight after the tick, before the event loop has delivered an answer: only
        // the kept Kp has an age, and the others show a dash.
        QCOMPARE(m_fx.Text("SpaceWeatherText"), QString("Nowcast – · Wind – · Kp 4 h"));
        // The wind's age is that of its older half: at 22:12 the plasma row of 22:04 is 8 minutes
        // old, the mag row of 22:05 only 7. The warning sign stands at Kp alone, whose request got
        // the 404.
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.Text("SpaceWeatherText"), QString("Nowcast 30 min · Wind 8 min · Kp 4 h ⚠"), 10000);
        QVERIFY(m_fx.Item<TTextItem>("SpaceWeatherText")->isVisible());
        QCOMPARE(NowcastProbabilityAt(form.SpaceWeather.Live.Nowcast.Last, 70, 19), 23.0);
        QVERIFY(form.SpaceWeather.Live.Kp.Failure.contains("HTTP 404"));
        // The failure is recorded beside the last values and does not clear them.
        QCOMPARE(form.SpaceWeather.Live.Kp.Last.Values.back().Kp, 3.67);
        // The three products that arrived must be on disk by now, because the restart below has no
        // other source for them.
        for (const TProductSpec *spec : {&OvationProduct, &SolarWindMagProduct, &SolarWindPlasmaProduct})
            QVERIFY2(QFile::exists(QDir(m_fx.Data->path()).filePath(spec->FileName)), qPrintable(spec->FileName));

        // After a restart the kept copies are shown at once, older by the time that passed.
        m_fx.Form.reset();
        // 78 minutes later the wind rows are 85 and 86 minutes old and Kp is 5 h 30 min old; they
        // show as 1 h and 5 h, so ages are cut to whole hours, not rounded.
        m_fx.Clock->Set(Utc(23, 30));
        Form("http://127.0.0.1:9").Tick();
        QCOMPARE(m_fx.Text("SpaceWeatherText"), QString("Nowcast 1 h · Wind 1 h · Kp 5 h"));
        // Once the requests to the unanswering endpoint have failed, each product gets its warning
        // sign while its age stays on show.
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.Text("SpaceWeatherText"),
                                  QString("Nowcast 1 h ⚠ · Wind 1 h ⚠ · Kp 5 h ⚠"), 10000);
    }

    void eachProductAtItsOwnInterval()
    {
        // Only the two wind products have answers here. The nowcast and Kp fail throughout, which
        // shows that a failed product also waits for its interval before it is asked for again.
        TestHttpServer server;
        server.answer("GET", SolarWindMagProduct.Path.toUtf8(), {TTestAnswer::Complete, 200, MagAt(10)});
        server.answer("GET", SolarWindPlasmaProduct.Path.toUtf8(), {TTestAnswer::Complete, 200, PlasmaAt(10)});
        TForm1 &form = Form(server.url().toString());
        // Sets the clock before the tick that reads it, then runs the event loop for 300 ms, so
        // that a request sent too early would reach the server before the counts are compared.
        const auto tickAt = [&](int h, int mi) {
            m_fx.Clock->Set(Utc(h, mi));
            form.Tick();
            QTest::qWait(300);
        };
        tickAt(22, 12);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 4, 10000);
        tickAt(22, 16);
        // Four minutes after the first round nothing is due. A plain comparison is enough, since
        // tickAt has already given a stray request time to arrive.
        QCOMPARE(server.requests().size(), 4);
        tickAt(22, 17);
        // After five minutes three products are due and Kp is not: 4 + 3 = 7 requests.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 7, 10000);
        QCOMPARE(Requests(server, OvationProduct), 2);
        QCOMPARE(Requests(server, ObservedKpProduct), 1);
        // Thirty minutes after the first round Kp is due as well. The others have let several
        // intervals pass but are asked for once, so the total is 7 + 4 = 11.
        tickAt(22, 42);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 11, 10000);
        QCOMPARE(Requests(server, ObservedKpProduct), 2);
        // Both wind rows are of 22:10, hence 32 minutes at 22:42. The other two have never had a
        // value, so a dash stands with their warning sign.
        QCOMPARE(m_fx.Text("SpaceWeatherText"), QString("Nowcast – ⚠ · Wind 32 min · Kp – ⚠"));
    }

    void switchBetweenForecastOvalAndNowcast()
    {
        TForm1 &form = Form("http://127.0.0.1:9");
        form.Tick();
        TTextItem *choice = m_fx.Item<TTextItem>("OvalSourceText");
        const QString ovalShown = "◉ forecast oval ○ nowcast";
        QCOMPARE(choice->Text(), ovalShown);
        Click(choice); // no nowcast yet: nothing to switch to
        QCOMPARE(choice->Text(), ovalShown);

        // The nowcast comes from a kept copy, as the endpoint gives none. The first window and its
        // text item are gone after the reset, so the item is looked up anew from here on.
        QVERIFY(KeepProduct(m_fx.Data->path(), OvationProduct, ReadFixtureBytes(RealOvationPath)));
        m_fx.Form.reset();
        TForm1 &restarted = Form("http://127.0.0.1:9");
        restarted.Tick();
        // References, not copies: the checks after each click read the state as it then is.
        const SceneState &scene = restarted.Globe.state;
        const TGlobeNodes &ids = restarted.Globe.ids;
        QVERIFY(scene[ids.ovalN].visible && !scene[ids.nowcast].visible);
        Click(m_fx.Item<TTextItem>("OvalSourceText"));
        QCOMPARE(m_fx.Text("OvalSourceText"), QString("○ forecast oval ◉ nowcast"));
        // The nowcast replaces the ovals of both hemispheres, so both have to be hidden.
        QVERIFY(scene[ids.nowcast].visible && !scene[ids.ovalN].visible && !scene[ids.ovalS].visible);
        // Reading the texture back from the GPU shows that the visible node really carries the
        // nowcast's picture; the visibility flag alone would not.
        QCOMPARE(GlobeTextureOnGpu(restarted, scene[ids.nowcast].material.texture).pixel(368, 41),
                 NowcastColour(23.6));
        Click(m_fx.Item<TTextItem>("OvalSourceText"));
        QCOMPARE(m_fx.Text("OvalSourceText"), ovalShown);
        QVERIFY(scene[ids.ovalS].visible && !scene[ids.nowcast].visible);
    }
};

QTEST_MAIN(SpaceWeatherFormTest)
#include "tst_SpaceWeatherForm.moc"
