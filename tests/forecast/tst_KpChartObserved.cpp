// The observed Kp before the forecast bars: hatched bars in a strip of their own, filled from
// its right end, and taps that still land on the forecast's bars.
#include "forecast/KpChart.h"
#include "forecast/KpScale.h"

#include <QTest>

namespace {

const TDateTime Day1 = EncodeDateTime(2024, 5, 13);

TKpChartInput Input(std::vector<double> observed)
{
    TKpChartInput in;
    for (int j = 0; j < KpEntryCount; ++j) {
        in.Series.StartTime[j] = Day1 + j * 3.0 / 24;
        in.Series.Kp[j] = 4;
    }
    in.ObservedStrip = true;
    for (std::size_t k = 0; k < observed.size(); ++k)
        in.Observed.push_back({Day1 - (observed.size() - k) * 3.0 / 24, observed[k]});
    return in;
}

// The share of a bar's inner pixels that are the hatching's white, and that are its own colour.
struct TBarPixels {
    double White = 0, Coloured = 0;
};
TBarPixels BarPixels(const QImage &chart, const QRectF &bar, double kp)
{
    const QColor colour = QColor::fromRgba(KPColor(kp, 255));
    int white = 0, coloured = 0, all = 0;
    for (int y = int(bar.top()) + 3; y < int(bar.bottom()) - 3; ++y)
        for (int x = int(bar.left()) + 2; x < int(bar.right()) - 2; ++x) {
            const QColor c = chart.pixelColor(x, y);
            ++all;
            white += c.red() > 230 && c.green() > 230 && c.blue() > 230;
            coloured += qAbs(c.red() - colour.red()) < 60 && qAbs(c.green() - colour.green()) < 60
                     && qAbs(c.blue() - colour.blue()) < 60;
        }
    return {double(white) / all, double(coloured) / all};
}

} // namespace

class KpChartObservedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void observedBarsAreHatchedAndRightAligned()
    {
        const QImage chart = MakeKpChartImage(Input({6, 7, 8})).convertToFormat(QImage::Format_ARGB32);
        for (int slot = KpObservedSlots - 3; slot < KpObservedSlots; ++slot) {
            const double kp = 6 + slot - (KpObservedSlots - 3);
            const TBarPixels bar = BarPixels(chart, KpObservedBarRect(slot, kp), kp);
            QVERIFY2(bar.White > 0.1 && bar.Coloured > 0.3, qPrintable(QString::number(slot)));
        }
        // An empty slot holds no bar; a forecast bar is not hatched.
        QVERIFY(BarPixels(chart, KpObservedBarRect(0, 6), 6).Coloured < 0.05);
        QCOMPARE(BarPixels(chart, KpBarRect(5, 4, true), 4).White, 0.0);
        QVERIFY(KpObservedBarRect(KpObservedSlots - 1, 0).right() <= KpBarRect(0, 0, true).left() + 1e-9);
    }

    void tapsLandOnForecastBars()
    {
        const QSizeF element(320, 480);
        const auto tap = [&](QPointF units) {
            return PickKpChart(units.x() / (KpChartWidth - 1) * (element.width() - 1),
                               units.y() / (KpChartHeight - 1) * (element.height() - 1), element.width(), element.height(), true);
        };
        for (int i : {0, 13, KpEntryCount - 1})
            QCOMPARE(tap(KpBarRect(i, 5, true).center()).Bar.value_or(-1), i);
        const TKpChartTap onStrip = tap(KpObservedBarRect(4, 5).center());
        QVERIFY(!onStrip.InPlot && !onStrip.Bar);
    }
};

QTEST_MAIN(KpChartObservedTest)
#include "tst_KpChartObserved.moc"
