// velkaro-cli as scripts see it: one compact JSON document with the members in the documented
// order and exit 0, or one line on stderr and exit 2 (bad arguments) or 1 (failed operation).
#include "forecast/ForecastDownload.h"
#include "support/TestHttpServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ForecastFile = VELKARO_SOURCE_DIR "/tests/forecast/data/2024-05-14-1230.txt";

struct TRun {
    int exitCode = -1;
    QByteArray out, err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Runs the program while this thread's event loop keeps serving (the local forecast server).
TRun Run(const QStringList &args)
{
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(VELKARO_CLI, args);
    if (!finished.wait(60000))
        process.kill();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The member names of every object at the given nesting depth (1: the document's own), in the
// order they stand in the text.
QStringList KeysAtDepth(const QByteArray &json, int wanted)
{
    QStringList keys;
    int depth = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype start = i + 1;
            for (++i; json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (depth == wanted && i + 1 < json.size() && json[i + 1] == ':')
                keys << QString::fromUtf8(json.mid(start, i - start));
        }
    }
    return keys;
}

QStringList Repeated(const QStringList &keys, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all << keys;
    return all;
}

const QStringList ForecastKeys{"happy", "issued", "kp", "starts", "rationale"};

} // namespace

class CliContractTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentsHaveTheirMembersInOrder_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QStringList>("keys");
        const QStringList sample{"utc", "sun_el", "sun_az", "moon_el", "moon_az", "moon_phase"};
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
                                 << QStringList{"samples", "sun_rise", "sun_set", "moon_rise", "moon_set",
                                                "dark_known", "dark_start", "dark_end", "elevation_floor",
                                                "current_hour_index", "twilight", "day_phase",
                                                "moon_phase_name", "moon_waxing"};
        QTest::newRow("sunmoon samples") << sunmoonArgs << 3 << Repeated(sample, 26);
        QTest::newRow("dms") << QStringList{"dms", "--lat", "-0.5", "--lon", "180"} << 1
                             << QStringList{"latitude", "longitude"};
        QTest::newRow("oval") << QStringList{"oval", "--kp", "3"} << 1
                              << QStringList{"kp", "al", "poleward", "equatorward", "diffuse"};
        QTest::newRow("oval with points")
            << QStringList{"oval", "--kp", "3", "--utc", "2026-12-31T22:00:00Z", "--epoch", "0"} << 1
            << QStringList{"kp", "al", "poleward", "equatorward", "diffuse", "points_n", "points_s"};
        QTest::newRow("forecast parse") << QStringList{"forecast", "parse", ForecastFile} << 1 << ForecastKeys;
        QTest::newRow("kp") << QStringList{"kp", "--kp", "4.5"} << 1
                            << QStringList{"color", "storm", "hemispheric_power_gw"};
        QTest::newRow("catalog") << QStringList{"catalog"} << 1
                                 << QStringList{"stars", "distinct_stars", "figures", "nodes", "pen_ups"};
        QTest::newRow("catalog star")
            << QStringList{"catalog", "--hd", "8890"} << 1
            << QStringList{"hd", "bs", "ar", "de", "pmar", "pmde", "mv", "b_v", "cons", "flam", "bayer", "sp",
                           "color", "figures"};
        QTest::newRow("catalog figure") << QStringList{"catalog", "--figure", "Crux "} << 1
                                        << QStringList{"name", "name_no", "name_en", "www", "size", "hd"};
        QTest::newRow("quiz") << QStringList{"quiz"} << 1 << QStringList{"quizzes"};
        QTest::newRow("quiz names") << QStringList{"quiz"} << 3 << Repeated({"name", "questions"}, 11);
        QTest::newRow("quiz questions")
            << QStringList{"quiz"} << 5 << Repeated({"question", "alternatives", "correct"}, 110);
    }

    void documentsHaveTheirMembersInOrder()
    {
        QFETCH(QStringList, args);
        QFETCH(int, depth);
        QFETCH(QStringList, keys);
        const TRun run = Run(args);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY(run.out.endsWith("}\n"));
        QCOMPARE(run.out.count('\n'), 1);
        QJsonParseError error{};
        QVERIFY(QJsonDocument::fromJson(run.out, &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(KeysAtDepth(run.out, depth), keys);
    }

    void valuesThatScriptsReadFirst()
    {
        QCOMPARE(Run({"version"}).json().value("name").toString(), QString("Velkaro Skyfarer"));

        const QJsonObject time = Run({"time", "--utc", "2000-01-01T12:00:00Z"}).json();
        QCOMPARE(time.value("julian_day").toDouble(), 2451545.0);
        QCOMPARE(time.value("day_number").toDouble(), 1.5);

        QCOMPARE(Run({"dms", "--lat", "-0.5", "--lon", "180"}).out,
                 QByteArray("{\"latitude\":\"S00°30'00\\\"\",\"longitude\":\"E180°00'00\\\"\"}\n"));

        const QJsonObject oval = Run({"oval", "--kp", "3", "--utc", "2026-12-31T22:00:00Z"}).json();
        QCOMPARE(oval.value("poleward").toArray().size(), 241);
        QCOMPARE(oval.value("points_n").toArray().size(), 482);
        QCOMPARE(oval.value("points_s").toArray().first().toArray().size(), 2);

        const QJsonObject forecast = Run({"forecast", "parse", ForecastFile}).json();
        QVERIFY(forecast.value("happy").toBool());
        QCOMPARE(forecast.value("issued").toString(), QString("2024-05-14T12:30:00Z"));
        QCOMPARE(forecast.value("kp").toArray().size(), 24);

        QVERIFY(QRegularExpression("^#[0-9A-F]{8}$").match(Run({"kp", "--kp", "4.5"}).json().value("color").toString()).hasMatch());
        QCOMPARE(Run({"catalog", "--hd", "8890"}).json().value("figures").toArray(), QJsonArray{"Ursa Minor "});
    }

    void badArgumentsGiveOneLineAndExitTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"sunrise"};
        QTest::newRow("time without Z") << QStringList{"time", "--utc", "2000-01-01T12:00:00"};
        QTest::newRow("missing value") << QStringList{"time", "--utc"};
        QTest::newRow("unknown option") << QStringList{"version", "--verbose"};
        QTest::newRow("body out of range")
            << QStringList{"horizontal", "--body", "10", "--lat", "0", "--lon", "0", "--utc", "2000-01-01T00:00:00Z"};
        QTest::newRow("latitude out of range")
            << QStringList{"sunmoon", "--lat", "91", "--lon", "0", "--utc", "2000-01-01T00:00:00Z"};
        QTest::newRow("kp not a number") << QStringList{"oval", "--kp", "three"};
        QTest::newRow("kp above 9") << QStringList{"oval", "--kp", "9.5"};
        QTest::newRow("forecast without verb") << QStringList{"forecast"};
    }

    void badArgumentsGiveOneLineAndExitTwo()
    {
        QFETCH(QStringList, args);
        const TRun run = Run(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        if (!args.isEmpty()) // without a command the usage goes to stderr
            QCOMPARE(run.err.count('\n'), 1);
    }

    void forecastFetchAgainstALocalService()
    {
        QFile product(ForecastFile);
        QVERIFY(product.open(QIODevice::ReadOnly));
        TestHttpServer server;
        server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
        server.answer("GET", ForecastProductPath.toUtf8(), {TTestAnswer::Complete, 200, product.readAll()});
        QTemporaryDir folder;
        const TRun run = Run({"forecast", "fetch", "--endpoint", server.url().toString(), "--data-folder", folder.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(KeysAtDepth(run.out, 1), QStringList(ForecastKeys) << "status");
        QCOMPARE(run.json().value("status").toString(), QString("Forecast does not cover the present"));
        QVERIFY(QFile::exists(folder.filePath("3day_orginal.txt")));
    }

    void forecastFetchWithoutNetworkExitsOne()
    {
        QTemporaryDir folder;
        const TRun run = Run({"forecast", "fetch", "--endpoint", "http://127.0.0.1:9", "--data-folder", folder.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(CliContractTest)
#include "tst_CliContract.moc"
