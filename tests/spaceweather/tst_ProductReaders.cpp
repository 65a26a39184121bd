// The four live products read from the real OVATION product and from products written in each
// layout: complete ones, nulls, and the shapes that must be refused as a whole.
#include "spaceweather/ObservedKp.h"
#include "spaceweather/OvationNowcast.h"
#include "spaceweather/SolarWind.h"
#include "support/SpaceWeatherFixtures.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// An error page as a web server might send it in place of a product. The nowcast, solar-wind and
// Kp readers must each refuse it.
const QByteArray HtmlPage = "<!DOCTYPE html><html><body><h1>Service Unavailable</h1></body></html>";

// A value that depends on both coordinates and stays within 0 to 100, so a misplaced point tends
// to show. For longitude 30 and latitude -45 it is (30 + 45) % 101 = 75.
QByteArray Percent(int lon, int lat)
{
    return QByteArray::number((lon + qAbs(lat)) % 101);
}

} // namespace

// Each reader turns bytes into a result with a Source, whose Complete and Status say whether the
// product was accepted and why not. The tests pair accepted products with tables of refused ones,
// where a single bad entry must refuse the whole product and the status must name the reason.
class ProductReadersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pins known values of a real product, so a change in how the grid is indexed or rounded shows
    // up here.
    void realNowcast()
    {
        const TOvationNowcast nowcast = ReadOvationNowcast(ReadFixtureBytes(RealOvationPath));
        QVERIFY2(nowcast.Source.Complete, qPrintable(nowcast.Source.Status));
        QCOMPARE(FormatIsoUtc(nowcast.Observed), QString("2025-01-12T21:42:00Z"));
        QCOMPARE(FormatIsoUtc(nowcast.Forecast), QString("2025-01-12T22:51:00Z"));
        QCOMPARE(nowcast.Source.Time, nowcast.Observed);
        // 360 longitudes times 181 latitudes, from -90 to 90 with both poles included.
        QCOMPARE(int(nowcast.Probability.size()), 65160);
        // The flag picks the hemisphere: true is the north, false the south.
        QCOMPARE(NowcastMaxProbability(nowcast, true), 24.0);
        QCOMPARE(NowcastMaxProbability(nowcast, false), 18.0);
        // The lookup takes latitude first and longitude second, the reverse of the order in the
        // product's rows.
        QCOMPARE(NowcastProbabilityAt(nowcast, 70, 19), 23.0);
        QCOMPARE(NowcastProbabilityAt(nowcast, 69.6, 18.7), 23.0); // nearest grid point
        // The grid has 360 entries at each pole, one per longitude, so even there the longitude is
        // part of the lookup.
        QCOMPARE(NowcastProbabilityAt(nowcast, -90, 0), 4.0);
        QCOMPARE(NowcastProbabilityAt(nowcast, 65, -1), 16.0);      // modulo 360: 359 °E
        QCOMPARE(NowcastProbabilityAt(nowcast, 65, 359.6), 16.0);   // rounds to 360 = 0 °E
        // -740 plus three full turns is 340, so this is 340 °E. Longitudes several turns away have
        // to be wrapped too, not just those one turn off.
        QCOMPARE(NowcastProbabilityAt(nowcast, 64, -20 - 720), 14.0);
        // From 21:42 to 22:12. The age comes from times held as fractions of a day, so it is
        // rounded before it is compared.
        QCOMPARE(qRound(AgeMinutes(nowcast.Source.Time, EncodeDateTime(2025, 1, 12, 22, 12))), 30);
    }

    void writtenNowcastInAnyOrder()
    {
        // Longitudes last instead of first: the grid is placed by coordinates, not by position.
        QByteArray json = R"({"Observation Time":"2026-06-12T22:40:00Z","Forecast Time":"2026-06-12T23:25:00Z","coordinates":[)";
        // Latitude runs downwards in the outer loop, so neither the order nor the direction
        // matches the usual product.
        for (int lat = 90; lat >= -90; --lat)
            for (int lon = 0; lon < 360; ++lon)
                json += '[' + QByteArray::number(lon) + ',' + QByteArray::number(lat) + ',' + Percent(lon, lat) + "],";
        // Drops the comma after the last point, which JSON does not allow.
        json.chop(1);
        json += "]}";
        // This text has no "Data Format" entry and must still be accepted. Only a format that is
        // given and differs is refused.
        const TOvationNowcast nowcast = ReadOvationNowcast(json);
        QVERIFY2(nowcast.Source.Complete, qPrintable(nowcast.Source.Status));
        // (30 + 45) % 101 = 75. Had the reader gone by position, another point's value would stand
        // here.
        QCOMPARE(NowcastProbabilityAt(nowcast, -45, 30), 75.0);
        QCOMPARE(NowcastProbabilityAt(nowcast, 90, 10), 100.0);
        QCOMPARE(NowcastMaxProbability(nowcast, false), 100.0);
    }

    // Most rows start from a complete product and spoil one thing, so the expected reason can come
    // only from that change.
    void refusedNowcasts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        const QByteArray good = OvationProductText(Percent);
        QTest::newRow("HTML error page") << HtmlPage << "not a JSON document";
        QTest::newRow("truncated body") << good.left(good.size() / 2) << "not a JSON document";
        QTest::newRow("empty body") << QByteArray() << "not a JSON document";
        QTest::newRow("an array") << QByteArray("[1,2,3]") << "not a JSON object";
        // An empty value makes OvationProductText leave the point out, so 65160 - 1 = 65159 points
        // remain.
        QTest::newRow("a point missing")
            << OvationProductText([](int lon, int lat) { return lon == 200 && lat == 10 ? QByteArray() : Percent(lon, lat); })
            << "65159 grid points";
        // A null is not taken as 0 percent. Unlike the solar wind, the nowcast has no room for
        // gaps.
        QTest::newRow("null probability")
            << OvationProductText([](int lon, int lat) { return lon == 7 && lat == 66 ? QByteArray("null") : Percent(lon, lat); })
            << "is not [longitude, latitude, percent]";
        QTest::newRow("probability as text")
            << OvationProductText([](int lon, int lat) { return lon == 7 && lat == 66 ? QByteArray("\"12\"") : Percent(lon, lat); })
            << "is not [longitude, latitude, percent]";
        // 101 is the first whole number above the range of a percentage.
        QTest::newRow("probability 101")
            << OvationProductText([](int lon, int lat) { return lon == 7 && lat == 66 ? QByteArray("101") : Percent(lon, lat); })
            << "is not [longitude, latitude, percent]";
        QByteArray twice = good;
        // Point (359, 90) becomes a second (359, 89). The count is still 65160, so only a check
        // for repeated points can find it.
        twice.replace("[359, 90, ", "[359, 89, ");
        QTest::newRow("a point twice") << twice << "given twice";
        QByteArray fractional = good;
        // The opening bracket in the pattern keeps it from matching longitudes such as 112 or 212.
        fractional.replace("[12, 40, ", "[12.5, 40, ");
        QTest::newRow("fractional longitude") << fractional << "is not [longitude, latitude, percent]";
        QByteArray noTime = good;
        // Renames the key but leaves its value, so the time is missing under the name the reader
        // looks for.
        noTime.replace("\"Forecast Time\"", "\"Forecast\"");
        QTest::newRow("no forecast time") << noTime << "no observation or forecast time";
        QByteArray zoneless = good;
        zoneless.replace("2026-06-12T22:40:00Z", "yesterday");
        QTest::newRow("observation time not a time") << zoneless << "no observation or forecast time";
        QByteArray format = good;
        // The numbers stay as they were. The stated order alone must refuse the product, since
        // reading it the usual way would swap latitude and longitude.
        format.replace("[Longitude, Latitude, Aurora]", "[Latitude, Longitude, Aurora]");
        QTest::newRow("another data format") << format << "unknown data format";
    }

    void refusedNowcasts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        const TOvationNowcast nowcast = ReadOvationNowcast(json);
        QVERIFY(!nowcast.Source.Complete);
        // The fixed beginning names the product and the rest gives the cause, so both parts are
        // checked.
        QVERIFY2(nowcast.Source.Status.startsWith("aurora nowcast refused: ") && nowcast.Source.Status.contains(reason),
                 qPrintable(nowcast.Source.Status));
        // Nothing of a refused product is kept, and a lookup in the empty grid gives 0 instead of
        // reading outside it.
        QVERIFY(nowcast.Probability.empty());
        QCOMPARE(NowcastProbabilityAt(nowcast, 70, 19), 0.0);
    }

    // Follows gaps through both readers into CurrentSolarWind, which combines the newest complete
    // row of each product.
    void solarWindWithNulls()
    {
        // Bz south since 22:02 with a gap at 22:04; the newest rows lack values.
        const TSolarWindMag mag = ReadSolarWindMag(Table(
            MagHeader, {MagRow(0, "\"1.5\"", "\"4.0\""), MagRow(1, "\"0.2\"", "\"4.1\""), MagRow(2, "\"-2.0\"", "\"5.0\""),
                        MagRow(3, "\"-4.5\"", "\"6.2\""), MagRow(4, "null", "null"), MagRow(5, "-8.25", "9.5"),
                        MagRow(6, "\"-9.0\"", "null"), MagRow(7, "null", "null")}));
        QVERIFY2(mag.Source.Complete, qPrintable(mag.Source.Status));
        // Rows with nulls stay in the list as samples with empty values, so all eight are here.
        // Row 5 has bare numbers where the others have quoted ones, and both forms are read.
        QCOMPARE(mag.Samples.size(), std::size_t(8));
        // The product's time is that of its newest row with both Bz and Bt. 22:06 lacks Bt and
        // 22:07 lacks both, which leaves 22:05.
        QCOMPARE(mag.Source.Time, EncodeDateTime(2026, 6, 12, 22, 5));
        QVERIFY(!mag.Samples[4].Bz && !mag.Samples[6].Bt);

        const TSolarWindPlasma plasma = ReadSolarWindPlasma(
            Table(PlasmaHeader, {PlasmaRow(3, "\"5.10\"", "\"612.3\""), PlasmaRow(4, "\"6.20\"", "\"640.0\""),
                                 PlasmaRow(6, "null", "\"650.1\"")}));
        QVERIFY2(plasma.Source.Complete, qPrintable(plasma.Source.Status));
        // The row at 22:06 has a speed but no density, so it does not count as complete.
        QCOMPARE(plasma.Source.Time, EncodeDateTime(2026, 6, 12, 22, 4));

        const std::optional<TSolarWindNow> now = CurrentSolarWind(mag, plasma);
        QVERIFY(now);
        // Of the two products' times, 22:05 and 22:04, the older is given, so the combined values
        // never look newer than their oldest part.
        QCOMPARE(now->Time, EncodeDateTime(2026, 6, 12, 22, 4));
        // The value of the 22:05 row. The -9.0 at 22:06 is not used because that row has no Bt.
        QCOMPARE(now->Bz, -8.25);
        QCOMPARE(now->Bt, 9.5);
        QCOMPARE(now->Speed, 640.0);
        QCOMPARE(now->Density, 6.2);
        // Counted from 22:02 to 22:05, the time of the Bz shown. The null at 22:04 does not break
        // the run, and the 0.2 at 22:01 ends it.
        QCOMPARE(qRound(now->BzSouthMinutes), 3);

        // Northward now: no southward run.
        const TSolarWindMag north = ReadSolarWindMag(Table(MagHeader, {MagRow(0, "\"-5\"", "\"6\""), MagRow(1, "\"0.0\"", "\"6\"")}));
        // A Bz of exactly 0.0 is not southward, so the -5 a minute earlier no longer counts.
        QCOMPARE(CurrentSolarWind(north, plasma)->BzSouthMinutes, 0.0);
        // Columns found by name, in any order.
        const TSolarWindPlasma reordered = ReadSolarWindPlasma(
            R"([["speed","time_tag","density"],["700.5","2026-06-12 23:10:00.000","1.5"]])");
        // This table has no temperature column either, so the reader does not require one.
        QVERIFY(reordered.Source.Complete);
        QCOMPARE(*reordered.Samples[0].Speed, 700.5);
        QCOMPARE(reordered.Source.Time, EncodeDateTime(2026, 6, 12, 23, 10));
    }

    // The flag "mag" picks the reader, so the magnetic and the plasma product share one table.
    void refusedSolarWind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("mag");
        QTest::addColumn<QString>("reason");
        const QByteArray good = Table(MagHeader, {MagRow(0, "\"1\"", "\"2\""), MagRow(1, "\"-1\"", "\"2\"")});
        QTest::newRow("HTML error page") << HtmlPage << true << "not a JSON document";
        // Cutting 20 characters removes the closing brackets, so the text no longer parses and no
        // earlier row is rescued from it.
        QTest::newRow("truncated body") << good.left(good.size() - 20) << true << "not a JSON document";
        QTest::newRow("no header") << QByteArray(R"([{"time_tag":"2026-06-12 22:00:00.000"}])") << true << "header row";
        QTest::newRow("plasma header for mag") << Table(PlasmaHeader, {PlasmaRow(0, "\"1\"", "\"400\"")}) << true
                                               << "no \"bz_gsm\" column";
        QTest::newRow("mag header for plasma") << good << false << "no \"density\" column";
        // Rows are counted from 1 after the header, so the second data row is "row 2".
        QTest::newRow("short row") << Table(MagHeader, {MagRow(0, "\"1\"", "\"2\""), R"(["2026-06-12 22:01:00.000","1"])"})
                                   << true << "row 2 does not match";
        // Only null marks a gap. Any other text that is not a number refuses the product.
        QTest::newRow("text for a number") << Table(MagHeader, {MagRow(0, "\"n/a\"", "\"2\"")}) << true << "row 1 holds";
        QTest::newRow("bad time tag") << Table(PlasmaHeader, {R"(["22:00","1","400","1e5"])"}) << false << "row 1 holds";
        // The second row does have a Bz, but without its Bt it is not complete, so no row can give
        // the product a time.
        QTest::newRow("only nulls") << Table(MagHeader, {MagRow(0, "null", "null"), MagRow(1, "\"2\"", "null")}) << true
                                    << "no row with all values";
        QTest::newRow("header only") << Table(PlasmaHeader, {}) << false << "no row with all values";
    }

    void refusedSolarWind()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, mag);
        QFETCH(QString, reason);
        // Both readers return a Source of the same type, so the checks below need not know which
        // one ran.
        const TSourceStatus source = mag ? ReadSolarWindMag(json).Source : ReadSolarWindPlasma(json).Source;
        QVERIFY(!source.Complete);
        QVERIFY2(source.Status.contains(" refused: ") && source.Status.contains(reason), qPrintable(source.Status));
        if (mag)
            QVERIFY(ReadSolarWindMag(json).Samples.empty());
    }

    // The same four readings in both layouts, one of them null. Only the notation differs, so the
    // test can expect the same values from each.
    void observedKpInBothLayouts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("layout");
        QTest::newRow("rows of strings")
            << QByteArray(R"([["time_tag","Kp","a_running","station_count"],)"
                          R"(["2026-05-08 21:00:00.000","1.67","6","8"],["2026-05-09 00:00:00.000","2.33","9","8"],)"
                          R"(["2026-05-09 03:00:00.000",null,"9","0"],["2026-05-09 06:00:00.000","5.00","48","7"]])")
            << int(TKpLayout::Rows);
        QTest::newRow("objects with numbers")
            << QByteArray(R"([{"time_tag":"2026-05-08T21:00:00","Kp":1.67,"a_running":6,"station_count":8},)"
                          R"({"time_tag":"2026-05-09T00:00:00","Kp":2.33,"a_running":9,"station_count":8},)"
                          R"({"time_tag":"2026-05-09T03:00:00","Kp":null,"a_running":9,"station_count":0},)"
                          R"({"time_tag":"2026-05-09T06:00:00","Kp":5,"a_running":48,"station_count":7}])")
            << int(TKpLayout::Objects);
    }

    void observedKpInBothLayouts()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, layout);
        const TObservedKp kp = ReadObservedKp(json);
        QVERIFY2(kp.Source.Complete, qPrintable(kp.Source.Status));
        // The layout is compared as an int, which saves registering the enum for the data table.
        QCOMPARE(int(kp.Layout), layout);
        QCOMPARE(kp.Values.size(), std::size_t(3)); // the null row is left out
        QCOMPARE(kp.Values[0].Time, EncodeDateTime(2026, 5, 8, 21));
        QCOMPARE(kp.Values[1].Kp, 2.33);
        QCOMPARE(kp.Values[2].Kp, 5.0);
        // The time of the last value. The null at 03:00 leaves no gap in the list, so 06:00 is the
        // third entry.
        QCOMPARE(kp.Source.Time, EncodeDateTime(2026, 5, 9, 6));
    }

    void refusedObservedKp_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        const QByteArray header = R"(["time_tag","Kp","a_running","station_count"])";
        QTest::newRow("HTML error page") << HtmlPage << "not a JSON document";
        QTest::newRow("truncated rows") << QByteArray(R"([["time_tag","Kp"],["2026-05-09 00:00:00.000","2)") << "not a JSON document";
        QTest::newRow("empty array") << QByteArray("[]") << "not a table";
        QTest::newRow("an object") << QByteArray(R"({"Kp":3})") << "not a table";
        // Kp runs from 0 to 9, so a number that parses may still be refused for its size.
        QTest::newRow("Kp 99.99") << Table(header, {R"(["2026-05-09 00:00:00.000","99.99","9","8"])"}) << "row 1";
        // Objects are reported as "entry" and table rows as "row", both counted from 1, so the
        // status also tells which layout was being read.
        QTest::newRow("Kp -1") << QByteArray(R"([{"time_tag":"2026-05-09T00:00:00","Kp":-1}])") << "entry 1";
        // A missing key is an error, while a null under the right key is a gap.
        QTest::newRow("Kp missing") << QByteArray(R"([{"time_tag":"2026-05-09T00:00:00","kp_index":2}])") << "entry 1";
        // The key is matched by case: "kp" is not "Kp".
        QTest::newRow("minute product") << QByteArray(R"([{"time_tag":"2026-05-09T00:00:00","kp":"2+"}])") << "entry 1";
        QTest::newRow("no Kp column") << QByteArray(R"([["time_tag","a_running"],["2026-05-09 00:00:00.000","9"]])")
                                      << "no \"Kp\" column";
        // The first element settles the layout. After a header row, an object is refused as data
        // row 1.
        QTest::newRow("mixed layouts") << QByteArray(R"([["time_tag","Kp"],{"time_tag":"2026-05-09T00:00:00","Kp":2}])") << "row 1";
        // Each row is valid, but a product without a single value has no time to report, so it is
        // refused.
        QTest::newRow("only nulls") << Table(header, {R"(["2026-05-09 00:00:00.000",null,"9","8"])"}) << "no Kp value";
    }

    void refusedObservedKp()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        const TObservedKp kp = ReadObservedKp(json);
        QVERIFY(!kp.Source.Complete);
        QVERIFY2(kp.Source.Status.startsWith("observed Kp refused: ") && kp.Source.Status.contains(reason),
                 qPrintable(kp.Source.Status));
        QVERIFY(kp.Values.empty());
    }

    // Covers the step before the readers, where ReadProduct opens the file and checks its size.
    void filesOverTheCapAreRefused()
    {
        QTemporaryDir folder;
        QFile big(folder.filePath("big.json"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte above the cap, the smallest size that must be refused. Comparing the count that
        // was written makes sure the file really is that long.
        QVERIFY(big.write(QByteArray(ObservedKpProduct.MaxBytes + 1, ' ')) == ObservedKpProduct.MaxBytes + 1);
        big.close();
        const TObservedKp kp = ReadProduct(big.fileName(), ObservedKpProduct, &ReadObservedKp);
        QVERIFY(!kp.Source.Complete);
        QVERIFY2(kp.Source.Status.contains("larger than 1 MiB"), qPrintable(kp.Source.Status));
        // A missing file gives an ordinary incomplete result with its own status, so callers need
        // no separate check that it exists.
        const TOvationNowcast missing = ReadProduct(folder.filePath("none.json"), OvationProduct, &ReadOvationNowcast);
        QVERIFY2(missing.Source.Status.startsWith("cannot read "), qPrintable(missing.Source.Status));
    }

    void productTimes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("utc"); // empty: refused
        QTest::newRow("solar wind tag") << "2026-06-12 22:48:00.000" << "2026-06-12T22:48:00Z";
        // A time without a zone is taken as UTC, not as local time.
        QTest::newRow("without zone") << "2026-05-09T00:00:00" << "2026-05-09T00:00:00Z";
        QTest::newRow("with Z") << "2025-01-12T21:42:00Z" << "2025-01-12T21:42:00Z";
        QTest::newRow("date only") << "2026-05-09" << "";
        // ISO 8601 has allowed 24:00 for the end of a day. Here it is refused, not moved to the
        // next date.
        QTest::newRow("hour 24") << "2026-05-09 24:00:00" << "";
        // Not converted: +02:00 would mean 22:00 UTC on the day before, but an offset is refused
        // as a whole.
        QTest::newRow("another zone") << "2026-05-09T00:00:00+02:00" << "";
    }

    void productTimes()
    {
        QFETCH(QString, tag);
        QFETCH(QString, utc);
        const std::optional<TDateTime> time = ParseProductTime(tag);
        // A refused tag gives a null QString, which compares equal to the empty text in the table.
        QCOMPARE(time ? FormatIsoUtc(*time) : QString(), utc);
    }
};

QTEST_GUILESS_MAIN(ProductReadersTest)
#include "tst_ProductReaders.moc"
