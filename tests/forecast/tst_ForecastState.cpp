/*
 * Checks two steps that follow each other in use: deciding from the clock and the issue time
 * whether a forecast must be downloaded, and applying a parsed result to the stored state. The
 * second step is run with a complete product, an empty result, and a complete product read at a
 * time it does not cover. Together these fix which fields of the state change in each case and
 * which keep their old values.
 */
#include "forecast/ForecastFreshness.h"
#include "forecast/ForecastState.h"
#include "support/ForecastFixtures.h"

#include <QTest>

// Lets the enumeration be stored in a test data column and fetched back by type.
Q_DECLARE_METATYPE(TForecastCheck)

namespace {

// Times count in days, so a minute is 1/1440 and subtracting 1 goes back one day.
constexpr double Minute = 1.0 / 1440;

TDateTime At(int hour, int minute, int second = 0)
{
    return EncodeDateTime(2026, 12, 31, hour, minute, second);
}

// A complete product issued 2026-09-28 00:30 UT.
TForecastResult Quiet()
{
    return ParseThreeDayForecast(ForecastFixture(QStringLiteral("2026-09-28-0030.txt")));
}
TDateTime InsideQuiet()
{
    return EncodeDateTime(2026, 9, 28, 13, 0);
}

} // namespace

class ForecastStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshness_data();
    void freshness();
    void completeDeliveries();
    void incompleteDelivery();
    void completeButNotCoveringThePresent();
    void downloadCountWraps();
};

void ForecastStateTest::freshness_data()
{
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("issued");
    QTest::addColumn<TForecastCheck>("check");

    // The limit is inclusive: an age of exactly 12 hours still counts as fresh, and one more
    // minute makes it stale.
    QTest::newRow("issued 12 h ago exactly") << At(12, 0) << At(0, 0) << TForecastCheck::UseStored;
    QTest::newRow("issued 12 h 1 min ago") << At(12, 1) << At(0, 0) << TForecastCheck::Download;
    // The minutes 00:30 and 12:30 are held back in full, up to second 59, but only if the stored
    // forecast is stale. The rows at 00:29 and 00:31 pin both edges.
    QTest::newRow("12:30 with a stale forecast") << At(12, 30) << At(0, 0) << TForecastCheck::Wait;
    QTest::newRow("12:30:59") << At(12, 30, 59) << At(0, 0) << TForecastCheck::Wait;
    QTest::newRow("13:30, an hour later") << At(13, 30) << At(0, 0) << TForecastCheck::Download;
    QTest::newRow("00:30 with a stale forecast") << At(0, 30) << At(0, 0) - 1 << TForecastCheck::Wait;
    QTest::newRow("00:29") << At(0, 29) << At(0, 0) - 1 << TForecastCheck::Download;
    QTest::newRow("00:31") << At(0, 31) << At(0, 0) - 1 << TForecastCheck::Download;
    // The age here is exactly 12 hours, so freshness must be decided before the waiting minute is
    // looked at.
    QTest::newRow("12:30 with a fresh forecast") << At(12, 30) << At(0, 30) << TForecastCheck::UseStored;
    QTest::newRow("the built-in issue time of 1966")
        << At(5, 0) << EncodeDateTime(1966, 12, 10) << TForecastCheck::Download;
}

void ForecastStateTest::freshness()
{
    QFETCH(double, now);
    QFETCH(double, issued);
    QFETCH(TForecastCheck, check);
    QCOMPARE(DecideForecastCheck(now, issued), check);
}

void ForecastStateTest::completeDeliveries()
{
    TForecastState state;
    const TForecastResult result = Quiet();
    for (int n = 1; n <= 3; ++n) {
        const TForecastDelivery delivery = ApplyForecastResult(result, InsideQuiet(), state);
        QVERIFY(delivery.Complete);
        QVERIFY(delivery.CoversPresent);
    }
    // The number in the status agrees with the run count, not with the download count, which
    // stands at 2 at this point; the two counters are not interchangeable.
    QCOMPARE(state.Status, QStringLiteral("Forecast data valid #3"));
    QCOMPARE(state.DownloadRunCount, 3);
    QCOMPARE(state.DownloadCount, 2);
    QVERIFY(state.Valid);
    QCOMPARE(state.IssueTime, result.fDatetime);
    QCOMPARE(state.Rationale, result.Rationale);
    QCOMPARE(state.Series.Kp, result.Kp3dx);
    QCOMPARE(state.Series.StartTime, result.Tidx);
    // 13:00 on the issue day falls into the slot from 12:00 to 15:00, which is entry 12 / 3 = 4.
    QCOMPARE(state.Selection.CurrentKpIndex, 4);
    QCOMPARE(state.Selection.CurrentKp, 1.67);
}

void ForecastStateTest::incompleteDelivery()
{
    TForecastState state;
    // Values unlike the defaults, so that a field that was reset can be told from one that was
    // left alone.
    state.Valid = true;
    state.DownloadCount = 7;
    state.Rationale = QStringLiteral("kept");
    const TKpForecast before = state.Series;
    const TForecastDelivery delivery = ApplyForecastResult(TForecastResult{}, InsideQuiet(), state);
    QVERIFY(!delivery.Complete);
    QVERIFY(!delivery.CoversPresent);
    QCOMPARE(state.Status, QStringLiteral("No valid forcast"));
    // A failed delivery withdraws validity and counts as a run, yet the old series and rationale
    // remain in place.
    QVERIFY(!state.Valid);
    QCOMPARE(state.DownloadRunCount, 1);
    QCOMPARE(state.DownloadCount, 7);
    QCOMPARE(state.Rationale, QStringLiteral("kept"));
    QCOMPARE(state.Series.StartTime, before.StartTime);
}

void ForecastStateTest::completeButNotCoveringThePresent()
{
    TForecastState state;
    state.Status = QStringLiteral("Forecast data valid #1");
    const TDateTime issuedBefore = state.IssueTime;
    // Entry 22 is slot 6 of the third day, so the time used below is 18:30 on 30 September. It
    // lies inside the series, but so near its end that the delivery does not count as covering the
    // present.
    const TForecastResult result = Quiet();
    // Entry 22 of the product: the series is installed and valid, nothing else moves.
    const TForecastDelivery delivery = ApplyForecastResult(result, result.Tidx[22] + 30 * Minute, state);
    QVERIFY(delivery.Complete);
    QVERIFY(!delivery.CoversPresent);
    QVERIFY(state.Valid);
    QCOMPARE(state.Series.Kp, result.Kp3dx);
    QCOMPARE(state.IssueTime, issuedBefore);
    QCOMPARE(state.Status, QStringLiteral("Forecast data valid #1"));
    QCOMPARE(state.DownloadCount, 0);
    // No entry is selected, so code that uses the index has to check for -1 first.
    QCOMPARE(state.Selection.CurrentKpIndex, -1);
}

void ForecastStateTest::downloadCountWraps()
{
    TForecastState state;
    // The maximum is itself a permitted value: the first delivery reaches it and only the second
    // goes back to 0.
    state.DownloadCount = MaxDownloadCount - 1;
    ApplyForecastResult(Quiet(), InsideQuiet(), state);
    QCOMPARE(state.DownloadCount, MaxDownloadCount);
    ApplyForecastResult(Quiet(), InsideQuiet(), state);
    QCOMPARE(state.DownloadCount, 0);
}

QTEST_GUILESS_MAIN(ForecastStateTest)
#include "tst_ForecastState.moc"
