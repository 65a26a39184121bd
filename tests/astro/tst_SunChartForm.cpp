// The SUN tab: opening it draws the day's chart; a tap on it freezes ViewTime at the tapped hour,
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

    TForm1 &OpenSunTab()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open();
        form.Timer1->stop();
        form.Timer1Timer();
        form.SetSoundOn(true);
        form.TrackPoint = {59.91, 10.75};
        form.TabControl1->setCurrentIndex(3);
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
        QCOMPARE(Chart()->Image().size(), QSize(SunChartWidth, SunChartHeight));
        QCOMPARE(form.SunMoonDay.CurrentHourIndex, 9);
        QCOMPARE(Chart()->toolTip(), form.Element<TTextItem>("Text2")->Text());
        QCOMPARE(Chart()->Size(), QSizeF(form.Stage(3)->size()));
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
        form.ComputeSunMoonDay();
        QVERIFY(drawn());
        QTRY_COMPARE(form.Element<TImageItem>("Image58")->Tag(), 0);
        form.Element<TImageItem>("Image58")->SetTag(1);
        form.ComputeSunMoonDay();
        QVERIFY(!drawn());
        QTRY_VERIFY(drawn());
        QCOMPARE(form.Element<TImageItem>("Image58")->Tag(), 0);
    }

    void tapFreezesViewTimeAtTheHour()
    {
        TForm1 &form = OpenSunTab();
        const TSunMoonDay &day = form.SunMoonDay;
        const int floor = ElevationFloor(day.DayMinElevation);
        form.KpForecast = {};
        for (int j = 0; j < KpEntryCount; ++j) {
            form.KpForecast.StartTime[j] = DatePart(form.ViewTime) + j * 3.0 / 24;
            form.KpForecast.Kp[j] = j;
        }
        form.ForecastValid = true;
        form.Timer1->start();
        m_fx.Voice->said.clear();

        // Near the Sun's curve at 15:00.
        TapChart(SunChartX(15.3), SunChartY(day.DaySamples[15].SunElevation, floor) + 3);

        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.SunMoonDay.CurrentHourIndex, 15);
        QCOMPARE(form.ViewTime, day.DaySamples[15].Time);
        QCOMPARE(form.CurrentKpIndex, 5);
        QCOMPARE(form.CurrentKp, 5.0);
        QCOMPARE(form.Element<TTextItem>("Text5")->Text(), QString("Kp = 5.0"));
        QCOMPARE(form.findChild<QSlider *>("TimeOfDay1")->value(), 15 * 3600);
        QCOMPARE(form.findChild<QSlider *>("TimeOfDay2")->value(), 15 * 3600);
        QCOMPARE(Chart()->Tag(), 0);
        QCOMPARE(form.Element<TImageItem>("Image67")->opacity(), 1.0);
        QVERIFY2(m_fx.Voice->said.size() == 1 && m_fx.Voice->said[0].startsWith("Sun elevation ")
                     && m_fx.Voice->said[0].endsWith(" degrees at 15 UT"),
                 qPrintable(m_fx.Voice->said.join('|')));
    }

    // A tap above the plot changes nothing visible but stops the cycle and stays pending: the
    // next drawing rings the nearer body and speaks.
    void tapAboveThePlotStaysPending()
    {
        TForm1 &form = OpenSunTab();
        form.Timer1->start();
        const TDateTime before = form.ViewTime;
        const QImage chart = Chart()->Image();
        m_fx.Voice->said.clear();
        TapChart(200, 40);
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.ViewTime, before);
        QCOMPARE(Chart()->Image(), chart);
        QCOMPARE(Chart()->Tag(), 40);
        QVERIFY(m_fx.Voice->said.isEmpty());
        form.MakeSunMoonElevationplot();
        QCOMPARE(Chart()->Tag(), 0);
        QCOMPARE(m_fx.Voice->said.size(), 1);
        QVERIFY(m_fx.Voice->said[0].endsWith(" degrees at 9 UT"));
    }
};

QTEST_MAIN(SunChartFormTest)
#include "tst_SunChartForm.moc"
