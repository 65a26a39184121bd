// Where the window opens: a first start at a comfortable portrait size centred on the screen,
// a stored size and place restored, the maximised and full-screen state kept in its own file
// across a restart (with the size to go back to in the settings), the minimum size held.
#include "core/DataFileIO.h"
#include "core/DataFolder.h"
#include "core/SettingsFile.h"
#include "core/WindowStateFile.h"
#include "support/FormFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {

// A fixed UTC moment, so no run depends on the machine's clock or time zone.
const QDateTime Now(QDate(2024, 5, 13), QTime(10, 0), Qt::UTC);

// Opened without the text flag, so line ends come back as stored and a comparison can check
// "\r\n". A file that can't be opened reads as an empty string, which then fails against the
// expected word.
QString ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class WindowPlaceFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    TFormOptions FittingOptions() const
    {
        TFormOptions options = m_fx.Options();
        options.FirstStartFitsScreen = true;
        return options;
    }

    QString DataFile(const QString &name) const { return DataFilePath(m_fx.Data->path(), name); }

    // Stands in for an earlier run that saved its place. It comes after Restart and before Open,
    // because the tests expect the opening form to take its place from this file.
    void StoreSettings(QRect place)
    {
        TSettings s;
        s.WindowLeft = place.x();
        s.WindowTop = place.y();
        s.ClientWidth = place.width();
        s.ClientHeight = place.height();
        QVERIFY(WriteSettingsFile(DataFile(DataFileName::Settings), s));
    }

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and returned early, so no form lives on into the next case.
    void cleanup() { m_fx.Form.reset(); }

    void aFirstStartOpensAtAComfortablePortraitSize()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open(FittingOptions());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(form.height(), qRound(0.7 * screen.height()));
        // The width follows from the height, not from the screen's width: 800 available pixels
        // give a height of 560 and a width of 331.
        QCOMPARE(form.width(), qRound(form.height() * 320.0 / 542));
        // One pixel of slack, since odd and even widths can't both be centred exactly.
        QVERIFY(qAbs(form.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(!form.isMaximized());
    }

    void aStoredSizeAndPlaceAreRestored()
    {
        m_fx.Restart(Now);
        StoreSettings({50, 60, 700, 900});
        TForm1 &form = m_fx.Open(FittingOptions());
        QCOMPARE(form.size(), QSize(700, 900));
        QCOMPARE(form.pos(), QPoint(50, 60));
    }

    void aStoredSizeBelowTheMinimumIsRaisedToIt()
    {
        m_fx.Restart(Now);
        StoreSettings({10, 10, 200, 251});
        TForm1 &form = m_fx.Open(FittingOptions());
        QCOMPARE(form.size(), QSize(320, 529));
        // The minimum must also hold for a later resize, not just for the stored size. The check
        // retries because the window system may answer late.
        form.resize(200, 251);
        QTRY_COMPARE(form.size(), QSize(320, 529));
    }

    void maximisedAndFullScreenSurviveARestart_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("word");
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << "maximized";
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << "fullscreen";
        // The plain state is written out as a word too, so a normal window also leaves a definite
        // entry.
        QTest::newRow("normal") << int(Qt::WindowNoState) << "normal";
    }
    void maximisedAndFullScreenSurviveARestart()
    {
        QFETCH(int, state);
        QFETCH(QString, word);
        m_fx.Restart(Now);
        StoreSettings({40, 30, 400, 700});
        TForm1 &form = m_fx.Open(FittingOptions());
        form.setWindowState(Qt::WindowState(state));
        // A change of window state can arrive asynchronously; saving before it has settled could
        // record the old state.
        QTRY_COMPARE(int(form.windowState()), state);
        form.WriteSettings();
        QCOMPARE(ReadAll(DataFile(DataFileName::WindowState)), word + "\r\n");
        // The settings keep the size the window goes back to, not the screen's.
        const TSettings stored = ReadSettingsFile(DataFile(DataFileName::Settings)).Values;
        QCOMPARE(QSize(stored.ClientWidth, stored.ClientHeight), QSize(400, 700));

        // Nothing is stored again before the second Open, so the state and size checked below can
        // come only from what WriteSettings left behind.
        m_fx.Restart(Now, false);
        TForm1 &again = m_fx.Open(FittingOptions());
        QCOMPARE(int(again.windowState()), state);
        // While maximised or full screen, size() would give the enlarged window; normalGeometry()
        // gives the size it returns to.
        QCOMPARE(again.normalGeometry().size(), QSize(400, 700));
    }

    void anUnknownStateWordOpensNormally()
    {
        m_fx.Restart(Now);
        StoreSettings({40, 30, 400, 700});
        // A bad word may cost only the state: the size from the settings file must still be
        // applied.
        QVERIFY(WriteDataFile(DataFile(DataFileName::WindowState), {"sideways"}));
        TForm1 &form = m_fx.Open(FittingOptions());
        QCOMPARE(form.windowState(), Qt::WindowNoState);
        QCOMPARE(form.size(), QSize(400, 700));
    }
};

QTEST_MAIN(WindowPlaceFormTest)
#include "tst_WindowPlaceForm.moc"
