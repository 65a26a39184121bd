// Values outside their sensible range in the data files count as broken lines.
#include "core/DataFolder.h"
#include "support/DataFileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The twelve lines of a fresh Scores.txt: the selected quiz, then a done flag and a score for each
// of eleven quizzes. Quiz i, counted from 0, is at lines[i + 1].
QStringList BuiltInScores()
{
    QStringList lines{"0"};
    for (int i = 0; i < 11; ++i)
        lines << "0 0";
    return lines;
}
}

// Puts one bad value at a time into otherwise good files and checks how far the damage goes.
// Settings and scores drop good values along with the bad one, a forecast keeps the entries before
// it, and a site list replaces just the bad value. All tests and rows share m_dir, so each writes
// its file before reading it.
class TestDataFileRanges : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // The line column counts from 1, and the test subtracts 1 for the list index. All these values
    // parse as numbers, so it is their range that gets them rejected.
    void settingsOutOfRange_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("site index -1") << 1 << "-1";
        QTest::newRow("Kp 1e300") << 2 << "1e300";
        QTest::newRow("Kp -0.5") << 2 << "-0.5";
        QTest::newRow("issue time 0") << 3 << "0";
        QTest::newRow("issue time 1e300") << 3 << "1e300";
        QTest::newRow("Kp ahead 99.99") << 5 << "99.99";
        QTest::newRow("selected body 10") << 7 << "10";
        QTest::newRow("star HD -7") << 8 << "-7";
        QTest::newRow("target kind 4") << 9 << "4";
        QTest::newRow("window top 2147483647") << 12 << "2147483647";
        QTest::newRow("client width 0") << 14 << "0";
        QTest::newRow("client height -2147483648") << 15 << "-2147483648";
        QTest::newRow("magnetic epoch 4") << 16 << "4";
        QTest::newRow("laser switch 2") << 17 << "2";
        QTest::newRow("line switch -1") << 18 << "-1";
    }

    void settingsOutOfRange()
    {
        QFETCH(int, line);
        QFETCH(QString, value);
        QStringList lines = BuiltInSettings;
        Put(path("VLKRINIE.txt"), Crlf(lines));
        // The untouched file must pass first, so that the failure below can only come from the
        // changed line.
        QVERIFY(!ReadSettingsFile(path("VLKRINIE.txt")).Failed);
        lines[line - 1] = value;
        Put(path("VLKRINIE.txt"), Crlf(lines));
        const TSettingsRead read = ReadSettingsFile(path("VLKRINIE.txt"));
        QVERIFY(read.Failed);
        QCOMPARE(read.Values.CurrentKp, 3.0);
        // The built-in file has 542, so 480 shows that the defaults win even when the bad line
        // comes after a good height.
        QCOMPARE(read.Values.ClientHeight, 480);
        QCOMPARE(read.Values.MagEpoch, 0);
        QCOMPARE(read.MagEpochRead, line > 16);
    }

    void emptySettingsFileIsBroken()
    {
        Put(path("VLKRINIE.txt"), {});
        QVERIFY(ReadSettingsFile(path("VLKRINIE.txt")).Failed);
        // The start writes the built-in copy over an empty file, as over a missing one.
        const QString folder = path("empty");
        InstallDataFiles(folder);
        // The first install has made both files, so from here on they exist with zero bytes.
        Put(DataFilePath(folder, DataFileName::Settings), {});
        Put(DataFilePath(folder, DataFileName::Sites), {});
        InstallDataFiles(folder);
        const TDataFiles files = ReadDataFiles(folder);
        QVERIFY(!files.Settings.Failed);
        QCOMPARE(files.Settings.Values.ClientHeight, 542);
        QCOMPARE(files.Sites.size(), std::size_t(3));
    }

    void scoresOutOfRange_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("selectionRead");
        QTest::newRow("quiz selection 99") << 1 << "99" << false;
        QTest::newRow("quiz selection -1") << 1 << "-1" << false;
        QTest::newRow("done 2") << 4 << "2 5" << true;
        QTest::newRow("score 11") << 12 << "1 11" << true;
        QTest::newRow("score -1") << 2 << "1 -1" << true;
    }

    void scoresOutOfRange()
    {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(bool, selectionRead);
        QStringList lines = BuiltInScores();
        lines[2] = "1 10";
        lines[line - 1] = value;
        Put(path("Scores.txt"), Crlf(lines));
        const TScoresRead read = ReadScoresFile(path("Scores.txt"));
        QVERIFY(read.Failed);
        QCOMPARE(read.SelectionRead, selectionRead);
        QCOMPARE(read.Values.QuizScore[1], 0);
    }

    void forecastStopsAtAValueOutOfRange_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("Kp 1e300 of entry 5") << 12 << "1e300";
        QTest::newRow("Kp -1 of entry 5") << 12 << "-1";
        QTest::newRow("start 0 of entry 5") << 11 << "0";
        QTest::newRow("start -44131 of entry 5") << 11 << "-44131";
    }

    void forecastStopsAtAValueOutOfRange()
    {
        QFETCH(int, line);
        QFETCH(QString, value);
        std::array<TForecastFileEntry, ForecastFileEntries> entries;
        // Kp runs from 0 at i = 0 to 9 at i = 23, so the complete read below also proves that both
        // of these values are accepted.
        for (int i = 0; i < ForecastFileEntries; ++i)
            entries[i] = {46000.0 + i * 0.125, 9.0 * i / 23};
        QVERIFY(WriteForecastFile(path("VLKRFCST.txt"), entries));
        QVERIFY(ReadForecastFile(path("VLKRFCST.txt")).Complete());
        QFile file(path("VLKRFCST.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        // Splitting at '\n' leaves the '\r' on each line, so the new line needs its own before
        // join puts the line feeds back.
        lines[line - 1] = value.toLatin1() + '\r';
        Put(path("VLKRFCST.txt"), lines.join('\n'));
        const TForecastRead read = ReadForecastFile(path("VLKRFCST.txt"));
        QCOMPARE(read.Count, 5);
        QVERIFY(!read.Complete());
    }

    void forecastCutShortIsIncomplete()
    {
        // Neither entry is bad, but Complete() wants all 24.
        Put(path("VLKRFCST.txt"), Crlf({"46000.0", "3", "46000.125", "4"}));
        const TForecastRead read = ReadForecastFile(path("VLKRFCST.txt"));
        QCOMPARE(read.Count, 2);
        QVERIFY(!read.Complete());
    }

    void siteValuesOutOfRange_data()
    {
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<QList<double>>("read"); // latitude, longitude, altitude, view altitude
        QTest::addColumn<bool>("repaired");
        QTest::newRow("sensible") << QStringList{"A", "69.5", "-19", "10", "-12.5"} << QList<double>{69.5, -19, 10, -12.5}
                                  << false;
        QTest::newRow("view altitude 0") << QStringList{"A", "69.5", "19", "0", "0"} << QList<double>{69.5, 19, 0, -25}
                                         << true;
        QTest::newRow("view altitude -1000") << QStringList{"A", "69.5", "19", "0", "-1000"}
                                             << QList<double>{69.5, 19, 0, -25} << true;
        // The range is limited on both sides: -10 and -12.5 are kept, while 0, -2 and -1000 become
        // -25.
        QTest::newRow("view altitude in the globe") << QStringList{"A", "69.5", "19", "0", "-2"}
                                                    << QList<double>{69.5, 19, 0, -25} << true;
        // A latitude, longitude or altitude out of range becomes 0, and the other values of the
        // group stay as they are.
        QTest::newRow("latitude 1e300") << QStringList{"A", "1e300", "19", "0", "-10"} << QList<double>{0, 19, 0, -10}
                                        << true;
        QTest::newRow("latitude 90.5") << QStringList{"A", "90.5", "19", "0", "-10"} << QList<double>{0, 19, 0, -10}
                                       << true;
        QTest::newRow("longitude -1e300") << QStringList{"A", "60", "-1e300", "0", "-10"}
                                          << QList<double>{60, 0, 0, -10} << true;
        QTest::newRow("altitude 1e9") << QStringList{"A", "60", "10", "1e9", "-10"} << QList<double>{60, 10, 0, -10}
                                      << true;
    }

    void siteValuesOutOfRange()
    {
        QFETCH(QStringList, group);
        QFETCH(QList<double>, read);
        QFETCH(bool, repaired);
        // Group B shows that a repair in the first group does not shift the five-line steps: its
        // -10 must still be found.
        Put(path("VLKRLOCA.txt"), Crlf(group + QStringList{"B", "1", "2", "3", "-10"}));
        // This starts as the opposite of the expected result, so a reader that never sets the flag
        // fails in every row.
        bool changed = !repaired;
        const TSiteList sites = ReadSitesFile(path("VLKRLOCA.txt"), &changed);
        QCOMPARE(sites.size(), std::size_t(2));
        QCOMPARE(changed, repaired);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<double>{sites[0].latitude, sites[0].Longitude, sites[0].Altitude, sites[0].ViewAltitude}), read);
        QCOMPARE(sites[1].ViewAltitude, -10.0);
    }
};

QTEST_GUILESS_MAIN(TestDataFileRanges)
#include "tst_DataFileRanges.moc"
