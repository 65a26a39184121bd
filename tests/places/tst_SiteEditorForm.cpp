// The site editor driven as a user would: opened by key and by its buttons, a town found by
// typing, typed coordinates, bad input, add / rename / delete / choose; then the local clock of
// the chosen site, the first-start question, and the forecast age lines.
#include "astro/SunMoonChart.h"
#include "core/DataFolder.h"
#include "shell/SiteEditor.h"
#include "support/FormFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Finds a child of the editor by object name and type. A missing part ends the whole run through
// qFatal, so callers use the pointer without a check.
template <class T> T *Part(TSiteEditor *editor, const char *name)
{
    T *part = editor->findChild<T *>(name);
    if (!part)
        qFatal("no %s", name);
    return part;
}

void ClickRow(QListWidget *list, int row)
{
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates. The row must exist.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void ClickButton(TSiteEditor *editor, const char *name)
{
    auto *button = Part<QPushButton>(editor, name);
    // A disabled button would swallow the click without a sign. A failed check leaves only this
    // helper; the calling test goes on.
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The SUN chart's hour label of sample k, for a day at the point drawn in the zone.
QImage HourLabel(const QImage &chart, int k)
{
    // A box of 44 by 24 chart units, centred on the sample's x by starting 22 to its left.
    const QRectF label(SunChartX(k) - 22, 318, 44, 24);
    // Chart units become pixels by the ratio of image size to chart size, so the same box works
    // for an image of other dimensions.
    const QTransform units = QTransform::fromScale(double(chart.width()) / SunChartWidth, double(chart.height()) / SunChartHeight);
    return chart.copy(units.mapRect(label).toRect());
}

// Draws the label expected for a moment, place and zone. The size must be that of the chart on
// screen, or the two cut-outs cannot match pixel by pixel.
QImage ChartLabel(TDateTime t, double latitude, double longitude, const char *zone, int k, QSize pixels)
{
    TSunMoonChartInput input;
    if (!ComputeSunMoonDay(t, latitude, longitude, input.Day))
        qFatal("day scan failed");
    input.Zone = QTimeZone(zone);
    return HourLabel(MakeSunMoonElevationImage(input, pixels), k);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as a file without content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TypeInto(QLineEdit *edit, const QString &text)
{
    // Real key events make the field report edits as it does for a user, which setText would not
    // do through textEdited. The old text is selected and removed first, since keyClicks adds to
    // what is there.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class SiteEditorFormTest : public QObject {
    Q_OBJECT
private:
    // Shared by the tests of this class; init restarts it before each one, and cleanup drops the
    // form afterwards.
    TFormFixture m_fx;

    TForm1 &Open()
    {
        TForm1 &form = m_fx.Open();
        // Lets work queued while opening run before the timer is stopped.
        QCoreApplication::processEvents();
        form.TickTimer->stop(); // the test drives the ticks
        // With the timer stopped, a new clock time reaches the form's texts only through a call to
        // Tick, so tests that move the clock must call it themselves.
        form.Tick();
        return form;
    }

    TSiteEditor *OpenEditorByKey(TForm1 &form)
    {
        form.activateWindow();
        // A shortcut fires only in an active window, so the key is not sent before that. The
        // result is null if the window does not become active or no editor opens; callers check
        // for it.
        if (!QTest::qWaitForWindowActive(&form))
            return nullptr;
        QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
        TSiteEditor *editor = form.SiteEditor;
        if (editor && !QTest::qWaitForWindowExposed(editor))
            return nullptr;
        return editor;
    }

    // Finds the text, picks the first result, adds it and chooses it.
    void AddAndChoose(TForm1 &form, TSiteEditor *editor, const QString &text, const QString &name = {})
    {
        TypeInto(Part<QLineEdit>(editor, "SiteSearchEdit"), text);
        auto *results = Part<QListWidget>(editor, "SiteSearchResults");
        // Checked without waiting: the results must be there as soon as the last key is typed.
        QVERIFY(results->count() > 0);
        ClickRow(results, 0);
        // The name has to be typed after the click, because picking a result fills the name field.
        if (!name.isEmpty())
            TypeInto(Part<QLineEdit>(editor, "SiteNameEdit"), name);
        ClickButton(editor, "SiteAddButton");
        // No row is clicked between the two buttons, so this relies on the added site being the
        // selected one.
        ClickButton(editor, "SiteChooseButton");
        // The editor may go away only once the event loop runs; QTRY_VERIFY keeps processing
        // events until the pointer is null or its time is up.
        QTRY_VERIFY(form.SiteEditor.isNull());
        form.Tick();
    }

private Q_SLOTS:
    // Noon UTC on a day in northern summer time, on which the clock texts in the tests are based.
    // A false second argument, used further down, keeps the files saved so far for the reopened
    // form.
    void init() { m_fx.Restart(Utc(2024, 5, 14, 12, 0)); }
    void cleanup() { m_fx.Form.reset(); }

    void typingTromsoFindsItAndItsClockIsOsloTime()
    {
        TForm1 &form = Open();
        TSiteEditor *editor = OpenEditorByKey(form);
        QVERIFY(editor);
        TypeInto(Part<QLineEdit>(editor, "SiteSearchEdit"), "tromso");
        auto *results = Part<QListWidget>(editor, "SiteSearchResults");
        QVERIFY(results->item(0)->text().startsWith("Tromsø, Norway — N69°38'"));
        QVERIFY(results->item(0)->text().endsWith("(Europe/Oslo)"));
        ClickRow(results, 0);
        // Picking the result has already put the town's name into the field, ready to be added.
        QCOMPARE(Part<QLineEdit>(editor, "SiteNameEdit")->text(), QString("Tromsø"));
        const size_t before = form.Place.Sites.size();
        ClickButton(editor, "SiteAddButton");
        QCOMPARE(form.Place.Sites.size(), before + 1);
        ClickButton(editor, "SiteChooseButton");
        QTRY_VERIFY(form.SiteEditor.isNull());
        form.Tick();

        QCOMPARE(form.Place.HomeSite.Name, QString("Tromsø"));
        QCOMPARE(form.Place.TrackPoint.Latitude, 69.6489);
        QCOMPARE(form.Place.TrackPoint.Longitude, 18.9551);
        // Latitude 69.6489: 0.6489 x 60 = 38.934, so 38 minutes, and 0.934 x 60 gives 56 seconds.
        // Longitude 18.9551 gives 57 minutes and 18 seconds in the same way.
        QCOMPARE(m_fx.Text("Text2"), QString("N69°38'56\" E18°57'18\""));
        QCOMPARE(m_fx.Text("LocalClock3D"), QString("14 May 2024 14:00 CEST"));
        QCOMPARE(m_fx.Text("LocalClockSky"), QString("14 May 2024 14:00 CEST"));

        // The SUN chart's hours in Oslo summer time (UT+2).
        ClickTab(form, TTab::Sun);
        QTRY_COMPARE(form.ShownTab(), TTab::Sun);
        QTRY_VERIFY(!m_fx.Item<TImageItem>("Image59")->Image().isNull());
        const QImage chart = m_fx.Item<TImageItem>("Image59")->Image();
        const TDateTime now = EncodeDateTime(2024, 5, 14, 12);
        // Zone names of the Etc/GMT kind have their sign reversed: Etc/GMT-2 is two hours ahead of
        // UTC, as Oslo is in summer.
        QCOMPARE(HourLabel(chart, 12), ChartLabel(now, 69.6489, 18.9551, "Etc/GMT-2", 12, chart.size()));
        // The label must also differ from the UTC one; otherwise a blank cut-out, or one that
        // ignores the zone, would pass the line above.
        QVERIFY(HourLabel(chart, 12) != ChartLabel(now, 69.6489, 18.9551, "UTC", 12, chart.size()));

        // Stored in the sites file, its format unchanged, and back after a restart.
        const TSiteList stored = ReadSitesFile(DataFilePath(m_fx.Data->path(), DataFileName::Sites));
        QCOMPARE(stored.back().Name, QString("Tromsø"));
        QCOMPARE(stored.back().latitude, 69.6489);
        m_fx.Restart(Utc(2024, 5, 14, 12, 0), false);
        TForm1 &again = Open();
        QCOMPARE(again.Place.Sites.back().Name, QString("Tromsø"));
    }

    void typedSouthernCoordinatesGiveHobartTime()
    {
        TForm1 &form = Open();
        Click(m_fx.Item("SiteButton3D"));
        TSiteEditor *editor = form.SiteEditor;
        QVERIFY(editor);
        // 42 + 52/60 + 48/3600 = 42.88, negative for south. Coordinates give a result row to pick
        // just as a town does, and the name comes from the last argument.
        AddAndChoose(form, editor, "42°52'48\"S 147°19'48\"E", "Hobart");
        QCOMPARE(form.Place.HomeSite.Name, QString("Hobart"));
        QVERIFY(std::fabs(form.Place.TrackPoint.Latitude + 42.88) < 1e-9);
        // May is winter in Hobart, so the offset is the standard ten hours: 12:00 UTC is 22:00.
        QCOMPARE(m_fx.Text("LocalClock3D"), QString("14 May 2024 22:00 AEST"));
    }

    void badCoordinatesSayWhyAndSaveNothing()
    {
        TForm1 &form = Open();
        // The button clicked next belongs to the Sky tab, which has to be shown first.
        TabToSky(form);
        Click(m_fx.Item("SiteButtonSky"));
        TSiteEditor *editor = form.SiteEditor;
        QVERIFY(editor);
        // The texts fail by a latitude beyond 90, by 75 minutes of arc, and by a character that
        // has no place in a coordinate.
        for (const QString &text : {QString("91, 18"), QString("69°39'N 18°75'E"), QString("12 #")}) {
            TypeInto(Part<QLineEdit>(editor, "SiteSearchEdit"), text);
            QVERIFY(!Part<QLabel>(editor, "SiteMessage")->text().isEmpty());
            QCOMPARE(Part<QListWidget>(editor, "SiteSearchResults")->count(), 0);
            QVERIFY(!Part<QPushButton>(editor, "SiteAddButton")->isEnabled());
        }
        // Reads the message left by the last text of the loop, "12 #", so that one has to stay
        // last.
        QVERIFY(Part<QLabel>(editor, "SiteMessage")->text().contains("does not belong"));
        // Plain letters are taken as a name, so the message speaks of towns and not of
        // coordinates.
        TypeInto(Part<QLineEdit>(editor, "SiteSearchEdit"), "qqqxz");
        QCOMPARE(Part<QLabel>(editor, "SiteMessage")->text(), QString("No town of that name."));
        QCOMPARE(form.Place.Sites.size(), size_t(3));
    }

    void renameDeleteAndFoldedNames()
    {
        TForm1 &form = Open();
        TSiteEditor *editor = OpenEditorByKey(form);
        QVERIFY(editor);
        auto *sites = Part<QListWidget>(editor, "SiteList");
        // The click decides which site the name field and the rename button act on.
        ClickRow(sites, 1);
        TypeInto(Part<QLineEdit>(editor, "SiteNameEdit"), "North magnetic pole");
        ClickButton(editor, "SiteRenameButton");
        QCOMPARE(form.Place.Sites[1].Name, QString("North magnetic pole"));
        ClickRow(sites, 0); // the home site, renamed, stays the one selected
        TypeInto(Part<QLineEdit>(editor, "SiteNameEdit"), "Svalbard");
        ClickButton(editor, "SiteRenameButton");
        QCOMPARE(form.ComboBoxSite->currentIndex(), 0);
        QCOMPARE(form.Place.HomeSite.Name, QString("Svalbard"));
        ClickRow(sites, 2);
        ClickButton(editor, "SiteDeleteButton");
        QCOMPARE(form.Place.Sites.size(), size_t(2));

        // A name the 8-bit sites file cannot hold is spelled in Latin letters, not lost.
        TypeInto(Part<QLineEdit>(editor, "SiteSearchEdit"), "lodz");
        ClickRow(Part<QListWidget>(editor, "SiteSearchResults"), 0);
        ClickButton(editor, "SiteAddButton");
        // Only the letters that do not fit are replaced: Ł and ź become L and z, while ó stays.
        QCOMPARE(form.Place.Sites.back().Name, QString("Lódz"));
        const TSiteList stored = ReadSitesFile(DataFilePath(m_fx.Data->path(), DataFileName::Sites));
        QCOMPARE(stored.size(), size_t(3));
        QCOMPARE(stored[1].Name, QString("North magnetic pole"));
        QCOMPARE(stored[2].Name, QString("Lódz"));
        // Index counts from 1, and the deleted site leaves no gap: the site at position 2 has
        // number 3.
        QCOMPARE(stored[2].Index, 3);
        ClickButton(editor, "SiteCloseButton");
        QTRY_VERIFY(form.SiteEditor.isNull());
    }

    void clockFollowsDaylightSavingChange()
    {
        // Oslo changes to summer time at 01:00 UTC on this day. 00:30 UTC is 01:30 CET and 01:30
        // UTC is 03:30 CEST, so one hour of real time moves the local clock by two.
        m_fx.Restart(Utc(2024, 3, 31, 0, 30));
        TForm1 &form = Open();
        AddAndChoose(form, OpenEditorByKey(form), "oslo");
        QCOMPARE(m_fx.Text("LocalClock3D"), QString("31 Mar 2024 01:30 CET"));
        m_fx.Clock->Set(Utc(2024, 3, 31, 1, 30));
        form.Tick();
        QCOMPARE(m_fx.Text("LocalClock3D"), QString("31 Mar 2024 03:30 CEST"));
    }

    void firstStartAsksOnce()
    {
        TFormOptions options = m_fx.Options();
        options.AskWhereAtFirstStart = true;
        // Keeps "not set" apart from "set but empty", so that the variable can be put back exactly
        // as it was.
        const std::optional<QByteArray> systemZone =
            qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
        // The system zone is read from TZ, which belongs to the whole process; it must be set
        // before the form opens and guesses a town.
        qputenv("TZ", "Europe/Oslo");
        TForm1 &form = m_fx.Open(options);
        QTRY_VERIFY(!form.SiteEditor.isNull());
        // Restored before the checks that follow, since a failed one returns from the test and
        // would leave Oslo in place for later tests.
        if (systemZone)
            qputenv("TZ", *systemZone);
        else
            qunsetenv("TZ");
        QCOMPARE(form.SiteEditor->windowTitle(), QString("Where are you?"));
        // The guess from the system's zone is in the search box, its results below.
        QCOMPARE(Part<QLineEdit>(form.SiteEditor, "SiteSearchEdit")->text(), QString("Oslo"));
        QVERIFY(Part<QListWidget>(form.SiteEditor, "SiteSearchResults")->item(0)->text().startsWith("Oslo, Norway"));
        ClickButton(form.SiteEditor, "SiteCloseButton"); // skipping keeps the default sites
        QTRY_VERIFY(form.SiteEditor.isNull());
        QCOMPARE(form.Place.Sites.size(), size_t(3));

        m_fx.Restart(Utc(2024, 5, 14, 12, 0), false);
        TForm1 &again = m_fx.Open(options);
        // An editor that must not appear cannot be waited for, so the event loop gets a fixed time
        // in which the question could have come up.
        QTest::qWait(200);
        // The options ask again, but closing the editor without choosing a site has already
        // counted as an answer.
        QVERIFY(again.SiteEditor.isNull());
    }

    void clockOrderIsChosenInTheEditorAndKept()
    {
        TForm1 &form = Open();
        QCOMPARE(m_fx.Text("Text15"), QString("14:00 CEST")); // local first by default
        Click(m_fx.Item("SiteButton3D"));
        TSiteEditor *editor = form.SiteEditor;
        QVERIFY(editor);
        QVERIFY(Part<QRadioButton>(editor, "LocalFirstButton")->isChecked());
        QTest::mouseClick(Part<QRadioButton>(editor, "UtFirstButton"), Qt::LeftButton);
        // The new order shows at once, without a tick or a press of the choose button.
        QCOMPARE(m_fx.Text("Text15"), QString("12:00 UT"));
        QCOMPARE(m_fx.Text("Text16"), QString("12:00 UT"));
        ClickButton(editor, "SiteCloseButton");
        QTRY_VERIFY(form.SiteEditor.isNull());

        // The SUN chart's hours follow in UT.
        ClickTab(form, TTab::Sun);
        QTRY_COMPARE(form.ShownTab(), TTab::Sun);
        QTRY_VERIFY(!m_fx.Item<TImageItem>("Image59")->Image().isNull());
        const QImage chart = m_fx.Item<TImageItem>("Image59")->Image();
        QCOMPARE(HourLabel(chart, 12), ChartLabel(EncodeDateTime(2024, 5, 14, 12), form.Place.TrackPoint.Latitude,
                                                  form.Place.TrackPoint.Longitude, "UTC", 12, chart.size()));

        // Kept in a file of its own; the settings file is not touched.
        const QString settings = DataFilePath(m_fx.Data->path(), DataFileName::Settings);
        // The settings file may not exist yet; the bytes are then empty and the comparison at the
        // end is left out.
        const QByteArray settingsBefore = QFile::exists(settings) ? ReadBytes(settings) : QByteArray();
        m_fx.Restart(Utc(2024, 5, 14, 12, 0), false);
        TForm1 &again = Open();
        QCOMPARE(m_fx.Text("Text15"), QString("12:00 UT"));
        Click(m_fx.Item("SiteButton3D"));
        QVERIFY(Part<QRadioButton>(again.SiteEditor, "UtFirstButton")->isChecked());
        QTest::mouseClick(Part<QRadioButton>(again.SiteEditor, "LocalFirstButton"), Qt::LeftButton);
        QCOMPARE(m_fx.Text("Text15"), QString("14:00 CEST"));
        // The second change replaces the first in the file, so the file follows each click on the
        // two buttons.
        QCOMPARE(ReadClockOrderFile(DataFilePath(m_fx.Data->path(), ClockOrderFileName)), TClockOrder::LocalFirst);
        if (!settingsBefore.isEmpty())
            QCOMPARE(ReadBytes(settings), settingsBefore);
    }

    void forecastAgeIsShownWhereKpIs()
    {
        TForm1 &form = Open();
        for (const char *line : {"ForecastAgeSky", "ForecastAgeFcst"})
            QCOMPARE(m_fx.Text(line), QString("No forecast: Kp 3.0 assumed"));
        QCOMPARE(m_fx.Text("ForecastAge3D"), QString("No forecast"));
        QVERIFY(m_fx.Item("OvalKpLine3D")->isVisible());
        QCOMPARE(m_fx.Text("OvalKpLine3D"), QString("Ovals: assumed Kp 3.0"));
        // Kept from before the forecast arrives, to be compared with the dial drawn afterwards.
        const QImage assumedDial = m_fx.Item<TImageItem>("Image7")->Image();

        // A download delivered: the log says when, and the age line follows the clock.
        std::array<TForecastFileEntry, ForecastFileEntries> entries{};
        for (int j = 0; j < ForecastFileEntries; ++j)
            entries[j] = {EncodeDateTime(2024, 5, 14) + j / 8.0, 3};
        QVERIFY(WriteForecastFile(DataFilePath(m_fx.Data->path(), DataFileName::Forecast), entries));
        form.LogForecastDelivery(true, EncodeDateTime(2024, 5, 14, 0, 30));
        // Issued at 00:30 UTC, which is 02:30 CEST. At 15:40 UTC the age is 15 hours and 10
        // minutes, shown as 15 h.
        m_fx.Clock->Set(Utc(2024, 5, 14, 15, 40));
        form.Tick();
        QCOMPARE(m_fx.Text("ForecastAge3D"), QString("Forecast issued 14 May 02:30 CEST, 15 h ago"));
        QVERIFY(!m_fx.Item("OvalKpLine3D")->isVisible());
        // The forecast holds Kp 3 throughout, the same as the assumed value, so a change of Kp
        // cannot explain the difference.
        QVERIFY(m_fx.Item<TImageItem>("Image7")->Image() != assumedDial); // the dial's note is gone
        QCOMPARE(m_fx.Item<TImageItem>("Image9")->Image(), m_fx.Item<TImageItem>("Image7")->Image());

        // Kept across a restart; days later it is out of date.
        m_fx.Restart(Utc(2024, 5, 18, 12, 0), false);
        // More than four days after the issue the saved forecast no longer covers the present, and
        // the assumed Kp returns.
        Open();
        QCOMPARE(m_fx.Text("ForecastAgeSky"), QString("Forecast out of date: Kp 3.0 assumed"));
        QCOMPARE(m_fx.Text("OvalKpLine3D"), QString("Ovals: assumed Kp 3.0"));
    }

private:
    void TabToSky(TForm1 &form)
    {
        ClickTab(form, TTab::Sky);
        // Waits until the form reports the tab as shown, so callers can click what is on it.
        QTRY_COMPARE(form.ShownTab(), TTab::Sky);
    }
};

// Widgets need a full QApplication, which QTEST_MAIN sets up; the guiless variant would not do
// here.
QTEST_MAIN(SiteEditorFormTest)
#include "tst_SiteEditorForm.moc"
