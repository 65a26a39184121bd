// velkaro-cli as scripts see it: one compact JSON document with the members in the documented
// order and exit 0, or one line on stderr and exit 2 (bad arguments) or 1 (failed operation).
// Every document keeps the shared value forms: UTC times with Z and whole seconds (local ones with
// an offset), null for what is absent, booleans for flags, colours "#RRGGBB", trimmed texts.
#include "forecast/ForecastDownload.h"
#include "support/StoredForecast.h"
#include "core/ForecastFile.h"
#include "support/TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// The source directory is joined in at compile time, so the test finds its data from any working
// directory. TonightStorm copies this value during static initialisation, which runs from top to
// bottom within one source file, so this definition must stay above it.
const QString ForecastFile = VELKARO_SOURCE_DIR "/tests/forecast/data/2024-05-14-1230.txt";

// What one finished run left behind. Text that is not a JSON object makes json() return an empty
// object, whose value() gives Undefined, not Null. That is why the tests can use isNull() to prove
// that a member is present and null: a dropped member fails the same check.
struct TRun {
    int exitCode = -1;
    QByteArray out, err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Runs the program while this thread's event loop keeps serving (the local forecast server).
TRun Run(const QStringList &args)
{
    // The spy is connected before the start, so even a program that ends at once cannot finish
    // unseen.
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(VELKARO_CLI, args);
    // QSignalSpy::wait runs an event loop, whereas QProcess::waitForFinished would block this
    // thread and leave a TestHttpServer living in it unable to answer the very request the program
    // waits for. After a minute without an end the program is killed.
    if (!finished.wait(60000))
        process.kill();
    // Both channels are read after the wait, so a finished run is judged by its complete output
    // and not by a first chunk.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The member names of every object at the given nesting depth (1: the document's own), in the
// order they stand in the text.
QStringList KeysAtDepth(const QByteArray &json, int wanted)
{
    // The raw text is scanned because QJsonObject keeps its members sorted by name and so loses
    // the order that the tests compare. Names come back as written, with escapes left in, and
    // duplicates are kept. The text must be complete JSON, since the search for a closing quote
    // relies on finding one.
    QStringList keys;
    // Arrays count as levels too. In {"samples":[{"utc":...}]} the document is level 1, the array
    // level 2 and the sample object level 3, so "utc" is found at depth 3.
    int depth = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            // The whole string is passed over here, so braces, brackets and colons inside a text
            // never change the depth. A backslash skips the character after it, which keeps an
            // escaped quote, as in the dms document, from ending the string early.
            const qsizetype start = i + 1;
            for (++i; json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            // At this point i stands on the closing quote. In compact JSON a name has its colon
            // directly behind it, while a text value is followed by a comma or a closing bracket;
            // a blank before the colon would hide the name.
            if (depth == wanted && i + 1 < json.size() && json[i + 1] == ':')
                keys << QString::fromUtf8(json.mid(start, i - start));
        }
    }
    return keys;
}

// The names expected from an array of equal objects: four names repeated twice make the eight that
// KeysAtDepth collects from two intervals. Comparing the full list checks the number of objects
// along with their order.
QStringList Repeated(const QStringList &keys, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all << keys;
    return all;
}

// Shared by parse and fetch; the fetch document has the same members with "status" added at the
// end.
const QStringList ForecastKeys{"issued", "kp", "starts", "rationale"};

// Anchored at both ends and without room for a fraction, so "2024-05-14T12:30:00.000Z" does not
// match.
const QRegularExpression UtcTime("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
// The offset needs a sign and a colon, as in "2024-05-14T23:42:00+02:00". A time with Z does not
// match here, so a value fits one of the two forms at most.
const QRegularExpression LocalTime("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$");

// The first value in the document that breaks a shared value form, with its path; empty when none.
QString FormBreak(const QJsonValue &value, const QString &path)
{
    // Walks the value depth first and builds the path on the way down, for example
    // "tonight.intervals[0].start". Numbers, booleans and null fall through to the empty result,
    // because the forms checked here concern texts. Object members are visited in QJsonObject's
    // sorted order, so the first break reported need not be the first in the text.
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            if (const QString found = FormBreak(array[i], QString("%1[%2]").arg(path).arg(i)); !found.isEmpty())
                return found;
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (const QString found = FormBreak(it.value(), path + "." + it.key()); !found.isEmpty())
                return found;
    } else if (value.isString()) {
        const QString text = value.toString();
        // The expression has two alternatives: a text that begins with a date and T, or one that
        // ends in a clock time. The second catches bare display times such as "21:42" or "21:42
        // UT", which then break the rule because neither full form matches them.
        const bool looksLikeTime = QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT|\\d\\d:\\d\\d( UT)?$").match(text).hasMatch();
        const bool timeBreaks = looksLikeTime && !UtcTime.match(text).hasMatch() && !LocalTime.match(text).hasMatch();
        // Exactly six upper-case digits are accepted, so "#ff8800" and an eight-digit colour with
        // its alpha both count as breaks.
        const bool colourBreaks = text.startsWith('#') && !QRegularExpression("^#[0-9A-F]{6}$").match(text).hasMatch();
        // Texts that would stand for a missing value on a screen. In a document such a value has
        // to be null, so an empty text, a dash or a "No rise" sentence is reported.
        const bool placeholder = text.isEmpty() || text == "-" || text.startsWith("No rise") || text.startsWith("No set");
        if (timeBreaks || colourBreaks || placeholder || text != text.trimmed())
            return path + ": \"" + text + "\"";
    }
    return {};
}

// The order matters, because tests cut this list by position. The first 7 entries are the command
// with place and time, the first 9 add the forecast file, and the last two are the zone. A new
// option put in between would shift those cuts.
const QStringList TonightStorm{"tonight", "--lat", "55.95", "--lon", "-3.19", "--utc", "2024-05-14T18:00:00Z",
                               "--forecast", ForecastFile, "--zone", "Europe/London"};
// Read directly by the nowcast tests and served as an answer by the fetch test.
const QString NowcastFile = VELKARO_SOURCE_DIR "/tests/spaceweather/data/ovation_aurora_2025-01-12T2142Z.json";
const QStringList NowcastKeys{"observed", "forecast", "points", "max_north", "max_south", "at"};
const QStringList SolarWindKeys{"time", "bz", "bt", "speed", "density", "bz_south_minutes", "age_minutes"};
// Four minutes chosen for the solar wind figures: Bz is 3.1 at 22:00, turns negative at 22:01, is
// -8.0 at 22:41 and is null at 22:42. The null row must be passed over, which leaves 22:41 as the
// last usable one and 40 minutes of southward field since 22:01.
const QByteArray MagProduct = R"([["time_tag","bx_gsm","by_gsm","bz_gsm","lon_gsm","lat_gsm","bt"],)"
                              R"(["2026-06-12 22:00:00.000","1","2","3.1","4","5","6.0"],)"
                              R"(["2026-06-12 22:01:00.000","1","2","-2.5","4","5","6.5"],)"
                              R"(["2026-06-12 22:41:00.000","1","2","-8.0","4","5","9.5"],)"
                              R"(["2026-06-12 22:42:00.000",null,null,null,null,null,null]])";
// One row, a minute older than the last usable magnetic row. The document's time is expected to be
// this 22:40, not 22:41.
const QByteArray PlasmaProduct = R"([["time_tag","density","speed","temperature"],)"
                                 R"(["2026-06-12 22:40:00.000","4.5","615.2","120000"]])";
// The same kind of product in two layouts: rows of texts under a header row, and below it objects
// with numeric values and a T in the time. Both have to come out in the same value form.
const QByteArray KpRows = R"([["time_tag","Kp","a_running","station_count"],)"
                          R"(["2026-05-09 00:00:00.000","2.33","9","8"],["2026-05-09 03:00:00.000","4.00","27","8"]])";
const QByteArray KpObjects = R"([{"time_tag":"2026-05-09T00:00:00","Kp":2.33,"a_running":9,"station_count":8}])";

// Gives the full path, or an empty text when the file could not be opened or completely written.
// The QFile is local, so it is flushed and closed on return and the program started afterwards
// sees all the bytes.
QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace

// QTest runs each private slot as a test, and a slot whose name ends in _data fills the table from
// which its namesake is run once per row. The tests share nothing but the constants above: each
// starts its own processes and makes its own temporary folders, so they can be run singly or in
// another order.
class CliContractTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentsHaveTheirMembersInOrder_data()
    {
        // The columns are the arguments, the nesting depth to look at and the names expected
        // there. A command with nested objects gets one row for each depth, since KeysAtDepth
        // mixes the names of every object at the same depth into one list.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QStringList>("keys");
        // The members of one entry in the samples array of sunmoon; the row below expects 26 such
        // entries, so 182 names.
        const QStringList sample{"utc", "utc_local", "sun_el", "sun_az", "moon_el", "moon_az", "moon_phase"};
        // The members of one entry in the bodies array; ten bodies give 90 names. Their numbers
        // run from 0 to 9, as 10 is refused among the bad arguments.
        const QStringList body{"name", "ra", "dec", "distance_au", "fov_deg", "phase", "elong", "mv", "color"};
        QTest::newRow("version") << QStringList{"version"} << 1 << QStringList{"name", "version"};
        QTest::newRow("time") << QStringList{"time", "--utc", "2000-01-01T12:00:00Z"} << 1
                              << QStringList{"day_number", "julian_day", "gmst_deg"};
        QTest::newRow("ephemeris") << QStringList{"ephemeris", "--utc", "2024-05-11T00:00:00Z"} << 1
                                   << QStringList{"utc", "obliquity", "bodies"};
        QTest::newRow("ephemeris bodies") << QStringList{"ephemeris", "--utc", "2024-05-11T00:00:00Z"} << 3
                                          << Repeated(body, 10);
        QTest::newRow("horizontal")
            << QStringList{"horizontal", "--body", "1", "--lat", "69.65", "--lon", "18.96", "--utc",
                           "2024-05-11T00:00:00Z"}
            << 1 << QStringList{"azimuth", "elevation"};
        const QStringList sunmoonArgs{"sunmoon", "--lat", "69.65", "--lon", "18.96", "--utc", "2024-12-21T12:00:00Z"};
        QTest::newRow("sunmoon") << sunmoonArgs << 1
                                 << QStringList{"samples", "sun_rise", "sun_rise_local", "sun_set",
                                                "sun_set_local", "moon_rise", "moon_rise_local", "moon_set",
                                                "moon_set_local", "dark_known", "dark_start",
                                                "dark_start_local", "dark_end", "dark_end_local",
                                                "elevation_floor", "current_hour_index", "twilight",
                                                "day_phase", "moon_phase_name", "moon_waxing", "time_zone"};
        // Depth 3 because the samples lie in an array inside the document.
        QTest::newRow("sunmoon samples") << sunmoonArgs << 3 << Repeated(sample, 26);
        QTest::newRow("dms") << QStringList{"dms", "--lat", "-0.5", "--lon", "180"} << 1
                             << QStringList{"latitude", "longitude"};
        QTest::newRow("oval") << QStringList{"oval", "--kp", "3", "--utc", "2026-12-31T22:00:00Z", "--epoch", "0"} << 1
                              << QStringList{"kp", "al", "poleward", "equatorward", "diffuse", "points_n", "points_s"};
        QTest::newRow("forecast parse") << QStringList{"forecast", "parse", ForecastFile} << 1 << ForecastKeys;
        QTest::newRow("kp") << QStringList{"kp", "--kp", "4.5"} << 1
                            << QStringList{"color", "alpha", "storm", "hemispheric_power_gw"};
        QTest::newRow("catalog") << QStringList{"catalog"} << 1
                                 << QStringList{"stars", "distinct_stars", "figures", "nodes", "pen_ups"};
        QTest::newRow("catalog star")
            << QStringList{"catalog", "--hd", "8890"} << 1
            << QStringList{"hd", "bs", "ra", "dec", "pmar", "pmde", "mv", "b_v", "cons", "flam", "bayer", "sp",
                           "color", "figures"};
        QTest::newRow("catalog figure") << QStringList{"catalog", "--figure", "Crux"} << 1
                                        << QStringList{"name", "name_no", "name_en", "www", "size", "hd"};
        QTest::newRow("tonight") << TonightStorm << 1
                                 << QStringList{"site", "forecast", "dark", "kp_needed", "intervals", "moon",
                                                "verdict", "best", "reasons"};
        // Depth 2 joins the members of five objects in document order: three of site, two of
        // forecast, two of dark, two of moon and six of best. That is why "start" and "end" appear
        // twice. The intervals are missing here because their array puts them one level deeper.
        QTest::newRow("tonight objects")
            << TonightStorm << 2
            << QStringList{"latitude", "longitude", "time_zone", "state", "issued", "start", "end", "illumination", "up_in_window_hours", "start", "end", "look_azimuth",
                           "look_elevation", "start_local", "end_local"};
        // Two intervals of four names each. The check is on the count too, so a change in how the
        // dark hours are divided shows up here.
        QTest::newRow("tonight intervals") << TonightStorm << 3 << Repeated({"start", "end", "kp", "reaches"}, 2);
        QTest::newRow("places search") << QStringList{"places", "search", "tromso"} << 1
                                       << QStringList{"query", "places"};
        // The limit of 2 fixes the number of objects, so the row does not depend on how many
        // places the search would find without it.
        QTest::newRow("places search places")
            << QStringList{"places", "search", "bergen", "--limit", "2"} << 3
            << Repeated({"name", "country", "latitude", "longitude", "time_zone", "population"}, 2);
        QTest::newRow("places zone") << QStringList{"places", "zone", "--lat", "69.65", "--lon", "18.96"} << 1
                                     << QStringList{"latitude", "longitude", "time_zone"};
        // A folder that does not exist is no failure for status: the document still comes with its
        // full set of members and exit 0.
        QTest::newRow("forecast status") << QStringList{"forecast", "status", "--data-folder", "/nonexistent"} << 1
                                         << QStringList{"state", "issued", "age_hours", "covers_now", "last_error"};
        QTest::newRow("quiz") << QStringList{"quiz"} << 1 << QStringList{"quizzes"};
        // Depth 3 is the quizzes inside their array, 11 of them. The questions are another array
        // further in and so stand at depth 5, 110 in total. The alternatives add no names, because
        // texts in an array have no colon behind them.
        QTest::newRow("quiz names") << QStringList{"quiz"} << 3 << Repeated({"name", "questions"}, 11);
        QTest::newRow("quiz questions")
            << QStringList{"quiz"} << 5 << Repeated({"question", "alternatives", "correct"}, 110);
    }

