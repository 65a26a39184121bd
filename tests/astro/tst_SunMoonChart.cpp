// The Sun and Moon elevation chart read back by its pixels, and where a tap on it lands.
#include "astro/SunMoonChart.h"
#include "support/ChartInk.h"

#include <QTest>
#include <cmath>

namespace {

// A day at Oslo around the equinox: the Sun rises in the morning and sets in the evening. The
// Moon is moved high up and the −10° line left out, out of the way of the Sun's curve.
TSunMoonDay OsloEquinox()
{
    TSunMoonDay day;
    if (!ComputeSunMoonDay(EncodeDateTime(2024, 3, 20, 12), 59.91, 10.75, day))
        qFatal("day scan failed");
    for (TDaySample &s : day.DaySamples)
        s.MoonElevation = 85;
    day.DarkKnown = false;
    return day;
}

// A made-up day: the Sun follows a sine over the day, the Moon stays at a fixed elevation.
TSunMoonDay SineDay(double moonElevation)
{
    TSunMoonDay day;
    const TDateTime d0 = EncodeDateTime(2024, 3, 20);
    for (int k = 0; k < DaySampleCount; ++k) {
        TDaySample &s = day.DaySamples[k];
        s.Time = d0 + k / 24.0;
        s.SunElevation = 40 * std::sin((k - 6) * M_PI / 12);
        s.MoonElevation = moonElevation;
        s.MoonPhase = 50;
    }
    day.DayMaxElevation = 40;
    day.DayMinElevation = std::min(-40.0, moonElevation);
    day.CurrentHourIndex = 12;
    return day;
}

QImage Chart(const TSunMoonDay &day, double kp = 3, std::optional<double> markRow = {})
{
    TSunMoonChartInput input;
    input.Day = day;
    input.CurrentKp = kp;
    input.SunElevation = day.DaySamples[day.CurrentHourIndex].SunElevation;
    input.MarkRow = markRow;
    // Straight colours: the premultiplied picture halves the red of the half-opaque curves.
    return MakeSunMoonElevationImage(input).convertToFormat(QImage::Format_ARGB32);
}

// The Sun's curve, also where it lies over the ground band: red strong, green about half of
// it (the Moon's yellow has as much green as red), little blue.
bool IsOrange(QRgb c)
{
    const QColor q = QColor::fromRgba(c);
    return q.alpha() > 60 && q.red() > 150 && q.green() > 0.35 * q.red() && q.green() < 0.8 * q.red()
        && q.blue() < 0.3 * q.red();
}

bool IsRed(QRgb c)
{
    const QColor q = QColor::fromRgba(c);
    return q.alpha() > 60 && q.red() > 160 && q.green() < 90 && q.blue() < 90;
}

// Rows of a column where the Sun's curve lies, nearest to a given row.
std::optional<int> NearestOrangeRow(const QImage &image, int x, int nearRow)
{
    std::optional<int> best;
    for (int y = int(SunPlotTop); y <= int(SunPlotTop + SunPlotHeight); ++y)
        // Unpremultiplied: the curve above the horizon is half transparent.
        if (IsOrange(image.pixelColor(x, y).rgba()) && (!best || std::abs(y - nearRow) < std::abs(*best - nearRow)))
            best = y;
    return best;
}

const QSize Units(SunChartWidth, SunChartHeight);

QImage Picture(QSize pixels)
{
    TSunMoonChartInput input;
    input.Day = SineDay(60);
    input.SunElevation = input.Day.DaySamples[input.Day.CurrentHourIndex].SunElevation;
    return MakeSunMoonElevationImage(input, pixels).convertToFormat(QImage::Format_ARGB32);
}

// Chart units of the title line and of the hour label under the time line at x.
const QRectF TitleLine(0, 8, SunChartWidth, 32);
QRectF HourLabel(double x)
{
    return {x - 28, 321, 56, 20};
}

double MinuteOfDay(const QString &riseText)
{
    return riseText.left(2).toInt() * 60 + riseText.mid(3, 2).toInt();
}

} // namespace

class SunMoonChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingBeforeTheFirstDayScan()
    {
        QVERIFY(Chart(TSunMoonDay{}).isNull());
    }

    void sunCurveCrossesTheHorizonAtSunriseAndSunset()
    {
        const TSunMoonDay day = OsloEquinox();
        const QImage image = Chart(day);
        QCOMPARE(image.size(), QSize(SunChartWidth, SunChartHeight));
        const int floor = ElevationFloor(day.DayMinElevation);
        const double horizon = SunChartY(0, floor);
        for (const QString &text : {day.SunRiseText, day.SunSetText}) {
            const int x = int(std::round(SunChartX(MinuteOfDay(text) / 60)));
            const std::optional<int> row = NearestOrangeRow(image, x, int(horizon));
            QVERIFY2(row, qPrintable(text));
            QVERIFY2(std::abs(*row - horizon) <= 4, qPrintable(text + " at row " + QString::number(*row)));
        }
        // Before sunrise the curve is below the horizon, after it above.
        const double rise = MinuteOfDay(day.SunRiseText) / 60;
        const std::optional<int> before = NearestOrangeRow(image, int(SunChartX(rise - 1.5)), int(horizon));
        const std::optional<int> after = NearestOrangeRow(image, int(SunChartX(rise + 1.5)), int(horizon));
        QVERIFY2(before && after, "no curve pixel 1.5 h before or after sunrise");
        QVERIFY2(*before > horizon + 10, qPrintable(QString::number(*before)));
        QVERIFY2(*after < horizon - 10, qPrintable(QString::number(*after)));
    }

    void groundBandBelowTheHorizon()
    {
        const TSunMoonDay day = SineDay(-20);
        const QImage image = Chart(day);
        const int floor = ElevationFloor(day.DayMinElevation);
        const QColor ground = QColor::fromRgba(image.pixel(200, int(SunChartY(floor / 2.0, floor))));
        QVERIFY(ground.alpha() > 100 && ground.alpha() < 160);
        QVERIFY(ground.red() > ground.green() + 60);
        QCOMPARE(qAlpha(image.pixel(100, int(SunChartY(60, floor)))), 0);
    }

    void floorAndStep_data()
    {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("step");
        QTest::newRow("-10") << -10 << 20;
        QTest::newRow("-30") << -30 << 20;
        QTest::newRow("-40") << -40 << 40;
        QTest::newRow("-90") << -90 << 40;
    }
    void floorAndStep()
    {
        QFETCH(int, floor);
        QFETCH(int, step);
        QCOMPARE(ElevationStep(floor), step);
        QCOMPARE(SunChartY(90, floor), SunPlotTop);
        QCOMPARE(SunChartY(floor, floor), SunPlotTop + SunPlotHeight);
    }

    // Rays alternate at 0.7 Kp + 10 and 0.7 Kp + 15 pixels: a point 17 px out along a long ray
    // lies on the star with Kp 9 (21.3) and off it with Kp 0 (15).
    void sunRaysGrowWithKp_data()
    {
        QTest::addColumn<double>("kp");
        QTest::addColumn<bool>("reached");
        QTest::newRow("Kp 0") << 0.0 << false;
        QTest::newRow("Kp 9") << 9.0 << true;
    }
    void sunRaysGrowWithKp()
    {
        QFETCH(double, kp);
        QFETCH(bool, reached);
        const TSunMoonDay day = SineDay(-20);
        const QImage image = Chart(day, kp);
        const int floor = ElevationFloor(day.DayMinElevation);
        const QPointF sun(SunChartX(12), SunChartY(40, floor));
        QVERIFY(IsOrange(image.pixel(sun.toPoint() + QPoint(0, 3))));
        const double b = 45 * M_PI / 180;
        const QPoint tip = (sun + 17 * QPointF(std::sin(b), -std::cos(b))).toPoint();
        const QColor c = QColor::fromRgba(image.pixel(tip));
        QCOMPARE(c.alpha() > 100, reached);
    }

    void pendingTapRingsTheNearerBody_data()
    {
        QTest::addColumn<bool>("nearSun");
        QTest::newRow("Sun") << true;
        QTest::newRow("Moon") << false;
    }
    void pendingTapRingsTheNearerBody()
    {
        QFETCH(bool, nearSun);
        const TSunMoonDay day = SineDay(-20);
        const int floor = ElevationFloor(day.DayMinElevation);
        const double ys = SunChartY(40, floor), ym = SunChartY(-20, floor);
        const double row = nearSun ? ys + 5 : ym - 5;
        QCOMPARE(NearerBody(day.DaySamples[12], floor, row), nearSun ? TChartBody::Sun : TChartBody::Moon);
        const QImage image = Chart(day, 3, row);
        const int x = int(SunChartX(12));
        const double ringed = nearSun ? ys : ym, other = nearSun ? ym : ys;
        QVERIFY(IsRed(image.pixel(x - 24, int(ringed))));
        QVERIFY(IsRed(image.pixel(x, int(ringed + 24))));
        QVERIFY(!IsRed(image.pixel(x - 24, int(other))));
        QVERIFY(!IsRed(Chart(day).pixel(x - 24, int(ringed))));
    }

    void darknessLineAndCrossingMarks()
    {
        TSunMoonDay day = SineDay(-20);
        day.DarkKnown = true;
        day.DarkEnd = 5.0 / 24;
        day.DarkStart = 19.0 / 24;
        const QImage image = Chart(day);
        const int floor = ElevationFloor(day.DayMinElevation);
        const int y10 = int(std::round(SunChartY(-10, floor)));
        const auto orangeAlong = [&](QPoint from, QPoint step, int count) {
            int n = 0;
            for (int i = 0; i < count; ++i)
                n += IsOrange(image.pixel(from + i * step)) ? 1 : 0;
            return n;
        };
        QVERIFY(orangeAlong({80, y10}, {1, 0}, 40) > 8);                    // dotted, not solid
        QVERIFY(orangeAlong({80, y10}, {1, 0}, 40) < 40);
        QVERIFY(orangeAlong({int(SunChartX(5)), int(SunChartY(0, floor)) + 4}, {0, 1}, 30) > 6);
        QVERIFY(orangeAlong({int(SunChartX(19)), int(SunChartY(0, floor)) + 4}, {0, 1}, 30) > 6);
        day.DarkKnown = false;
        const QImage without = Chart(day);
        int n = 0;
        for (int x = 80; x < 120; ++x)
            n += IsOrange(without.pixel(x, y10)) ? 1 : 0;
        QCOMPARE(n, 0);
    }

    void irradiance_data()
    {
        QTest::addColumn<double>("elevation");
        QTest::addColumn<int>("watts");
        QTest::newRow("zenith") << 90.0 << 1042;
        QTest::newRow("30°") << 30.0 << 842;
        QTest::newRow("10°") << 10.0 << 474;
    }
    void irradiance()
    {
        QFETCH(double, elevation);
        QFETCH(int, watts);
        QCOMPARE(int(std::round(Irradiance(elevation))), watts);
    }

    // Taps on a 320 x 480 element, given in chart pixels.
    void tapPicksAnHour_data()
    {
        QTest::addColumn<double>("bx");
        QTest::addColumn<double>("by");
        QTest::addColumn<bool>("inPlot");
        QTest::addColumn<int>("hour"); // -1 none
        QTest::newRow("first column") << 75.0 << 200.0 << true << 0;
        QTest::newRow("noon column") << 236.0 << 200.0 << true << 12;
        QTest::newRow("last column, past the frame") << 393.0 << 200.0 << true << 24;
        QTest::newRow("on a column edge") << 70.0 << 200.0 << true << -1;
        QTest::newRow("above the plot") << 200.0 << 40.0 << false << -1;
        QTest::newRow("right of 395") << 400.0 << 200.0 << false << -1;
    }
    void tapPicksAnHour()
    {
        QFETCH(double, bx);
        QFETCH(double, by);
        QFETCH(bool, inPlot);
        QFETCH(int, hour);
        // On the phone's element and on a full HD window's.
        for (const QSizeF element : {QSizeF(320, 480), QSizeF(687, 1031)}) {
            const TSunChartTap tap = PickSunChart(bx / 449 * (element.width() - 1), by / 674 * (element.height() - 1),
                                                  element.width(), element.height());
            QCOMPARE(tap.Row, int(by));
            QCOMPARE(tap.InPlot, inPlot);
            QCOMPARE(tap.Hour.value_or(-1), hour);
        }
    }

    // Drawn for the size it is shown at: the hour labels stand under their time lines, and the
    // text grows with the picture.
    void drawnAtTheSizeItIsShown_data()
    {
        AddChartSizeRows(Units);
    }
    void drawnAtTheSizeItIsShown()
    {
        QFETCH(QSize, pixels);
        QList<TChartLabel> hours;
        for (int k : {0, 6, 12, 18, 24})
            hours.append({HourLabel(SunChartX(k)), SunChartX(k)});
        const QString fault = SizeFault(Picture, Units, pixels, TitleLine, hours);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A large picture has the strokes of its text as solid as at the chart's own size, where
    // the own-size picture stretched up would smear them.
    void largeTextIsCrisp()
    {
        const QString fault = BlurFault(Picture, Units, TitleLine, {900, 1350});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void moonDiscShowsItsLitSide()
    {
        const QImage waxing = MakeMoonPhaseDisc(50, true, 68);
        const QImage waning = MakeMoonPhaseDisc(50, false, 68);
        QVERIFY(qGray(waxing.pixel(50, 34)) > 200 && qGray(waxing.pixel(18, 34)) < 100);
        QVERIFY(qGray(waning.pixel(18, 34)) > 200 && qGray(waning.pixel(50, 34)) < 100);
        QVERIFY(qGray(MakeMoonPhaseDisc(0, true, 68).pixel(50, 34)) < 100);
        QVERIFY(qGray(MakeMoonPhaseDisc(100, true, 68).pixel(18, 34)) > 200);
    }
};

QTEST_MAIN(SunMoonChartTest)
#include "tst_SunMoonChart.moc"
