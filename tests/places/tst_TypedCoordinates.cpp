// Coordinates as users type or paste them, and the messages for what cannot be read.
#include "places/TypedCoordinates.h"
#include <QTest>

// Each test runs once per row of the table that its _data function fills, so another spelling
// needs only another row. The text goes to ParseTypedCoordinates, and the result must hold either
// the two angles or an error with the expected words.
class TypedCoordinatesTest : public QObject {
    Q_OBJECT
private slots:
    // Expected values are signed decimal degrees, south and west negative, with latitude first
    // whatever the order in the text.
    void readsCommonForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("decimal, comma") << "69.65, 18.96" << 69.65 << 18.96;
        QTest::newRow("decimal, no space") << "69.65,18.96" << 69.65 << 18.96;
        QTest::newRow("decimal, space, south") << "-42.88 147.33" << -42.88 << 147.33;
        QTest::newRow("negative longitude") << "64.84 -147.72" << 64.84 << -147.72;
        // The sign in this text is U+2212, not the ASCII hyphen, and must count as a minus all the
        // same.
        QTest::newRow("typographic minus") << "−42.88, 147.33" << -42.88 << 147.33;
        QTest::newRow("dms suffix letters") << "69°39'N 18°57'E" << 69.65 << 18.95;
        // 52/60 + 48/3600 = 0.88 and 19/60 + 48/3600 = 0.33; the S then makes the latitude
        // negative.
        QTest::newRow("dms seconds") << "42°52'48\"S 147°19'48\"E" << -42.88 << 147.33;
        QTest::newRow("prime marks") << "55°57′12″N, 3°11′24″W" << 55.9533333 << -3.19;
        QTest::newRow("double apostrophe seconds") << "55°57'12''N 3°11'24''W" << 55.9533333 << -3.19;
        // The last part given may have decimals: 39.5/60 = 0.6583333.
        QTest::newRow("prefix letters, decimal minutes") << "N 69° 39.5' E 18° 57'" << 69.6583333 << 18.95;
        // With letters present, E and N decide which angle is which, not their order.
        QTest::newRow("longitude first by letters") << "18.96E 69.65N" << 69.65 << 18.96;
        QTest::newRow("lower-case letters") << "64.84n 147.72w" << 64.84 << -147.72;
        QTest::newRow("spaced dms, letters") << "42 52 48 S 147 19 48 E" << -42.88 << 147.33;
        // Four bare numbers are shared out two and two: 69 + 39/60 and 18 + 57/60.
        QTest::newRow("degrees and minutes, no marks") << "69 39 18 57" << 69.65 << 18.95;
        // The minus covers the whole angle: -(42 + 52.8/60) = -42.88, not -42 + 0.88 = -41.12.
        QTest::newRow("degree marks, signs") << "-42°52.8' 147°19.8'" << -42.88 << 147.33;
        QTest::newRow("semicolon") << "78.22; 15.65" << 78.22 << 15.65;
        // The pole and the 180° meridian still belong to the range.
        QTest::newRow("limits") << "-90, 180" << -90.0 << 180.0;
        QTest::newRow("letter beside comma") << "69.65 N, 18.96 E" << 69.65 << 18.96;
    }
    void readsCommonForms()
    {
        QFETCH(QString, text);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const TTypedCoordinates parsed = ParseTypedCoordinates(text);
        QVERIFY2(parsed.Ok, qPrintable(parsed.Error));
        // The tolerance absorbs binary rounding and expected values cut to seven decimals, such as
        // 55.9533333.
        QVERIFY(std::fabs(parsed.Latitude - latitude) < 1e-6);
        QVERIFY(std::fabs(parsed.Longitude - longitude) < 1e-6);
    }

    void refusesWithAMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // a part of the message
        // Blanks alone count as nothing typed.
        QTest::newRow("empty") << "   " << "Type a latitude and a longitude";
        QTest::newRow("one number") << "69.65" << "Type a latitude and a longitude";
        QTest::newRow("three numbers") << "69.65 18.96 12" << "Type a latitude and a longitude";
        QTest::newRow("latitude too big") << "91, 18" << "Latitude 91° is out of range";
        // The message gives the angle after the letter has set its sign, hence -90.5 for 90.5 S.
        QTest::newRow("south beyond pole") << "90.5 S 10 E" << "Latitude -90.5° is out of range";
        QTest::newRow("longitude too big") << "45, 181" << "Longitude 181° is out of range";
        // 60 itself is refused; minutes and seconds must stay under it.
        QTest::newRow("minutes 60") << "69°60'N 18°57'E" << "below 60";
        QTest::newRow("seconds 75") << "69°39'75\"N 18°57'E" << "below 60";
        QTest::newRow("two latitudes") << "69N 18N" << "one latitude (N or S) and one longitude";
        QTest::newRow("two letters in one") << "N 69 S, 18 E" << "two hemisphere letters";
        QTest::newRow("minus and letter") << "-42.88 S 147.33 E" << "minus sign or a hemisphere letter";
        QTest::newRow("letters") << "Tromsø" << "does not belong in coordinates";
        QTest::newRow("junk sign") << "69.65 # 18.96" << "“#” does not belong";
        QTest::newRow("two decimal points") << "69.6.5, 18" << "is not a number";
        QTest::newRow("two commas") << "69, 65, 18" << "one comma";
        QTest::newRow("decimal degrees with minutes") << "69.5°30' 18°" << "Only the last";
        QTest::newRow("minutes before degrees") << "30'69° 18 5" << "in that order";
        QTest::newRow("latitude only") << "69°39'N" << "Type both";
    }
    void refusesWithAMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const TTypedCoordinates parsed = ParseTypedCoordinates(text);
        QVERIFY(!parsed.Ok);
        QVERIFY2(parsed.Error.contains(message), qPrintable(parsed.Error));
    }
};

QTEST_GUILESS_MAIN(TypedCoordinatesTest)
#include "tst_TypedCoordinates.moc"