    void documentsHaveTheirMembersInOrder()
    {
        QFETCH(QStringList, args);
        QFETCH(int, depth);
        QFETCH(QStringList, keys);
        // The checks go from the outside in: exit code and stderr first, then the shape of the
        // text, then its JSON, and the names last. KeysAtDepth is therefore reached only with text
        // that has already been parsed successfully.
        const TRun run = Run(args);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        // A closing brace with a newline at the end, and exactly one newline in total, together
        // mean a single line of output; indented JSON would fail the count.
        QVERIFY(run.out.endsWith("}\n"));
        QCOMPARE(run.out.count('\n'), 1);
        QJsonParseError error{};
        // The parse fills error before the comparison below reads it, so these two lines cannot
        // change places.
        QVERIFY(QJsonDocument::fromJson(run.out, &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(KeysAtDepth(run.out, depth), keys);
    }

    void valuesThatScriptsReadFirst()
    {
        QCOMPARE(Run({"version"}).json().value("name").toString(), QString("Velkaro Skyfarer"));

        // Noon on 1 January 2000 is Julian day 2451545.0. The day number is 1.5 at the same
        // moment, which puts its zero at Julian day 2451543.5, the midnight that begins 31
        // December 1999.
        const QJsonObject time = Run({"time", "--utc", "2000-01-01T12:00:00Z"}).json();
        QCOMPARE(time.value("julian_day").toDouble(), 2451545.0);
        QCOMPARE(time.value("day_number").toDouble(), 1.5);

        // Compared as bytes, which also fixes the sign letters, the leading zeros and the escaped
        // quote: -0.5 degrees becomes S00°30'00", and 180 stays east.
        QCOMPARE(Run({"dms", "--lat", "-0.5", "--lon", "180"}).out,
                 QByteArray("{\"latitude\":\"S00°30'00\\\"\",\"longitude\":\"E180°00'00\\\"\"}\n"));

        // Rise and set on their day, to the minute; the first supported day gives ordinary times.
        const QJsonObject firstDay =
            Run({"sunmoon", "--lat", "0", "--lon", "0", "--utc", "1899-12-30T00:00:00Z"}).json();
        // At latitude 0 and longitude 0 the Sun rises near 6 and sets near 18 UT, but the equation
        // of time moves both by some minutes, so two hours are allowed. The 00 at the end holds
        // the times to whole minutes.
        QVERIFY(QRegularExpression("^1899-12-30T0[56]:\\d\\d:00Z$").match(firstDay.value("sun_rise").toString()).hasMatch());
        QVERIFY(QRegularExpression("^1899-12-30T1[78]:\\d\\d:00Z$").match(firstDay.value("sun_set").toString()).hasMatch());
        // Polar night: no sunrise and no sunset; the Moon wanes two days before the new Moon.
        const QJsonObject polarNight =
            Run({"sunmoon", "--lat", "78.22", "--lon", "15.65", "--utc", "2024-12-28T12:00:00Z"}).json();
        // isNull() is false for a member that is not there, so this demands a written null.
        QVERIFY(polarNight.value("sun_rise").isNull());
        QVERIFY(polarNight.value("sun_set").isNull());
        // Compared as a QJsonValue because toBool() would turn a missing member into false as well
        // and let the check pass.
        QCOMPARE(polarNight.value("moon_waxing"), QJsonValue(false));
        // Three days after a new Moon, the opposite case to the one above.
        QCOMPARE(Run({"sunmoon", "--lat", "0", "--lon", "0", "--utc", "2024-05-11T00:00:00Z"}).json().value("moon_waxing"),
                 QJsonValue(true));

        const QJsonObject oval = Run({"oval", "--kp", "3", "--utc", "2026-12-31T22:00:00Z"}).json();
        // The boundary has 241 points, and points_n has twice as many, 482. Each of the points in
        // points_s is itself an array of two numbers.
        QCOMPARE(oval.value("poleward").toArray().size(), 241);
        QCOMPARE(oval.value("points_n").toArray().size(), 482);
        QCOMPARE(oval.value("points_s").toArray().first().toArray().size(), 2);

        const QJsonObject forecast = Run({"forecast", "parse", ForecastFile}).json();
        QCOMPARE(forecast.value("issued").toString(), QString("2024-05-14T12:30:00Z"));
        // Three days of eight three-hour periods make 24 values. The starts run from midnight on
        // the 14th to 23 periods, or 69 hours, later: 21:00 on the 16th.
        QCOMPARE(forecast.value("kp").toArray().size(), 24);
        QCOMPARE(forecast.value("starts").toArray().first().toString(), QString("2024-05-14T00:00:00Z"));
        QCOMPARE(forecast.value("starts").toArray().last().toString(), QString("2024-05-16T21:00:00Z"));

        // The colour without alpha, the alpha of its own.
        const QJsonObject kp = Run({"kp", "--kp", "4.5", "--alpha", "128"}).json();
        // The text has six digits even when an alpha is given. The alpha is a number beside it,
        // and 255 when the option is left out.
        QVERIFY(QRegularExpression("^#[0-9A-F]{6}$").match(kp.value("color").toString()).hasMatch());
        QCOMPARE(kp.value("alpha").toInt(), 128);
        QCOMPARE(Run({"kp", "--kp", "4.5"}).json().value("alpha").toInt(), 255);
    }

    // Degrees and magnitudes, trimmed names, null for what a record lacks.
    void catalogRecordsInDecodedUnits()
    {
        const QJsonObject polaris = Run({"catalog", "--hd", "8890"}).json();
        // Degrees, not hours: the right ascension of 2 h 31 min 48.7 s is 37.95292, and the
        // declination of 89° 15' 51" is 89.26417. QCOMPARE allows doubles a tiny relative
        // difference, so the rounding to five decimals is part of what is tested.
        QCOMPARE(polaris.value("ra").toDouble(), 37.95292);
        QCOMPARE(polaris.value("dec").toDouble(), 89.26417);
        QCOMPARE(polaris.value("mv").toDouble(), 2.02);
        QCOMPARE(polaris.value("b_v").toDouble(), 0.6);
        QCOMPARE(polaris.value("pmar").toInt(), 38);
        QCOMPARE(polaris.value("bayer").toString(), QString("Alp"));
        QCOMPARE(polaris.value("flam").toInt(), 1);
        // A plain array of figure names, present also when it has one entry.
        QCOMPARE(polaris.value("figures").toArray(), QJsonArray{"Ursa Minor"});

        // A star without a constellation, number or letter. The three members must stand there as
        // null, while its spectral type is still given, so missing names do not empty the rest of
        // the record.
        const QJsonObject unnamed = Run({"catalog", "--hd", "21291"}).json();
        for (const char *key : {"cons", "flam", "bayer"})
            QVERIFY2(unnamed.value(key).isNull(), key);
        QCOMPARE(unnamed.value("sp").toString(), QString("B9Ia"));

        // Asked for with or without its blanks, in any case; a pen-up is null.
        const QJsonObject crux = Run({"catalog", "--figure", "crux"}).json();
        // QJsonObject equality covers every member, so the lower-case name and the one with a
        // blank behind it have to lead to the same record.
        QCOMPARE(crux, Run({"catalog", "--figure", "Crux "}).json());
        QCOMPARE(crux.value("name").toString(), QString("Crux"));
        // A pen-up takes a place in the list and counts in size. The list begins with one, so the
        // first star number is at index 1.
        QCOMPARE(crux.value("hd").toArray().size(), crux.value("size").toInt());
        QVERIFY(crux.value("hd").toArray().first().isNull());
        QCOMPARE(crux.value("hd").toArray()[1].toInt(), 106490);
    }

    void everyDocumentKeepsTheSharedForms_data()
    {
        QTest::addColumn<QStringList>("args");
        // These rows are picked for values that can be absent or are written in a special form:
        // days without rise or set, a star without names, colours, and the long texts of the quiz.
        QTest::newRow("ephemeris") << QStringList{"ephemeris", "--utc", "2024-05-11T00:00:00Z"};
        QTest::newRow("sunmoon polar night") << QStringList{"sunmoon", "--lat", "78.22", "--lon", "15.65", "--utc",
                                                            "2024-12-28T12:00:00Z"};
        QTest::newRow("sunmoon midnight sun") << QStringList{"sunmoon", "--lat", "78.22", "--lon", "15.65", "--utc",
                                                             "2024-06-21T12:00:00Z"};
        // Without --utc this row reports the current day, so its values change from run to run and
        // the check has to hold for any date.
        QTest::newRow("sunmoon mid-latitude") << QStringList{"sunmoon", "--lat", "50", "--lon", "0"};
        QTest::newRow("forecast parse") << QStringList{"forecast", "parse", ForecastFile};
        QTest::newRow("kp") << QStringList{"kp", "--kp", "7"};
        QTest::newRow("catalog star") << QStringList{"catalog", "--hd", "21291"};
        QTest::newRow("catalog figure") << QStringList{"catalog", "--figure", "Ursa Minor"};
        QTest::newRow("tonight") << TonightStorm;
        QTest::newRow("quiz") << QStringList{"quiz"};
    }

    void everyDocumentKeepsTheSharedForms()
    {
        QFETCH(QStringList, args);
        const TRun run = Run(args);
        QCOMPARE(run.exitCode, 0);
        // The command name is the root of the path, and the result is compared with an empty text
        // instead of being tested for emptiness, so a failure prints the path and the offending
        // text.
        QCOMPARE(FormBreak(QJsonDocument::fromJson(run.out).object(), args[0]), QString());
    }

    // Each command's usage on stdout, whatever else stands on the line.
    void everyCommandHasItsHelp()
    {
        // The list itself drives the test, so a command added to the program is covered without a
        // change here. The first line is dropped as it names no command.
        const TRun list = Run({"--help"});
        QCOMPARE(list.exitCode, 0);
        const QStringList lines = QString::fromUtf8(list.out).split('\n', Qt::SkipEmptyParts).mid(1);
        QVERIFY(lines.size() >= 12);
        for (const QString &line : lines) {
            // The first word of a line is the command to ask. Its own help must repeat the line
            // word for word behind "usage: velkaro-cli ", so the list and the single help texts
            // cannot drift apart.
            const QString name = line.trimmed().section(' ', 0, 0);
            const TRun help = Run({name, "--help"});
            QCOMPARE(help.exitCode, 0);
            QVERIFY(help.err.isEmpty());
            QCOMPARE(QString::fromUtf8(help.out), "usage: velkaro-cli " + line.trimmed() + "\n");
        }
        // Help wins over a missing file name and over a latitude of 99, both of which would
        // otherwise be bad arguments.
        QCOMPARE(Run({"forecast", "parse", "--help"}).exitCode, 0);
        QCOMPARE(Run({"tonight", "--lat", "99", "--help"}).exitCode, 0);
    }

    // Without --utc every command reports the present.
    void utcDefaultsToNow()
    {
        // One second is taken off because the program writes whole seconds. Started at 12:00:00.9
        // it may report 12:00:00, which is before the start but after 11:59:59.9.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const QDateTime utc = QDateTime::fromString(Run({"ephemeris"}).json().value("utc").toString(), Qt::ISODate);
        QVERIFY(utc >= before && utc <= QDateTime::currentDateTimeUtc());
        const double julianDay = Run({"time"}).json().value("julian_day").toDouble();
        // 2440587.5 is the Julian day of the Unix epoch and 86400000 the milliseconds of a day.
        // The tolerance of 1/1440 day is one minute, measured from before the first run, so it has
        // to cover both program starts.
        QVERIFY(std::abs(julianDay - (before.toMSecsSinceEpoch() / 86400000.0 + 2440587.5)) < 1.0 / 1440);
        const QJsonArray samples = Run({"sunmoon", "--lat", "50", "--lon", "0"}).json().value("samples").toArray();
        const QString dayStart = samples.first().toObject().value("utc").toString();
        // The samples begin at 00:00 UTC of the present day. Midnight may pass while the program
        // runs, so the day before the run and the day after it are both accepted.
        QVERIFY2(dayStart == before.date().toString(Qt::ISODate) + "T00:00:00Z"
                     || dayStart == QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate) + "T00:00:00Z",
                 qPrintable(dayStart));
        QCOMPARE(Run({"oval", "--kp", "3"}).json().value("points_n").toArray().size(), 482);
        // These two have no time in what is checked here; it is enough that they accept a line
        // without --utc.
        for (const QStringList &args : {QStringList{"horizontal", "--body", "0", "--lat", "50", "--lon", "0"},
                                        QStringList{"tonight", "--lat", "50", "--lon", "0", "--forecast", ForecastFile}})
            QCOMPARE(Run(args).exitCode, 0);
    }

    // Times: UTC with Z, the dark hours and the best hours' _local forms in the zone with its offset.
    void tonightValuesAndTimes()
    {
        const QJsonObject storm = Run(TonightStorm).json();
        QCOMPARE(storm.value("site").toObject().value("time_zone").toString(), QString("Europe/London"));
        QCOMPARE(storm.value("forecast").toObject().value("state").toString(), QString("fresh"));
        QCOMPARE(storm.value("forecast").toObject().value("issued").toString(), QString("2024-05-14T12:30:00Z"));
        QCOMPARE(storm.value("verdict").toString(), QString("good"));
        // The next expression fixes the offset to +01:00, the summer time of London in May, so a
        // time left in UTC or given in another zone fails.
        const QRegularExpression utc("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
        const QRegularExpression bst("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+01:00$");
        const QJsonObject dark = storm.value("dark").toObject(), best = storm.value("best").toObject();
        QVERIFY(bst.match(dark.value("start").toString()).hasMatch());
        QVERIFY(bst.match(dark.value("end").toString()).hasMatch());
        QVERIFY(bst.match(best.value("start_local").toString()).hasMatch());
        QVERIFY(utc.match(best.value("start").toString()).hasMatch());
        // QDateTime compares moments, not their spelling: 23:00+01:00 equals 22:00Z. The two
        // members must therefore name the same instant.
        QCOMPARE(QDateTime::fromString(best.value("start_local").toString(), Qt::ISODate),
                 QDateTime::fromString(best.value("start").toString(), Qt::ISODate));
        // The row for the intervals in the first test fixes their number at two, so this loop has
        // something to check.
        for (const QJsonValue &interval : storm.value("intervals").toArray()) {
            QVERIFY(utc.match(interval.toObject().value("end").toString()).hasMatch());
            QVERIFY(interval.toObject().value("reaches").isBool());
        }
        QVERIFY(storm.value("kp_needed").isDouble());
        QVERIFY(storm.value("reasons").toArray().first().toString().contains("needed here"));

        // At 78 degrees north in mid-May the Sun does not set. The verdict says so, and what
        // depends on a dark window is null, not left out. This is again isNull() against a missing
        // member.
        const QJsonObject polarDay = Run({"tonight", "--lat", "78.22", "--lon", "15.65", "--utc",
                                          "2024-05-14T18:00:00Z", "--forecast", ForecastFile, "--zone", "UTC"}).json();
        QCOMPARE(polarDay.value("verdict").toString(), QString("no_dark_sky"));
        for (const char *key : {"dark", "kp_needed", "best"})
            QVERIFY(polarDay.value(key).isNull());
    }

    // The stored forecast of a data folder gives the product's verdict; an empty folder none.
    void tonightFromADataFolder()
    {
        QTemporaryDir folder;
        QVERIFY(WriteStoredForecast(folder.path(), ForecastFile));
        // The first seven entries stop before --forecast, which must not be combined with
        // --data-folder: the program refuses two sources.
        QStringList args = TonightStorm.mid(0, 7);
        const QJsonObject fromFolder = Run(args + QStringList{"--data-folder", folder.path(), "--zone", "Europe/London"}).json();
        QJsonObject fromProduct = Run(TonightStorm).json();
        // Whole documents are compared, so the forecast state, the intervals and the reasons must
        // agree between the stored copy and the product read directly.
        QCOMPARE(fromFolder, fromProduct);

        QTemporaryDir empty;
        // Without a forecast the command still succeeds. The Kp needed is still a number, since it
        // does not come from the forecast, while the verdict falls to "unlikely".
        const QJsonObject none = Run(args + QStringList{"--data-folder", empty.path()}).json();
        QCOMPARE(none.value("forecast").toObject().value("state").toString(), QString("missing"));
        QVERIFY(none.value("forecast").toObject().value("issued").isNull());
        QCOMPARE(none.value("verdict").toString(), QString("unlikely"));
        QVERIFY(none.value("kp_needed").isDouble());
        // Reading from a folder must leave nothing in it, no log and no cache.
        QCOMPARE(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A kept nowcast in the data folder counts as the window's would, and the reasons say so;
    // the keys stay those of the contract.
    void tonightReadsTheKeptNowcast()
    {
        QTemporaryDir folder;
        // The copy has to bear the name under which a fetch keeps the product, because the program
        // looks for that name in the folder.
        QVERIFY(QFile::copy(VELKARO_SOURCE_DIR "/tests/spaceweather/data/ovation_aurora_2025-01-12T2142Z.json",
                            folder.filePath("ovation_aurora_latest.json")));
        // The product was observed at 21:42, so at 21:50 the copy is 8 minutes old, as the reason
        // below states. A fixed time keeps that figure stable.
        const QStringList args{"tonight", "--lat", "69.65", "--lon", "18.96", "--utc", "2025-01-12T21:50:00Z"};
        const QJsonObject kept = Run(args + QStringList{"--data-folder", folder.path()}).json();
        QTemporaryDir empty;
        const QJsonObject none = Run(args + QStringList{"--data-folder", empty.path()}).json();
        // The nowcast may change values and reasons, but not the set of members.
        QCOMPARE(kept.keys(), none.keys());
        const QStringList reasons = kept.value("reasons").toVariant().toStringList();
        QVERIFY2(reasons.contains("Aurora nowcast 23 % here (kept copy, 8 min old)"), qPrintable(reasons.join(" | ")));
        QVERIFY(!none.value("reasons").toVariant().toStringList().join(' ').contains("nowcast"));
    }

    // Without --zone the zone is the system's.
    // Without --zone the zone is the one of the coordinates, whatever the system's.
    void tonightZoneDefaultsToTheSites()
    {
        // Run() cannot set an environment, so the process is built here. Blocking in
        // waitForFinished does no harm because no local server has to answer in this thread.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Anchorage is 8 hours behind UTC on this date and London 1 ahead, so the expected offset
        // cannot have come from the system's zone.
        environment.insert("TZ", "America/Anchorage");
        process.setProcessEnvironment(environment);
        // The first nine entries keep the forecast file and drop --zone with its value.
        process.start(VELKARO_CLI, TonightStorm.mid(0, 9));
        QVERIFY(process.waitForFinished(60000));
        const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(json.value("site").toObject().value("time_zone").toString(), QString("Europe/London"));
        QVERIFY(json.value("dark").toObject().value("start").toString().endsWith("+01:00"));
    }

    void placesAndLocalTimes()
    {
        // Capitals without the stroke on the o must still find the place, and the name comes back
        // in its proper spelling. Only the first hit is checked, so its rank matters as well.
        const QJsonArray tromso = Run({"places", "search", "TROMSO"}).json().value("places").toArray();
        QCOMPARE(tromso.first().toObject().value("name").toString(), QString("Tromsø"));
        QCOMPARE(tromso.first().toObject().value("time_zone").toString(), QString("Europe/Oslo"));
        QCOMPARE(Run({"places", "search", "a", "--limit", "3"}).json().value("places").toArray().size(), 3);
        // Finding nothing is an ordinary answer with an empty array, not an error.
        QCOMPARE(Run({"places", "search", "qqqxz"}).out, QByteArray("{\"query\":\"qqqxz\",\"places\":[]}\n"));
        QCOMPARE(Run({"places", "zone", "--lat", "-42.88", "--lon", "147.33"}).json().value("time_zone").toString(),
                 QString("Australia/Hobart"));

        // Tromsø on 14 May 2024: the zone of the coordinates, or the one asked for.
        const QStringList day{"sunmoon", "--lat", "69.65", "--lon", "18.96", "--utc", "2024-05-14T12:00:00Z"};
        const QJsonObject oslo = Run(day).json();
        QCOMPARE(oslo.value("time_zone").toString(), QString("Europe/Oslo"));
        // One sunset in three spellings: 21:42 UTC is 23:42 at +02:00 and, for the zone asked for
        // below, 13:42 at -08:00. The zone changes the _local members and leaves the UTC ones
        // alone.
        QCOMPARE(oslo.value("sun_set").toString(), QString("2024-05-14T21:42:00Z"));
        QCOMPARE(oslo.value("sun_set_local").toString(), QString("2024-05-14T23:42:00+02:00"));
        QCOMPARE(oslo.value("moon_rise_local"), QJsonValue(QJsonValue::Null)); // "-": no rise today
        // The samples keep to the UTC day whatever the zone: the first is at 00:00Z, which is
        // already 02:00 in Oslo.
        QCOMPARE(oslo.value("samples").toArray().first().toObject().value("utc_local").toString(),
                 QString("2024-05-14T02:00:00+02:00"));
        const QJsonObject asked = Run(QStringList(day) << "--zone" << "America/Anchorage").json();
        QCOMPARE(asked.value("time_zone").toString(), QString("America/Anchorage"));
        QCOMPARE(asked.value("sun_set_local").toString(), QString("2024-05-14T13:42:00-08:00"));

        // Hobart's dark window in local summer time.
        const QJsonObject hobart = Run({"sunmoon", "--lat", "-42.88", "--lon", "147.33", "--utc",
                                        "2024-12-21T12:00:00Z"}).json();
        QCOMPARE(hobart.value("time_zone").toString(), QString("Australia/Hobart"));
        // December is summer in Hobart, so the offset is +11:00 and not the +10:00 of winter.
        QVERIFY(hobart.value("dark_start_local").toString().endsWith("+11:00"));
    }

    void forecastStatusHasFourStates_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QJsonValue>("age");
        QTest::addColumn<bool>("covers");
        QTest::addColumn<QJsonValue>("error");
        // Five lines, with a dash for what is absent: two times of the last success, the second
        // being the issue time, then the time, kind and text of the last failure. The ages below
        // count from the issue at 12:30, not from 12:35: midnight gives 11.5 hours.
        const QByteArray ok = "2024-05-14T12:35:00Z\r\n2024-05-14T12:30:00Z\r\n-\r\n-\r\n-\r\n";
        // This failure is later than the success, so its text is shown. The one in the next log is
        // an hour before the success and counts as settled.
        const QByteArray refusedLater = "2024-05-14T12:35:00Z\r\n2024-05-14T12:30:00Z\r\n"
                                        "2024-05-15T00:35:00Z\r\nrefused\r\nProduct layout not understood\r\n";
        const QByteArray failedEarlier = "2024-05-14T12:35:00Z\r\n2024-05-14T12:30:00Z\r\n"
                                         "2024-05-14T11:35:00Z\r\nfailed\r\nHost not found\r\n";
        // A failure with no success before it: there is no issue time, so age and issue are null,
        // but the error is still reported.
        const QByteArray neverOk = "-\r\n-\r\n2024-05-14T11:35:00Z\r\nfailed\r\nHost not found\r\n";
        const QJsonValue null;
        QTest::newRow("current") << ok << "2024-05-15T00:00:00Z" << "current" << QJsonValue(11.5) << true << null;
        QTest::newRow("current, earlier failure forgotten")
            << failedEarlier << "2024-05-15T00:00:00Z" << "current" << QJsonValue(11.5) << true << null;
        // The state follows the data first: as long as the three days cover the moment, a later
        // refusal shows in last_error but the state stays current.
        QTest::newRow("current, later refusal shown")
            << refusedLater << "2024-05-15T01:00:00Z" << "current" << QJsonValue(12.5) << true
            << QJsonValue("Product layout not understood");
        // Midnight at the end of the third day is already outside, so the end of the period is
        // exclusive. From 12:30 on the 14th that is 59.5 hours.
        QTest::newRow("stale: past its three days") << ok << "2024-05-17T00:00:00Z" << "stale"
                                                    << QJsonValue(59.5) << false << null;
        // Half an hour or a day too early counts as stale just like too late, and the age is then
        // negative: 23:00 on the 13th is 13.5 hours before the issue.
        QTest::newRow("stale: before its three days") << ok << "2024-05-13T23:00:00Z" << "stale"
                                                      << QJsonValue(-13.5) << false << null;
        // The refused log again, but after the three days have passed. Without cover the later
        // refusal decides the state, where the plain log gives stale.
        QTest::newRow("refused") << refusedLater << "2024-05-18T00:00:00Z" << "refused" << QJsonValue(83.5)
                                 << false << QJsonValue("Product layout not understood");
        // A null QByteArray stands for no log file at all. The state is none although covers_now
        // is true, because cover is read from the forecast file and the state needs a recorded
        // success.
        QTest::newRow("none: no log") << QByteArray() << "2024-05-15T00:00:00Z" << "none" << null << true << null;
        QTest::newRow("none: offline") << neverOk << "2024-05-15T00:00:00Z" << "none" << null << true
                                       << QJsonValue("Host not found");
        // A log that cannot be understood is treated like a missing one, with no error text of its
        // own.
        QTest::newRow("none: unreadable log") << QByteArray("\x01\x02garbage") << "2024-05-15T00:00:00Z" << "none"
                                              << null << true << null;
    }

    void forecastStatusHasFourStates()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, utc);
        QTemporaryDir folder;
        // The same forecast is written for each row, so the rows differ in log and time alone.
        // EncodeDateTime counts in days, so j / 8.0 moves each entry on by three hours from
        // midnight on 14 May; the values cycle through 2, 3 and 4.
        std::array<TForecastFileEntry, ForecastFileEntries> entries{};
        for (int j = 0; j < ForecastFileEntries; ++j)
            entries[j] = {EncodeDateTime(2024, 5, 14) + j / 8.0, 2.0 + j % 3};
        QVERIFY(WriteForecastFile(folder.filePath("VLKRFCST.txt"), entries));
        // isNull() tells a row without a log from one whose log has content; the file is closed at
        // the end of this block, before the program starts.
        if (!log.isNull()) {
            QFile file(folder.filePath("ForecastLog.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(log);
        }
        const TRun run = Run({"forecast", "status", "--data-folder", folder.path(), "--utc", utc});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = run.json();
        QTEST(json.value("state").toString(), "state");
        // Compared as a QJsonValue, so the expected null and a number are told apart, and a
        // missing member equals neither.
        QTEST(json.value("age_hours"), "age");
        QTEST(json.value("covers_now").toBool(), "covers");
        QTEST(json.value("last_error"), "error");
        // The issue time is known exactly when the age is, so the expected value is derived from
        // the age instead of needing a column of its own.
        QJsonValue issued = QJsonValue::Null;
        if (!json.value("age_hours").isNull())
            issued = "2024-05-14T12:30:00Z";
        QCOMPARE(json.value("issued"), issued);
    }

    void badArgumentsGiveOneLineAndExitTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"sunrise"};
        // A time without Z is refused, not taken as local or UTC.
        QTest::newRow("time without Z") << QStringList{"time", "--utc", "2000-01-01T12:00:00"};
        QTest::newRow("missing value") << QStringList{"time", "--utc"};
        QTest::newRow("unknown option") << QStringList{"version", "--verbose"};
        // One past the last body number.
        QTest::newRow("body out of range")
            << QStringList{"horizontal", "--body", "10", "--lat", "0", "--lon", "0", "--utc", "2000-01-01T00:00:00Z"};
        QTest::newRow("latitude out of range")
            << QStringList{"sunmoon", "--lat", "91", "--lon", "0", "--utc", "2000-01-01T00:00:00Z"};
        // One second before the first supported day, whose midnight is accepted in the test of
        // values above.
        QTest::newRow("sunmoon before 1899-12-30")
            << QStringList{"sunmoon", "--lat", "0", "--lon", "0", "--utc", "1899-12-29T23:59:59Z"};
        QTest::newRow("sunmoon in 1069")
            << QStringList{"sunmoon", "--lat", "69.65", "--lon", "18.96", "--utc", "1069-03-01T12:00:00Z"};
        QTest::newRow("kp not a number") << QStringList{"oval", "--kp", "three"};
        QTest::newRow("kp above 9") << QStringList{"oval", "--kp", "9.5"};
        QTest::newRow("forecast without verb") << QStringList{"forecast"};
        // Help rescues bad options of a known command, but not a name that is no command.
        QTest::newRow("--help of no command") << QStringList{"sunrise", "--help"};
        QTest::newRow("tonight without --lon") << QStringList{"tonight", "--lat", "55"};
        QTest::newRow("tonight longitude out of range") << QStringList{"tonight", "--lat", "55", "--lon", "200"};
        QTest::newRow("tonight with two forecasts")
            << QStringList{"tonight", "--lat", "55", "--lon", "0", "--forecast", ForecastFile, "--data-folder", "/tmp"};
        QTest::newRow("tonight unknown zone")
            << QStringList{"tonight", "--lat", "55", "--lon", "0", "--forecast", ForecastFile, "--zone", "Mars/Olympus"};
        QTest::newRow("nowcast without a source") << QStringList{"nowcast"};
        // The arguments are judged before a file is opened: x.json need not exist, and the answer
        // is still exit 2, not the 1 of a failed read. The same holds for m.json below.
        QTest::newRow("nowcast with both sources") << QStringList{"nowcast", "--file", "x.json", "--fetch"};
        // A place needs both coordinates, so one without the other is refused even with a readable
        // product.
        QTest::newRow("nowcast latitude alone") << QStringList{"nowcast", "--file", NowcastFile, "--lat", "70"};
        QTest::newRow("nowcast latitude 91") << QStringList{"nowcast", "--file", NowcastFile, "--lat", "91", "--lon", "0"};
        QTest::newRow("solarwind without plasma") << QStringList{"solarwind", "--mag", "m.json"};
        QTest::newRow("kp-observed with a bad endpoint") << QStringList{"kp-observed", "--fetch", "--endpoint", "ftp://x"};
        QTest::newRow("places without verb") << QStringList{"places"};
        QTest::newRow("places search without text") << QStringList{"places", "search"};
        QTest::newRow("places limit 0") << QStringList{"places", "search", "oslo", "--limit", "0"};
        QTest::newRow("places zone latitude") << QStringList{"places", "zone", "--lat", "91", "--lon", "0"};
        // Just past the limit of 180. The nowcast command is wider here and takes -341.3 as a
        // longitude.
        QTest::newRow("places zone longitude") << QStringList{"places", "zone", "--lat", "0", "--lon", "-181"};
        QTest::newRow("unknown zone")
            << QStringList{"sunmoon", "--lat", "0", "--lon", "0", "--utc", "2000-01-01T00:00:00Z", "--zone", "Mars/Base"};
        QTest::newRow("forecast status bad time") << QStringList{"forecast", "status", "--utc", "yesterday"};
    }

    void badArgumentsGiveOneLineAndExitTwo()
    {
        QFETCH(QStringList, args);
        const TRun run = Run(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // In that case the number of lines is left open; exit 2 and an empty stdout still hold.
        if (!args.isEmpty()) // without a command the usage goes to stderr
            QCOMPARE(run.err.count('\n'), 1);
    }

    void forecastFetchAgainstALocalService()
    {
        QFile product(ForecastFile);
        QVERIFY(product.open(QIODevice::ReadOnly));
        // The server lives in this thread and is served by the event loop inside Run(), so it has
        // to be created before the program is started and stay in scope until it ends.
        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ForecastProductPath.toUtf8(), {TTestAnswer::Complete, 200, product.readAll()});
        QTemporaryDir folder;
        const TRun run = Run({"forecast", "fetch", "--endpoint", server.url().toString(), "--data-folder", folder.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(KeysAtDepth(run.out, 1), QStringList(ForecastKeys) << "status");
        // The product is from 2024, so it cannot cover the day of the run. The download still
        // counts as successful: exit 0, with the remark in status.
        QCOMPARE(run.json().value("status").toString(), QString("Forecast does not cover the present"));
        // The name is spelled as the program writes it, so it must be changed on both sides or not
        // at all.
        QVERIFY(QFile::exists(folder.filePath("3day_orginal.txt")));
    }

    // Without --data-folder nothing is written, in the home folder or here: fetch refuses, tonight
    // reads the program's folder (absent here) and finds no forecast.
    void nothingIsWrittenWithoutAFolder()
    {
        // A working server is given to the fetch, so its exit 2 comes from the absent folder and
        // not from a failed connection.
        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        const QList<QPair<QStringList, int>> runs{
            {{"forecast", "fetch", "--endpoint", server.url().toString()}, 2},
            {{"tonight", "--lat", "55.95", "--lon", "-3.19"}, 0}};
        for (const auto &[args, exitCode] : runs) {
            QTemporaryDir home, here;
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Home, configuration and documents folders are all led into the temporary home, and
            // the working directory is a temporary one too. Whatever the program might write by
            // default ends up where the loop below can see it.
            environment.insert("HOME", home.path()); // so that a fault writes only into home
            environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
            environment.remove("XDG_DOCUMENTS_DIR");
            process.setProcessEnvironment(environment);
            process.setWorkingDirectory(here.path());
            // The same wait as in Run(), which offers no way to set an environment or a working
            // directory.
            QSignalSpy finished(&process, &QProcess::finished);
            process.start(VELKARO_CLI, args);
            QVERIFY(finished.wait(60000));
            QCOMPARE(process.exitCode(), exitCode);
            QCOMPARE(process.readAllStandardError().count('\n'), exitCode == 0 ? 0 : 1);
            // Hidden entries are listed as well, since a settings folder such as .config would
            // otherwise go unnoticed.
            for (const QTemporaryDir *folder : {&home, &here})
                QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                         QStringList());
        }
    }

    // A file or an answer that is no 3-day forecast is a failure of one line, not a document.
    void nonForecastInputExitsOne()
    {
        QTemporaryDir folder;
        QFile passwd(folder.filePath("passwd"));
        QVERIFY(passwd.open(QIODevice::WriteOnly));
        passwd.write("root:x:0:0:root:/root:/bin/bash\n");
        // Closed here so that the bytes are on disk before the program reads them.
        passwd.close();
        QFile truncated(folder.filePath("truncated.txt"));
        QFile product(ForecastFile);
        QVERIFY(product.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
        const QByteArray whole = product.readAll();
        // The text begins as a genuine product and stops before the third row of its table. A
        // reader that trusts the heading would take it for complete.
        truncated.write(whole.left(whole.indexOf("06-09UT")));
        truncated.close();
        // The third path is a folder, which exists but cannot be read as a file.
        for (const QString &file : {passwd.fileName(), truncated.fileName(), folder.path()}) {
            const TRun run = Run({"forecast", "parse", file});
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err.count('\n'), 1);
        }

        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        // The transfer succeeds with status 200, so the failure has to come from looking at the
        // content.
        server.answer("GET", ForecastProductPath.toUtf8(), {TTestAnswer::Complete, 200, "<html>Moved</html>"});
        const TRun fetched = Run({"forecast", "fetch", "--endpoint", server.url().toString(), "--data-folder", folder.path()});
        QCOMPARE(fetched.exitCode, 1);
        QVERIFY(fetched.out.isEmpty());
        QCOMPARE(fetched.err.count('\n'), 1);
    }

    void tonightWithAnUnreadableForecastExitsOne()
    {
        QTemporaryDir folder;
        // The arguments are well formed and the file is simply not there, so this is a failed
        // operation with exit 1. The command does not fall back to a document without a forecast,
        // as it does for an empty data folder.
        const TRun run = Run({"tonight", "--lat", "55", "--lon", "0", "--forecast", folder.filePath("none.txt")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
    }

    void forecastFetchWithoutNetworkExitsOne()
    {
        QTemporaryDir folder;
        // A loopback address where this test starts no server, so the connection fails without the
        // machine needing a network.
        const TRun run = Run({"forecast", "fetch", "--endpoint", "http://127.0.0.1:9", "--data-folder", folder.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
    }

    void spaceWeatherDocuments()
    {
        QTemporaryDir folder;
        const QString mag = WriteFile(folder, "mag.json", MagProduct);
        const QString plasma = WriteFile(folder, "plasma.json", PlasmaProduct);

        // -341.3 degrees is 18.7 degrees east after a full turn. The lookup must wrap it, while
        // the document repeats the longitude as it was given.
        TRun run = Run({"nowcast", "--file", NowcastFile, "--lat", "69.6", "--lon", "-341.3"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(KeysAtDepth(run.out, 1), NowcastKeys);
        QCOMPARE(KeysAtDepth(run.out, 2), QStringList({"latitude", "longitude", "probability"}));
        // The bytes fix the number format as well as the values. The points are a one-degree grid:
        // 360 longitudes by 181 latitudes make 65160.
        QCOMPARE(run.out, QByteArray(R"({"observed":"2025-01-12T21:42:00Z","forecast":"2025-01-12T22:51:00Z",)"
                                     R"("points":65160,"max_north":24,"max_south":18,)"
                                     R"("at":{"latitude":69.6,"longitude":-341.3,"probability":23}})" "\n"));
        // Without a place the member remains, as null.
        QVERIFY(Run({"nowcast", "--file", NowcastFile}).json().value("at").isNull());

        run = Run({"solarwind", "--mag", mag, "--plasma", plasma});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(KeysAtDepth(run.out, 1), SolarWindKeys);
        const QJsonObject wind = run.json();
        // The older of the two last usable rows gives the time, the plasma row at 22:40. The field
        // values still come from the magnetic row at 22:41, past the null row.
        QCOMPARE(wind.value("time").toString(), QString("2026-06-12T22:40:00Z"));
        QCOMPARE(wind.value("bz").toDouble(), -8.0);
        QCOMPARE(wind.value("bt").toDouble(), 9.5);
        QCOMPARE(wind.value("speed").toDouble(), 615.2);
        QCOMPARE(wind.value("density").toDouble(), 4.5);
        QCOMPARE(wind.value("bz_south_minutes").toDouble(), 40.0);
        // The age depends on the clock of the machine, so its sign is checked and not its value.
        QVERIFY(wind.value("age_minutes").toDouble() > 0);

        run = Run({"kp-observed", "--file", WriteFile(folder, "rows.json", KpRows)});
        QCOMPARE(run.exitCode, 0);
        // The text "4.00" becomes the number 4, and the blank and fraction in the source time
        // become T and Z. The layout names which of the two source forms was recognised.
        QCOMPARE(run.out, QByteArray(R"({"layout":"rows","values":[{"time":"2026-05-09T00:00:00Z","kp":2.33},)"
                                     R"({"time":"2026-05-09T03:00:00Z","kp":4}]})" "\n"));
        QCOMPARE(Run({"kp-observed", "--file", WriteFile(folder, "objects.json", KpObjects)}).out,
                 QByteArray(R"({"layout":"objects","values":[{"time":"2026-05-09T00:00:00Z","kp":2.33}]})" "\n"));
    }

    void refusedProductsExitOne()
    {
        QTemporaryDir folder;
        const QString page = WriteFile(folder, "page.json", "<html><body>Service Unavailable</body></html>");
        const QString plasma = WriteFile(folder, "plasma.json", PlasmaProduct);
        // The fourth run passes a readable JSON file of the wrong product: the plasma table has no
        // bz_gsm column, so it cannot serve as magnetic data. The first run must stay first,
        // because its message is checked after the loop.
        const QList<QStringList> runs{{"nowcast", "--file", page},
                                      {"nowcast", "--file", folder.filePath("absent.json")},
                                      {"solarwind", "--mag", page, "--plasma", plasma},
                                      {"solarwind", "--mag", plasma, "--plasma", plasma},
                                      {"kp-observed", "--file", page}};
        for (const QStringList &args : runs) {
            const TRun run = Run(args);
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err.count('\n'), 1);
        }
        // The message names the product and the reason, so the page of a failing service is not
        // reported as a missing file.
        QVERIFY(Run(runs[0]).err.contains("aurora nowcast refused: not a JSON document"));
    }

    void spaceWeatherFetchAgainstALocalService()
    {
        QFile nowcast(NowcastFile);
        QVERIFY(nowcast.open(QIODevice::ReadOnly));
        TestHttpServer server;
        // The answers lie under /mirror and the endpoint ends in it, so the program has to append
        // its product paths to the endpoint's own path instead of replacing it.
        server.answer("GET", "/mirror/json/ovation_aurora_latest.json", {TTestAnswer::Complete, 200, nowcast.readAll()});
        server.answer("GET", "/mirror/products/solar-wind/mag-1-day.json", {TTestAnswer::Complete, 200, MagProduct});
        server.answer("GET", "/mirror/products/solar-wind/plasma-1-day.json", {TTestAnswer::Complete, 200, PlasmaProduct});
        // The one product that fails, for the last part of the test.
        server.answer("GET", "/mirror/products/noaa-planetary-k-index.json", {TTestAnswer::Complete, 404, "missing"});
        QTemporaryDir folder;
        const QString endpoint = server.url().toString() + "/mirror";

        TRun run = Run({"nowcast", "--fetch", "--endpoint", endpoint, "--data-folder", folder.path(), "--lat", "70", "--lon", "19"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.json().value("at").toObject().value("probability").toDouble(), 23.0);
        run = Run({"solarwind", "--fetch", "--endpoint", endpoint, "--data-folder", folder.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(KeysAtDepth(run.out, 1), SolarWindKeys);
        // Each fetched product is kept in the data folder under the last part of its path; tonight
        // looks for the nowcast under that name.
        for (const char *kept : {"ovation_aurora_latest.json", "mag-1-day.json", "plasma-1-day.json"})
            QVERIFY2(QFile::exists(folder.filePath(kept)), kept);

        run = Run({"kp-observed", "--fetch", "--endpoint", endpoint, "--data-folder", folder.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("HTTP 404"), run.err.constData());
        // A failed download must not leave its error body behind, where a later run could take it
        // for a kept copy.
        QVERIFY(!QFile::exists(folder.filePath("noaa-planetary-k-index.json")));
    }
};

// This main creates a QCoreApplication, which gives QProcess, the spies and the local server their
// event loop without needing a display. The generated file is included after it because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(CliContractTest)
#include "tst_CliContract.moc"
