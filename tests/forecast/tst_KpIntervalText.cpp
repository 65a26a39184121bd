// The FCST chart's readout of the selected three hours, in UT and in a site's local time.
#include "forecast/KpChart.h"
#include <QTest>

class KpIntervalTextTest : public QObject {
    Q_OBJECT
private slots:
    void hoursOfTheInterval_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("zone"); // empty: UT only
        QTest::addColumn<QString>("text");
        QTest::newRow("UT") << "2024-05-14T21:00:00Z" << "" << "21-00UT";
        QTest::newRow("Oslo summer") << "2024-05-14T00:00:00Z" << "Europe/Oslo" << "02-05 CEST (00-03UT)";
        // At 01 UT the clocks jump from 02 to 03, so three hours of UT read as 01 to 05. The
        // zone's abbreviation is the one at the end of the interval.
        QTest::newRow("spring forward inside") << "2024-03-31T00:00:00Z" << "Europe/Oslo" << "01-05 CEST (00-03UT)";
        // Here the clocks go back at 01 UT: 00 UT is 02 CEST and 03 UT is 04 CET, so the local
        // hours span two.
        QTest::newRow("fall back inside") << "2024-10-27T00:00:00Z" << "Europe/Oslo" << "02-04 CET (00-03UT)";
        QTest::newRow("Hobart, next local day") << "2024-12-21T15:00:00Z" << "Australia/Hobart" << "02-05 AEDT (15-18UT)";
        // The local times are 08:30 and 11:30; the text drops the minutes.
        QTest::newRow("half-hour zone") << "2024-05-14T03:00:00Z" << "Asia/Kolkata" << "08-11 IST (03-06UT)";
    }
    void hoursOfTheInterval()
    {
        QFETCH(QString, start);
        QFETCH(QString, zone);
        std::optional<QTimeZone> tz;
        if (!zone.isEmpty())
            tz = QTimeZone(zone.toLatin1());
        // QTEST compares the result with the current row's "text" column, so that column needs no
        // QFETCH.
        QTEST(KpIntervalText(*ParseIsoUtc(start), tz), "text");
    }

    void utFirst()
    {
        QCOMPARE(KpIntervalText(*ParseIsoUtc("2024-05-14T00:00:00Z"), QTimeZone("Europe/Oslo"), true),
                 QString("00-03UT (02-05 CEST)"));
        QCOMPARE(KpIntervalText(*ParseIsoUtc("2024-05-14T21:00:00Z"), std::nullopt, true), QString("21-00UT"));
    }
};

QTEST_GUILESS_MAIN(KpIntervalTextTest)
#include "tst_KpIntervalText.moc"
