// The solar-wind panel: its words for the present values, and its four charts read back from
// the picture's pixels.
#include "spaceweather/SolarWindPanel.h"
#include "support/ChartInk.h"
#include "support/SpaceWeatherFixtures.h"

#include <QTest>

namespace {

// Minutes after 22:00 on 12 June 2026, the hour of the fixtures' rows.
TDateTime At(int minute)
{
    return *ParseProductTime(QStringLiteral("2026-06-12 22:00:00")) + minute / 1440.0;
}

// Mag rows at 22:00 … 22:59 with Bz from bz(minute), Bt 9; plasma rows with 610 km/s, 5 /cm³.
TSolarWindPanelInput Wind(const std::function<double(int)> &bz, int nowMinute = 59)
{
    QList<QByteArray> mag, plasma;
    for (int m = 0; m < 60; ++m) {
        mag << MagRow(m, '"' + QByteArray::number(bz(m)) + '"', "\"9.2\"");
        plasma << PlasmaRow(m, "\"5.04\"", "\"610.4\"");
    }
    return {ReadSolarWindMag(Table(MagHeader, mag)), ReadSolarWindPlasma(Table(PlasmaHeader, plasma)), At(nowMinute)};
}

bool IsBzLine(QColor c)
{
    return c.alpha() > 200 && c.red() > 200 && c.green() < 140 && c.blue() < 140;
}

// The mean row of the Bz line's pixels in a band of columns; -1 where there are none.
double BzLineRow(const QImage &picture, int fromX, int toX)
{
    double sum = 0;
    int count = 0;
    for (int x = fromX; x < toX; ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (IsBzLine(picture.pixelColor(x, y)))
                sum += y, ++count;
    return count ? sum / count : -1;
}

} // namespace

Q_DECLARE_METATYPE(TSolarWindPanelInput)

class SolarWindPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<TSolarWindPanelInput>("input");
        QTest::addColumn<QStringList>("words");
        const QString plasma = "Bt 9 nT · 610 km/s · 5.0 /cm³";
        QTest::newRow("south for 40 min") << Wind([](int m) { return m < 19 ? 2.0 : -8.3; })
                                          << QStringList{"Bz −8 nT southward for 40 min", plasma};
        QTest::newRow("north") << Wind([](int) { return 3.4; }) << QStringList{"Bz 3 nT northward", plasma};
        QTest::newRow("an hour old") << Wind([](int) { return -2.0; }, 59 + 60)
                                     << QStringList{"Solar wind 1 h old:", "Bz −2 nT southward for 59 min", plasma};
        QTest::newRow("no rows") << TSolarWindPanelInput{{}, {}, At(0)} << QStringList{"No solar wind data"};
    }
    void words()
    {
        QFETCH(TSolarWindPanelInput, input);
        QFETCH(QStringList, words);
        QCOMPARE(SolarWindWords(input), words);
    }

    // A southward turn shows as the Bz line dropping at its right end; the charts are drawn at
    // the pixels asked for, in a narrow panel too.
    void theBzChartFollowsTheField()
    {
        for (const QSize pixels : {QSize(640, 300), QSize(300, 520)}) {
            TSolarWindPanelInput input = Wind([](int m) { return m < 30 ? 4.0 : -9.0; });
            const QImage picture = MakeSolarWindPanelImage(input, pixels, 2);
            QCOMPARE(picture.size(), pixels);
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            // The last hour of six fills the right sixth of the chart's width.
            const int chartRight = pixels.width() > pixels.height() ? pixels.width() / 2 : pixels.width();
            const double early = BzLineRow(picture, int(chartRight * 0.84), int(chartRight * 0.89));
            const double late = BzLineRow(picture, int(chartRight * 0.93), int(chartRight * 0.97));
            QVERIFY2(early > 0 && late > early + 10, qPrintable(QString("%1 %2").arg(early).arg(late)));
        }
    }

    // The words grow with the window's text scale; a flat panel keeps them to its height.
    void theTextFollowsTheScaleWithinThePanel()
    {
        const TSolarWindPanelInput none{{}, {}, At(0)};
        const int phone = FirstLineHeight(MakeSolarWindPanelImage(none, {1600, 400}, 1, 1));
        const int grown = FirstLineHeight(MakeSolarWindPanelImage(none, {1600, 400}, 1, 2));
        const int flat = FirstLineHeight(MakeSolarWindPanelImage(none, {1600, 150}, 1, 2));
        QVERIFY2(phone > 0 && grown > 1.7 * phone && grown < 2.3 * phone, qPrintable(QString("%1 %2").arg(phone).arg(grown)));
        QVERIFY2(flat < 0.75 * grown, qPrintable(QString::number(flat)));
    }

    void noDataDrawsNoLine()
    {
        const QImage picture = MakeSolarWindPanelImage({{}, {}, At(0)}, {640, 300});
        QVERIFY(!picture.isNull());
        QCOMPARE(BzLineRow(picture, 0, picture.width()), -1.0);
    }
};

QTEST_MAIN(SolarWindPanelTest)
#include "tst_SolarWindPanel.moc"
