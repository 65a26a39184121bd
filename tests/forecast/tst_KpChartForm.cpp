// The FCST tab: a valid forecast draws the 3-day chart over the whole tab; a tap on a bar moves
// the program to the start of that interval with its Kp and speaks it.
#include "forecast/KpChart.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"
#include "support/ForecastSeries.h"

#include <QAbstractAnimation>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

namespace {

// A Monday; the present lies in entry 3 (09-12 UT).
const QDateTime Now(QDate(2024, 5, 13), QTime(10, 0), Qt::UTC);

} // namespace

// Each test builds its own form through OpenForecastTab and taps or clicks real items, so the
// checks cover the path from the mouse event to the program's state.
class KpChartFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    TForm1 &OpenForecastTab()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open();
        // With the timer stopped and one tick made by hand, the clock can't move the view while a
        // test runs. Tests that check whether a tap stops the timer start it again themselves.
        form.TickTimer->stop();
        form.Tick();
        form.SetSoundOn(true);

        // DatePart cuts 10:00 down to midnight, so the series begins on Monday at 00 UT and the
        // present falls in entry 3, 09-12 UT.
        GiveForecast(form, DatePart(FromQDateTime(Now)));
        ClickTab(form, TTab::Forecast);
        // QVERIFY can't be used here: on failure it returns without a value, and this function
        // must return a form.
        if (form.ShownTab() != TTab::Forecast)
            qFatal("the FCST tab did not open");
        return form;
    }

    TImageItem *Chart() { return m_fx.Item<TImageItem>("Image58"); }

    // Takes a point in chart units and converts it to the item's own coordinates, so the same
    // numbers hit the same bar at any window size.
    void TapChart(double px, double py)
    {
        Click(Chart(), LocalOfPixel(Chart(), {px, py}, {KpChartWidth, KpChartHeight}));
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and data row, also after a failed one, so no
    // form outlives its test.
    void cleanup() { m_fx.Form.reset(); }

    void openingTheTabDrawsTheChart()
    {
        TForm1 &form = OpenForecastTab();
        QCOMPARE(Chart()->Image().size(), (Chart()->Size() * form.devicePixelRatioF()).toSize());
        // On the phone stage the solar-wind panel takes the room under the chart.
        QCOMPARE(Chart()->y(), 0.0);
        QVERIFY(Chart()->y() + Chart()->Height() * KpChartDrawnShare <= m_fx.Item("SolarWindPanel")->y() + 0.5);
        QVERIFY(Chart()->zValue() < form.Element<TTextItem>("Text17")->zValue());
    }

    // Each new window size draws the chart anew at the size it is shown; the same size again
    // leaves the picture alone.
    void resizeRedrawsAtTheShownSize()
    {
        TForm1 &form = OpenForecastTab();
        for (const QSize window : {QSize(1280, 720), QSize(1920, 1080), QSize(320, 529)}) {
            form.resize(window);
            QTRY_COMPARE(form.size(), window);
            const QSize shown = (QSizeF(Chart()->AbsoluteWidth(), Chart()->AbsoluteHeight()) * form.devicePixelRatioF()).toSize();
            QTRY_COMPARE(Chart()->Image().size(), shown);
            QCOMPARE(Chart()->Image().devicePixelRatio(), form.devicePixelRatioF());
        }
        // A QImage's cache key changes when its pixels are altered or another picture replaces it,
        // so an equal key shows that the second layout drew nothing.
        const qint64 drawn = Chart()->Image().cacheKey();
        form.LayoutTab(TTab::Forecast);
        QCOMPARE(Chart()->Image().cacheKey(), drawn);
    }

    void tapMovesToTheInterval_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(320, 529);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void tapMovesToTheInterval()
    {
        QFETCH(QSize, window);
        TForm1 &form = OpenForecastTab();
        form.resize(window);
        // Wait for the redraw at the new size before keeping a copy; otherwise the resize alone
        // could make the pictures differ at the end.
        QTRY_COMPARE(Chart()->Image().size(), (Chart()->Size() * form.devicePixelRatioF()).toSize());
        form.TickTimer->start();
        m_fx.Voice->said.clear();
        const QImage before = Chart()->Image();

        // The bar rectangle for Kp 0 serves just for its centre x. At y = 250 the tap is inside
        // the bar, whose top for Kp 6 is 310 - 0.6 * 240 = 166.
        TapChart(KpBarRect(13, 0).center().x(), 250); // entry 13: Tuesday 15-18 UT, Kp 6

        QVERIFY(!form.TickTimer->isActive());
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 13);
        QCOMPARE(form.Cycle.ViewTime, form.Forecast.Series.StartTime[13]);
        QCOMPARE(form.Forecast.Selection.CurrentKp, 6.0);
        QCOMPARE(form.Element<TTextItem>("Text5")->Text(), QString("Kp = 6.0"));
        QCOMPARE(form.findChild<QSlider *>("TimeOfDay1")->value(), 15 * 3600);
        QCOMPARE(Chart()->Tag(), 1);
        // The speech uses local time: 15 UT is 17 CEST.
        QCOMPARE(m_fx.Voice->said, QStringList{" Kp is6.0at Tuesday 17 CEST"});
        QVERIFY(Chart()->Image() != before);
    }

    void statusLineClickShowsTheTicker_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("forecast valid") << true;
        QTest::newRow("no valid forecast") << false;
    }
    void statusLineClickShowsTheTicker()
    {
        QFETCH(bool, valid);
        TForm1 &form = OpenForecastTab();
        form.Forecast.Valid = valid;
        form.Forecast.Rationale = "Quiet conditions are expected.";
        m_fx.Voice->said.clear();
        auto *ticker = form.findChild<QAbstractAnimation *>("FloatAnimationTextX");
        QCOMPARE(ticker->state(), QAbstractAnimation::Stopped);
        Click(form.Element<TTextItem>("Text17"));
        QCOMPARE(ticker->state() == QAbstractAnimation::Running, valid);
        QCOMPARE(m_fx.Voice->said.contains("Space weather forecast.  Quiet conditions are expected."), valid);
    }

    void tapBelowThePlotDoesNothing()
    {
        TForm1 &form = OpenForecastTab();
        form.TickTimer->start();
        const TDateTime before = form.Cycle.ViewTime;
        // Same x as a tap that hits entry 13, but y = 330 is below the plot's bottom at 310, so
        // the height alone makes it miss.
        TapChart(KpBarRect(13, 0).center().x(), 330);
        QVERIFY(form.TickTimer->isActive());
        QCOMPARE(form.Cycle.ViewTime, before);
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 3);
        QCOMPARE(Chart()->Tag(), 0);
    }
};

QTEST_MAIN(KpChartFormTest)
#include "tst_KpChartForm.moc"
