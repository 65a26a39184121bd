// The SUN tab: opening it draws the day's chart; a tap on it freezes Cycle.ViewTime at the tapped hour,
// takes the Kp of that hour, and marks and speaks the elevation of the nearer body.
#include "astro/SunMoonChart.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QSlider>
#include <QTabWidget>
#include <QTimer>

namespace {

const QDateTime Now(QDate(2024, 3, 20), QTime(9, 20), Qt::UTC);

} // namespace

class SunChartFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    TForm1 &OpenSunTab(const QDateTime &now = Now, TLatLon trackPoint = {59.91, 10.75})
    {
        m_fx.Restart(now);
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.Tick();
        form.SetSoundOn(true);
        form.MoveTrackPoint(trackPoint);
        ClickTab(form, TTab::Sun);
        return form;
    }

    TImageItem *Chart() { return m_fx.Item<TImageItem>("Image59"); }

    // Presses on the chart where its bitmap pixel (bx, by) is shown.
    void TapChart(double bx, double by)
    {
        Click(Chart(), LocalOfPixel(Chart(), {bx, by}, {SunChartWidth, SunChartHeight}));
    }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void openingTheTabDrawsTheChart()
    {
        TForm1 &form = OpenSunTab();
        QCOMPARE(Chart()->Image().size(), (Chart()->Size() * form.devicePixelRatioF()).toSize());
        QCOMPARE(form.Ephemeris.SunMoonDay.CurrentHourIndex, 9);
        QCOMPARE(Chart()->toolTip(), form.Element<TTextItem>("Text2")->Text());
        QCOMPARE(Chart()->Size(), QSizeF(form.Stage(TTab::Sun)->size()));
    }

    // At 78° N on 19 April the Sun stands at −0.5° at midnight and never sinks below the
    // rise altitude of −0.833°: a polar day, not a day without sunrise.
    void polarDayWithTheSunJustBelowTheHorizonAtMidnight()
    {
        TForm1 &form = OpenSunTab(QDateTime(QDate(2026, 4, 19), QTime(12, 0), Qt::UTC), {78.0, 15.0});
        QCOMPARE(form.ShownTab(), TTab::Sun);
        QVERIFY(form.Ephemeris.SunMoonDay.DaySamples[0].SunElevation < 0);
        QCOMPARE(form.Ephemeris.SunMoonDay.SunRiseText, QString("-"));
        QCOMPARE(form.Ephemeris.SunMoonDay.SunSetText, QString("No set"));
    }

    // The daylight background is drawn when the track point text changed since the last chart,
    // or after a tap on a Kp bar; not again for the same place.
    void backgroundRenewedOnlyWhenNeeded()
    {
        TForm1 &form = OpenSunTab();
        auto *background = form.Element<TImageItem>("Image66");
        const auto drawn = [background] {
            const QImage image = background->Image();
            return !image.isNull() && qAlpha(image.pixel(image.width() / 2, image.height() / 4)) > 0;
        };
        QTRY_VERIFY(drawn());
        const auto reopen = [&] {
            ClickTab(form, TTab::Globe);
            ClickTab(form, TTab::Sun);
        };
        reopen();
        QVERIFY(drawn());
        QTRY_COMPARE(form.Element<TImageItem>("Image58")->Tag(), 0);
        form.Element<TImageItem>("Image58")->SetTag(1);
        reopen();
        QVERIFY(!drawn());
        QTRY_VERIFY(drawn());
        QCOMPARE(form.Element<TImageItem>("Image58")->Tag(), 0);
    }

    void tapFreezesViewTimeAtTheHour_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(320, 529);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    // At each window size the chart is drawn anew at its shown size and a tap finds its hour.
    void tapFreezesViewTimeAtTheHour()
    {
        QFETCH(QSize, window);
        TForm1 &form = OpenSunTab();
        form.resize(window);
        QTRY_COMPARE(form.size(), window);
        QTRY_COMPARE(Chart()->Image().size(), (Chart()->Size() * form.devicePixelRatioF()).toSize());
        const TSunMoonDay &day = form.Ephemeris.SunMoonDay;
        const int floor = ElevationFloor(day.DayMinElevation);
        form.Forecast.Series = {};
        for (int j = 0; j < KpEntryCount; ++j) {
            form.Forecast.Series.StartTime[j] = DatePart(form.Cycle.ViewTime) + j * 3.0 / 24;
            form.Forecast.Series.Kp[j] = j;
        }
        form.Forecast.Valid = true;
        form.TickTimer->start();
        m_fx.Voice->said.clear();

        // Near the Sun's curve at 15:00.
        TapChart(SunChartX(15.3), SunChartY(day.DaySamples[15].SunElevation, floor) + 3);

        QVERIFY(!form.TickTimer->isActive());
        QCOMPARE(form.Ephemeris.SunMoonDay.CurrentHourIndex, 15);
        QCOMPARE(form.Cycle.ViewTime, day.DaySamples[15].Time);
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 5);
        QCOMPARE(form.Forecast.Selection.CurrentKp, 5.0);
        QCOMPARE(form.Element<TTextItem>("Text5")->Text(), QString("Kp = 5.0"));
        QCOMPARE(form.findChild<QSlider *>("TimeOfDay1")->value(), 15 * 3600);
        QCOMPARE(form.findChild<QSlider *>("TimeOfDay2")->value(), 15 * 3600);
        QCOMPARE(Chart()->Tag(), 0);
        QCOMPARE(form.Element<TImageItem>("Image67")->opacity(), 1.0);
        QVERIFY2(m_fx.Voice->said.size() == 1 && m_fx.Voice->said[0].startsWith("Sun elevation ")
                     && m_fx.Voice->said[0].endsWith(" degrees at 16:00 CET"),
                 qPrintable(m_fx.Voice->said.join('|')));
    }

    // The Moon's elevation as seen in Oslo, through the air: PyEphem's topocentric refracted
    // altitudes at 05 and 12 UT (0.43° and 4.04° without refraction, about 0.9° higher from the
    // Earth's centre).
    void tapOnTheMoonSpeaksItsElevationAsSeen_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<double>("seen");
        QTest::newRow("just risen") << 5 << 0.849;
        QTest::newRow("low") << 12 << 4.224;
    }
    void tapOnTheMoonSpeaksItsElevationAsSeen()
    {
        QFETCH(int, hour);
        QFETCH(double, seen);
        TForm1 &form = OpenSunTab();
        const TSunMoonDay &day = form.Ephemeris.SunMoonDay;
        m_fx.Voice->said.clear();
        TapChart(SunChartX(hour + 0.1), SunChartY(day.DaySamples[hour].MoonElevation, ElevationFloor(day.DayMinElevation)));
        QCOMPARE(m_fx.Voice->said.size(), 1);
        const QString &said = m_fx.Voice->said[0];
        QVERIFY2(said.startsWith("Moon elevation ") && said.endsWith(QString(" degrees at %1:00 CET").arg(hour + 1, 2, 10, QLatin1Char('0'))), qPrintable(said));
        const double spoken = said.section(' ', 2, 2).toDouble();
        QVERIFY2(std::fabs(spoken - seen) <= 0.15, qPrintable(said));
    }

    // A tap above the plot changes nothing visible and leaves the cycle running; it stays
    // pending: the next drawing rings the nearer body and speaks.
    void tapAboveThePlotStaysPending()
    {
        TForm1 &form = OpenSunTab();
        form.TickTimer->start();
        const TDateTime before = form.Cycle.ViewTime;
        const QImage chart = Chart()->Image();
        m_fx.Voice->said.clear();
        TapChart(200, 40);
        QVERIFY(form.TickTimer->isActive());
        QCOMPARE(form.Cycle.ViewTime, before);
        QCOMPARE(Chart()->Image(), chart);
        QCOMPARE(Chart()->Tag(), 40);
        QVERIFY(m_fx.Voice->said.isEmpty());
        form.MakeSunMoonElevationplot();
        QCOMPARE(Chart()->Tag(), 0);
        QCOMPARE(m_fx.Voice->said.size(), 1);
        QVERIFY(m_fx.Voice->said[0].endsWith(" degrees at 10:00 CET"));
    }
};

QTEST_MAIN(SunChartFormTest)
#include "tst_SunChartForm.moc"
