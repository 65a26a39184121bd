// The live products on screen from kept copies: the solar-wind panel and the observed Kp on the
// FCST tab, the nowcast at the track point on the 3D tab and in the SKY view.
#include "forecast/KpChart.h"
#include "support/FormFixture.h"
#include "support/ForecastSeries.h"
#include "support/SpaceWeatherFixtures.h"

namespace {

// The fixtures' rows lie in 22:00 … 22:59 on 12 June 2026.
const QDateTime WindNow(QDate(2026, 6, 12), QTime(22, 59), Qt::UTC);

// Counts the pixels that are nearly opaque and clearly red. A test can then tell that a red line
// was drawn without knowing its exact shade or place.
int ReddishPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The chain of conditions is a bool, so it adds 1 for a match and 0 otherwise.
            count += c.alpha() > 200 && c.red() > 200 && c.green() < 140 && c.blue() < 140;
        }
    return count;
}

} // namespace

// Each test restarts the shared fixture at a fixed time, puts products in its data folder, and
// only then opens the form.
class LiveSpaceWeatherFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

private Q_SLOTS:
    // Qt Test runs this after each test function, also after a failed one, so no form lives on
    // into the next Restart.
    void cleanup() { m_fx.Form.reset(); }

    void panelAndObservedKpOnTheForecastTab()
    {
        m_fx.Restart(WindNow);
        QList<QByteArray> mag, plasma;
        for (int m = 0; m < 60; ++m) {
            // Bz is north for minutes 0 to 18 and south from 22:19 to 22:59, so the panel has a
            // southward stretch to draw in red.
            mag << MagRow(m, m < 19 ? "\"2.0\"" : "\"-8.2\"", "\"9.0\"");
            plasma << PlasmaRow(m, "\"5.0\"", "\"610\"");
        }
        const QString folder = m_fx.Data->path();
        QVERIFY(KeepProduct(folder, SolarWindMagProduct, Table(MagHeader, mag)));
        QVERIFY(KeepProduct(folder, SolarWindPlasmaProduct, Table(PlasmaHeader, plasma)));
        QVERIFY(KeepProduct(folder, ObservedKpProduct,
                            R"([{"time_tag":"2026-06-12T15:00:00","Kp":5.33},{"time_tag":"2026-06-12T18:00:00","Kp":6.0}])"));
        TForm1 &form = m_fx.Open();
        // With the timer stopped, the form ticks only where the test calls Tick, so the steps keep
        // their order.
        form.TickTimer->stop();
        form.Tick();
        GiveForecast(form, DatePart(FromQDateTime(WindNow)) - 1);
        ClickTab(form, TTab::Forecast);
        QTRY_COMPARE(form.ShownTab(), TTab::Forecast);

        TImageItem *panel = m_fx.Item<TImageItem>("SolarWindPanel");
        QVERIFY(panel->isVisible());
        // The picture must be as large as the item in device pixels: size times scale times pixel
        // ratio. It may arrive after the tab is shown, hence the retry.
        QTRY_COMPARE(panel->Image().size(), (panel->Size() * panel->scale() * form.devicePixelRatioF()).toSize());
        QVERIFY(ReddishPixels(panel->Image()) > 20); // the Bz line

        // A tap on a forecast bar still chooses it beside the observed strip.
        TImageItem *chart = m_fx.Item<TImageItem>("Image58");
        // The point is 60 chart pixels above the middle of bar 13 and is converted to the item's
        // own coordinates before the click.
        Click(chart, LocalOfPixel(chart, KpBarRect(13, 0, true).center() - QPointF(0, 60), {KpChartWidth, KpChartHeight}));
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 13);
        // An observed bar is not selectable, so the choice stays at 13.
        Click(chart, LocalOfPixel(chart, KpObservedBarRect(7, 0).center() - QPointF(0, 60), {KpChartWidth, KpChartHeight}));
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 13);
    }

    void nowcastAtTheTrackPointAndInTheSky()
    {
        // 22:00 is 18 minutes after the product's observation time of 21:42.
        m_fx.Restart(QDateTime(QDate(2025, 1, 12), QTime(22, 0), Qt::UTC));
        QVERIFY(KeepProduct(m_fx.Data->path(), OvationProduct, ReadFixtureBytes(RealOvationPath)));
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.Tick();
        form.MoveTrackPoint({70, 19});
        form.Tick();
        TTextItem *here = m_fx.Item<TTextItem>("NowcastSiteText");
        QVERIFY(here->isVisible());
        QCOMPARE(here->Text(), QString("Nowcast here: 23 %"));

        Click(m_fx.Item<TTextItem>("OvalSourceText"));
        ClickTab(form, TTab::Sky);
        QTRY_COMPARE(form.ShownTab(), TTab::Sky);
        TImageItem *sky = m_fx.Item<TImageItem>("NowcastSkyLayer");
        QTRY_VERIFY(sky && sky->isVisible() && !sky->Image().isNull());
        QVERIFY(!m_fx.Item("Image65")->isVisible());
        // The layer stands in for Image65, so it must cover the same place at the same scale.
        QVERIFY(sky->pos() == m_fx.Item("Image65")->pos() && sky->scale() == m_fx.Item("Image65")->scale());

        // Past its hour the nowcast is neither at the track point nor in the sky.
        m_fx.Clock->Set(QDateTime(QDate(2025, 1, 12), QTime(22, 50), Qt::UTC));
        // 22:50 is 68 minutes after the observation. The forecast time of 22:51 is still ahead, so
        // it does not keep the nowcast on screen.
        form.Tick();
        QVERIFY(!here->isVisible());
        // Leaving the SKY view and coming back shows it afresh with the clock already moved.
        ClickTab(form, TTab::Globe);
        ClickTab(form, TTab::Sky);
        QTRY_VERIFY(!sky->isVisible());
        QVERIFY(m_fx.Item("Image65")->isVisible());
    }
};

QTEST_MAIN(LiveSpaceWeatherFormTest)
#include "tst_LiveSpaceWeatherForm.moc"
