// The 3-day Kp chart read back by its pixels, and which bar a tap lands on.
#include "forecast/KpChart.h"
#include "forecast/KpScale.h"
#include "support/ChartInk.h"

#include <QColor>
#include <QTest>

namespace {

const TDateTime Day1 = EncodeDateTime(2024, 5, 13); // a Monday

// Kp 0 … 9 and back, so every colour of the scale has bars.
TKpChartInput Input()
{
    TKpChartInput in;
    const double kps[KpEntryCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7,
                                      6, 5, 4, 3, 2.33, 3.01, 3, 4.5, 5.5, 2.5, 1, 0};
    for (int j = 0; j < KpEntryCount; ++j) {
        in.Series.StartTime[j] = Day1 + j / 8 + (j % 8) * 3.0 / 24 + 0.01 / 86400;
        in.Series.Kp[j] = kps[j];
    }
    in.ForecastIssueTime = Day1 - 0.5;
    return in;
}

QPoint BarInside(int i, double heightFraction)
{
    const QRectF bar = KpBarRect(i, 10);
    return QPointF(bar.center().x(), 310 - heightFraction * 240).toPoint();
}

// A bar's colour over the night-blue plot: half alpha blends it, full alpha covers it.
QColor Expected(double kp, int alpha)
{
    const QColor bar = QColor::fromRgba(KPColor(kp, 255));
    const QColor night(0xFF001837);
    const double a = alpha / 255.0;
    return QColor(int(a * bar.red() + (1 - a) * night.red()), int(a * bar.green() + (1 - a) * night.green()),
                  int(a * bar.blue() + (1 - a) * night.blue()));
}

bool Near(QRgb got, QColor want)
{
    const QColor g = QColor::fromRgba(got);
    return qAbs(g.red() - want.red()) <= 3 && qAbs(g.green() - want.green()) <= 3
        && qAbs(g.blue() - want.blue()) <= 3 && g.alpha() == 255;
}

const QSize Units(KpChartWidth, KpChartHeight);

QImage Picture(QSize pixels)
{
    return MakeKpChartImage(Input(), pixels).convertToFormat(QImage::Format_ARGB32);
}

// Chart units of the title line and of the day label under a day line at x.
const QRectF TitleLine(0, 8, KpChartWidth, 32);
QRectF DayLabel(double x)
{
    return {x - 25, 321, 50, 22};
}

QString Describe(QRgb c)
{
    return QColor::fromRgba(c).name(QColor::HexArgb);
}

} // namespace

class KpChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barsHaveTheirColourAndHeight()
    {
        const TKpChartInput in = Input();
        const QImage image = MakeKpChartImage(in);
        QCOMPARE(image.size(), QSize(KpChartWidth, KpChartHeight));
        for (int i = 0; i < KpEntryCount; ++i) {
            const double kp = in.Series.Kp[i];
            const double top = kp / 10; // fraction of the plot height
            if (kp >= 0.5) {
                const QRgb inside = image.pixel(BarInside(i, top - 0.02));
                QVERIFY2(Near(inside, Expected(kp, 128)), qPrintable(QString("bar %1: %2").arg(i).arg(Describe(inside))));
            }
            // Just above the bar's top: the plot's night blue (or a grid line over it).
            const QRgb above = image.pixel(BarInside(i, top + 0.02));
            QVERIFY2(QColor::fromRgba(above).blue() > QColor::fromRgba(above).red(),
                     qPrintable(QString("above bar %1: %2").arg(i).arg(Describe(above))));
        }
        // Kp 9 reaches y = 94.
        QCOMPARE(KpBarRect(9, 9).top(), 94.0);
        QVERIFY(Near(image.pixel(BarInside(9, 0).x(), 97), Expected(9, 128)));
        QVERIFY(!Near(image.pixel(BarInside(9, 0).x(), 91), Expected(9, 128)));
    }

    void presentAndNextTwoAreOpaque_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<QList<int>>("opaque");
        QTest::newRow("present 4") << 4 << QList<int>{4, 5, 6};
        QTest::newRow("present 22: one follows") << 22 << QList<int>{22, 23};
        QTest::newRow("no present interval") << -1 << QList<int>{};
    }
    void presentAndNextTwoAreOpaque()
    {
        QFETCH(int, present);
        QFETCH(QList<int>, opaque);
        TKpChartInput in = Input();
        in.Series.Kp.fill(6);
        in.CurrentKpIndex = 12;
        in.PresentIndex = present;
        const QImage image = MakeKpChartImage(in);
        for (int i = 0; i < KpEntryCount; ++i) {
            const QRgb c = image.pixel(BarInside(i, 0.3));
            const int alpha = opaque.contains(i) ? 255 : 128;
            QVERIFY2(Near(c, Expected(6, alpha)), qPrintable(QString("bar %1: %2").arg(i).arg(Describe(c))));
        }
    }

    void selectedIntervalIsOutlined_data()
    {
        QTest::addColumn<double>("kp");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("Kp 3.0 red") << 3.0 << QColor(0xFFFF0000);
        QTest::newRow("Kp 3.01 yellow") << 3.01 << QColor(0xFFFFFF00);
    }
    void selectedIntervalIsOutlined()
    {
        QFETCH(double, kp);
        QFETCH(QColor, outline);
        TKpChartInput in = Input();
        in.Series.Kp.fill(kp);
        in.CurrentKpIndex = 10;
        const QImage image = MakeKpChartImage(in);
        const QRectF bar = KpBarRect(10, kp);
        const int mid = int(bar.center().y());
        QVERIFY(Near(image.pixel(int(std::round(bar.left())), mid), outline));
        QVERIFY(Near(image.pixel(int(std::round(bar.right())), mid), outline));
        QVERIFY(Near(image.pixel(int(bar.center().x()), int(std::round(bar.top()))), outline));
        const QRectF other = KpBarRect(3, kp);
        QVERIFY(!Near(image.pixel(int(std::round(other.left())), mid), outline));
    }

    // Without a selected interval the date, the summary and the highlights are left out.
    void noSelectionNoSummary()
    {
        TKpChartInput in = Input();
        in.PresentIndex = 4;
        const auto summaryInk = [](const QImage &image) {
            int n = 0;
            for (int y = 370; y < 580; ++y)
                for (int x = 60; x < 440; ++x)
                    n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            return n;
        };
        in.CurrentKpIndex = -1;
        const QImage without = MakeKpChartImage(in);
        QCOMPARE(summaryInk(without), 0);
        QVERIFY(Near(without.pixel(BarInside(5, 0.3)), Expected(5, 128)));
        in.CurrentKpIndex = 4;
        QVERIFY(summaryInk(MakeKpChartImage(in)) > 500);
    }

    // Drawn for the size it is shown at: the day labels stand under their day lines, and the
    // text grows with the picture.
    void drawnAtTheSizeItIsShown_data()
    {
        AddChartSizeRows(Units);
    }
    void drawnAtTheSizeItIsShown()
    {
        QFETCH(QSize, pixels);
        QList<TChartLabel> days;
        for (int e : {0, 8, 16, 24}) {
            const double x = e < KpEntryCount ? KpBarRect(e, 0).left() : KpBarRect(KpEntryCount - 1, 0).right();
            days.append({DayLabel(x), x});
        }
        const QString fault = SizeFault(Picture, Units, pixels, TitleLine, days);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A large picture has the strokes of its text as solid as at the chart's own size, where
    // the own-size picture stretched up would smear them.
    void largeTextIsCrisp()
    {
        const QString fault = BlurFault(Picture, Units, TitleLine, {900, 1350});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void tapPicksABar_data()
    {
        QTest::addColumn<double>("px");
        QTest::addColumn<double>("py");
        QTest::addColumn<bool>("inPlot");
        QTest::addColumn<int>("bar"); // -1 none
        QTest::newRow("first bar") << 75.0 << 200.0 << true << 0;
        QTest::newRow("bar 5") << 143.0 << 300.0 << true << 5;
        QTest::newRow("last bar") << 388.0 << 71.0 << true << 23;
        QTest::newRow("on the edge of bars 2 and 3") << 110.0 << 200.0 << true << -1;
        QTest::newRow("day labels below") << 143.0 << 330.0 << false << -1;
        QTest::newRow("left of the plot") << 60.0 << 200.0 << false << -1;
    }
    void tapPicksABar()
    {
        QFETCH(double, px);
        QFETCH(double, py);
        QFETCH(bool, inPlot);
        QFETCH(int, bar);
        // On the phone's element and on a full HD window's.
        for (const QSizeF element : {QSizeF(320, 480), QSizeF(687, 1031)}) {
            const TKpChartTap tap = PickKpChart(px / 449 * (element.width() - 1), py / 674 * (element.height() - 1),
                                                element.width(), element.height());
            QCOMPARE(tap.InPlot, inPlot);
            QCOMPARE(tap.Bar.value_or(-1), bar);
        }
    }

    void spokenAfterATap()
    {
        QCOMPARE(KpTapSpokenText(3.67, EncodeDateTime(2024, 5, 13, 6, 0, 0, 10)), QString(" Kp is3.7at Monday 6 UT"));
        // In the site's zone the day may be the next one.
        QCOMPARE(KpTapSpokenText(2, EncodeDateTime(2024, 12, 21, 15), QTimeZone("Australia/Hobart")),
                 QString(" Kp is2.0at Sunday 2 AEDT"));
    }
};

QTEST_MAIN(KpChartTest)
#include "tst_KpChart.moc"
