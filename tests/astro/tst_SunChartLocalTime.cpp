// The SUN chart's time axis in a site's local time, read back by its pixels: each hour label is
// the local time of its own moment, so a daylight-saving change inside the day shows.
#include "astro/SunMoonChart.h"

#include <QTest>

namespace {

QImage Chart(TDateTime day, std::optional<QTimeZone> zone)
{
    TSunMoonChartInput input;
    if (!ComputeSunMoonDay(day + 0.5, 59.91, 10.75, input.Day))
        qFatal("day scan failed");
    input.Zone = std::move(zone);
    return MakeSunMoonElevationImage(input);
}

// The label of hourly sample k under the plot.
QImage Label(const QImage &chart, int k)
{
    return chart.copy(QRect(int(SunChartX(k)) - 22, 318, 44, 24));
}

QTimeZone Zone(const char *id) { return QTimeZone(QByteArray(id)); }

} // namespace

class SunChartLocalTimeTest : public QObject {
    Q_OBJECT
private slots:
    void labelsShowLocalTime()
    {
        const TDateTime winter = EncodeDateTime(2024, 3, 20);
        const QImage ut = Chart(winter, std::nullopt);
        const QImage oslo = Chart(winter, Zone("Europe/Oslo"));
        const QImage plusOne = Chart(winter, Zone("Etc/GMT-1"));
        for (int k : {0, 6, 12, 18}) {
            QVERIFY(Label(oslo, k) != Label(ut, k));
            QCOMPARE(Label(oslo, k), Label(plusOne, k));
        }
        // The curves stay where they are: the plot is the same UT day.
        const QRect plot{int(SunPlotLeft), int(SunPlotTop), int(SunPlotWidth), int(SunPlotHeight)};
        QCOMPARE(oslo.copy(plot), ut.copy(plot));
    }

    void daylightSavingChangeInsideTheDay()
    {
        // 31 March 2024: Oslo goes from UT+1 to UT+2 at 01:00 UT.
        const TDateTime change = EncodeDateTime(2024, 3, 31);
        const QImage oslo = Chart(change, Zone("Europe/Oslo"));
        const QImage plusOne = Chart(change, Zone("Etc/GMT-1"));
        const QImage plusTwo = Chart(change, Zone("Etc/GMT-2"));
        QCOMPARE(Label(oslo, 0), Label(plusOne, 0));
        for (int k : {6, 12, 18}) // 24 lies beside the dark window's text, which names the zone
            QVERIFY2(Label(oslo, k) == Label(plusTwo, k), qPrintable(QString::number(k)));
        QVERIFY(Label(plusOne, 6) != Label(plusTwo, 6));
    }
};

QTEST_MAIN(SunChartLocalTimeTest)
#include "tst_SunChartLocalTime.moc"
