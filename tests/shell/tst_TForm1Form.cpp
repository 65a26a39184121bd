// The main window driven as a user would: ticks of the update cycle with a fixed clock, the
// time sliders, the "Now" buttons, layout, tabs, message lines, sound switch and shutdown.
#include "astro/SunMoonChart.h"
#include "astro/TimeAngle.h"
#include "core/ProgramFormat.h"
#include "forecast/KpChart.h"
#include "shell/LaserTarget.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

Q_DECLARE_METATYPE(TApplicationEvent)

class TForm1Test : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx; // one data folder for all tests

    // Builds a fresh window in the fixture. With show it is also shown and its timer stopped, so a
    // test moves the cycle only by its own Tick() calls; without show it stays as constructed.
    TForm1 &Form(bool show = true)
    {
        TForm1 &form = m_fx.Create();
        // Away from the corner where the other window tests of a parallel run open theirs.
        form.move(std::max(0, QGuiApplication::primaryScreen()->geometry().width() - 660), 0);
        if (show) {
            m_fx.Show();
            // The show events are handled first: showing the window starts the tick timer, so a
            // stop before that would not last.
            QCoreApplication::processEvents();
            form.TickTimer->stop(); // the test drives the ticks
        }
        return form;
    }

private Q_SLOTS:
    // Each test starts at 17:47:03.250 UTC on 25 December 2025, and most expected times below come
    // from this moment. The quarter second matters where a view time is compared exactly.
    void init() { m_fx.Restart(Utc(2025, 12, 25, 17, 47, 3, 250), false); }

    // Runs after a failed test too, so the next one never meets an old window.
    void cleanup() { m_fx.Form.reset(); }

    // Checks the window twice: as constructed, with the settings applied but nothing shown, and
    // after its first exposure. StartPhase tells the two apart, going from -1 to 0; the first tick
    // then takes it to 2.
    void startsWithCaptionSizeAndTabs()
    {
        TForm1 &form = Form(false);
        QCOMPARE(form.windowTitle(), QString("Velkaro Skyfarer – My Location"));
        QCOMPARE(form.minimumSize(), QSize(320, 529)); // the settings then give the client size
        QCOMPARE(form.Cycle.StartPhase, -1);
        QCOMPARE(form.DataFolder, m_fx.Data->path());
        QCOMPARE(form.SnapshotFolder, m_fx.Data->filePath("Snapshots"));
        QCOMPARE(form.Cycle.ViewTime, FromQDateTime(m_fx.Clock->NowUtc()));
        QVERIFY(form.SoundOn());
        // Sets the switch through the form and puts it back on, so the rest of the test runs with
        // the state of the start.
        form.SetSoundOn(false);
        QVERIFY(!form.SoundOn());
        form.SetSoundOn(true);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Cycle.StartPhase, 0);
        const QSize view = form.GlobeView->size();
        QCOMPARE(view, QSize(form.width(), form.height() - 49));
        QCOMPARE(form.windowTitle(), QString("Velkaro Skyfarer – My Location")); // no pixel sizes
        QVERIFY(form.TickTimer->isActive());
        QCOMPARE(form.TickTimer->interval(), 1000);
        auto *tabs = m_fx.Item<QTabWidget>("TabControl1");
        const QStringList captions{"", "3D", "SKY", "SUN", "FCST", "QUIZ", "x", "?"};
        // A tab's position is its TTab value, so this also fixes the order of the enumeration. The
        // two hidden tabs keep their captions and positions; removing them would shift the others.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->isTabVisible(i), TTab(i) != TTab::Settings && TTab(i) != TTab::Unused);
        }
        // The forecast tab is visible but cannot be chosen as long as there is no valid forecast.
        QVERIFY(!tabs->isTabEnabled(int(TTab::Forecast)));
        QCOMPARE(form.ShownTab(), TTab::Globe);
        QVERIFY(form.Stage(TTab::Globe)->IsPaced());
        QCOMPARE(form.Stage(TTab::Globe)->objectName(), QString("Viewport3D1"));
        QVERIFY(m_fx.Item("amenu")->isVisible());
    }

    // Follows two counters that begin close to their wrap, so that the first round of work comes
    // soon after the start instead of after a full period.
    void firstTicksScheduleRefreshAndForecastCheck()
    {
        TForm1 &form = Form();
        // The refresh counter runs to 15 and goes on with 1, which it reaches on the third tick;
        // that tick is the refresh step.
        const int refresh[] = {14, 15, 1, 2, 3, 4};
        // The forecast counter wraps in the same way after 3600, here on the sixth tick.
        const int forecast[] = {3596, 3597, 3598, 3599, 3600, 1};
        for (int tick = 0; tick < 6; ++tick) {
            form.Tick();
            QCOMPARE(form.Cycle.StartPhase, 2);
            QCOMPARE(form.Cycle.RefreshTickCount, refresh[tick]);
            QCOMPARE(form.Cycle.ForecastTickCount, forecast[tick]);
            // The helper stopped the timer, so an active one here means that Tick() itself starts
            // it again.
            QVERIFY(form.TickTimer->isActive());
        }
        QCOMPARE(m_fx.Text("Text7"),
                 QString("Hint: Rotate and zoom to click on planets or star signs with the laser"));
    }

    void tickShowsClockTexts()
    {
        TForm1 &form = Form();
        // Drops the 250 ms that init() set, because the view time is compared with a whole second
        // below.
        m_fx.Clock->Set(Utc(2025, 12, 25, 17, 47, 3));
        form.Tick();
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25, 17, 47, 3));
        QCOMPARE(form.Cycle.ClockText, QString("25.12.25 17:47:03 UT"));
        // The Julian day is derived from the view time and not from a second reading of the clock,
        // so the two cannot differ.
        QCOMPARE(form.View.JulianDay, JulianDay(form.Cycle.ViewTime));
        const QString clock = "25.12.25 17:47:03 UT\n" + FormatHMS(form.View.AstDeg) + " apparent solar time";
        QCOMPARE(m_fx.Text("Text3"), clock);
        QCOMPARE(m_fx.Text("RecText2"), clock);
        // The slider labels in the site's local time (the home site keeps Central European Time).
        QCOMPARE(m_fx.Text("Text15"), QString("18:47 CET"));
        QCOMPARE(m_fx.Text("Text16"), QString("18:47 CET"));
        // The sliders count the seconds of the UT day, here 17:47:03 or 64023, while their labels
        // show local time, one hour later in winter.
        QCOMPARE(m_fx.Item<QSlider>("TimeOfDay1")->value(), 17 * 3600 + 47 * 60 + 3);
        QCOMPARE(m_fx.Item<QSlider>("TimeOfDay2")->value(), 17 * 3600 + 47 * 60 + 3);
    }

    void spokenByTheCycle_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }

    // Goes through the greeting, a dragged slider and the "Now" buttons and compares the whole
    // list, so a missing, additional or reordered phrase fails. With the sound off nothing may
    // reach the voice.
    void spokenByTheCycle()
    {
        QFETCH(bool, sound);
        TForm1 &form = Form();
        form.SetSoundOn(sound);
        form.Tick();
        // Slider value 0 is 00:00 UT and is spoken as local time, 01:00 CET.
        DragThumb(m_fx.Item<QSlider>("TimeOfDay1"), 0);
        // "Now" is asked for twice, by a direct call of the handler and by a click, but the
        // expected list holds it once.
        form.NowButton3DClick(nullptr);
        Click(m_fx.Item("Image29"));
        const QStringList expected{"Welcome to Velkaro, Skyfarer", "01:00 CET", "Now"};
        QCOMPARE(m_fx.Voice->said, sound ? expected : QStringList());
    }

    // The whole hours are cut towards zero: five and a half hours give 5, and minus three and a
    // half give -3, not -4.
    void utcOffsetHours_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<int>("hours");
        QTest::newRow("+5:30") << 19800 << 5;
        QTest::newRow("-3:30") << -12600 << -3;
        QTest::newRow("+1") << 3600 << 1;
    }

    void utcOffsetHours()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(int, hours);
        // Local clock 12:00 in the zone: the view time is the local time less the offset.
        const QDateTime local(QDate(2026, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, offsetSeconds);
        // The fixture's clock takes the moment in UTC and the zone's offset separately, so both
        // are needed to make it 12:00 locally.
        m_fx.Clock->Set(local.toUTC());
        m_fx.Clock->SetOffset(offsetSeconds);
        TForm1 &form = Form();
        form.Tick();
        QCOMPARE(form.Cycle.UtcOffsetHours, hours);
        // The view time uses the exact offset and not the whole hours: for +5:30 it is 12:00 less
        // 19800 s, which is 06:30 UT. With 5 hours it would be half an hour off.
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2026, 6, 1, 12) - offsetSeconds / 86400.0);
    }

    void nowButtonMakesNextTickARefreshStep()
    {
        TForm1 &form = Form();
        // Five ticks take the refresh counter through 14, 15, 1, 2 to 3, so an ordinary sixth tick
        // would give 4.
        for (int tick = 0; tick < 5; ++tick)
            form.Tick();
        QCOMPARE(form.Cycle.RefreshTickCount, 3);
        // The last tick left the timer running; it is stopped so that the check after the click
        // shows what the button does.
        form.TickTimer->stop();
        form.Camera.GestureActive = true;
        Click(m_fx.Item("Image29"));
        QVERIFY(form.TickTimer->isActive());
        QVERIFY(!form.Camera.GestureActive);
        form.Tick();
        // The counter stands at 1 as it does after a wrap, so the views are refreshed at once and
        // not many ticks later.
        QCOMPARE(form.Cycle.RefreshTickCount, 1);
    }

    // The two ends of the slider. The last second, 23:59:59 UT, already reads 00:59 in local time;
    // the date of the view must still stay on the UT day.
    void sliderReleaseFreezesTheTimeOfDay_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("ut");
        QTest::newRow("last second") << 86399 << "00:59 CET" << "23:59";
        QTest::newRow("midnight") << 0 << "01:00 CET" << "00:00";
    }

    // While the thumb is held, the label follows it and the clock's timer keeps running. Only the
    // release stops the timer, sets the view time and brings the other slider and its label into
    // line.
    void sliderReleaseFreezesTheTimeOfDay()
    {
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, ut);
        TForm1 &form = Form();
        form.Tick();
        auto *slider = m_fx.Item<QSlider>("TimeOfDay1");
        PressAndDragThumb(slider, value);
        QCOMPARE(m_fx.Text("Text15"), shown);
        QVERIFY(form.TickTimer->isActive());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, SliderThumbAt(slider, value));

        QCOMPARE(slider->value(), value);
        QVERIFY(!form.TickTimer->isActive());
        // The day is kept and only the time of day replaced: the value is divided by the 86400
        // seconds of a day, as the view time counts in days.
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25) + value / 86400.0);
        QCOMPARE(m_fx.Text("Text15"), shown);
        QCOMPARE(m_fx.Text("Text16"), shown);
        QCOMPARE(m_fx.Item<QSlider>("TimeOfDay2")->value(), value);
        QCOMPARE(FormatDate(form.Cycle.ViewTime), QString("25.12.25"));
        // The clock text stays in UT, unlike the slider labels, so the two are checked against
        // different columns.
        QVERIFY(m_fx.Text("Text3").startsWith("25.12.25 " + ut));
    }

    // Keys step the time at once; the time is spoken once, when the keys rest.
    void heldArrowKeySpeaksTheLastTimeOnce()
    {
        TForm1 &form = Form();
        form.Tick();
        auto *slider = m_fx.Item<QSlider>("TimeOfDay1");
        slider->setFocus();
        // Home goes to 0 and PageUp adds 900 s, a quarter of an hour: 00:15 UT, shown as 01:15
        // CET.
        QTest::keyClick(slider, Qt::Key_Home);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(slider->value(), 900);
        QCOMPARE(m_fx.Text("Text15"), QString("01:15 CET"));
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25, 0, 15));
        // A key step freezes the time at once, with no release to wait for as with the mouse.
        QVERIFY(!form.TickTimer->isActive());
        // The greeting of the first tick is the first entry, the time the second. It is spoken
        // with a delay, so the test has to wait for it.
        QTRY_COMPARE(m_fx.Voice->said.size(), 2);
        QCOMPARE(m_fx.Voice->said.last(), QString("01:15 CET"));

        // A held key repeats: presses and releases marked as repeats, then the real release.
        const auto send = [slider](QEvent::Type type, bool repeat) {
            // The last argument marks the event as a repeat; with that mark a release does not
            // mean that the user let go of the key.
            QKeyEvent key(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
            QCoreApplication::sendEvent(slider, &key);
        };
        send(QEvent::KeyPress, false);
        for (int step = 0; step < 30; ++step) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        // One real press and 30 repeats make 31 steps of 60 s: 900 + 1860 = 2760 s, which is 00:46
        // UT or 01:46 CET.
        QCOMPARE(slider->value(), 900 + 31 * 60);
        QCOMPARE(m_fx.Text("Text15"), QString("01:46 CET"));
        QTest::qWait(1200); // still held
        QCOMPARE(m_fx.Voice->said.size(), 2);
        send(QEvent::KeyRelease, false);
        QTRY_COMPARE(m_fx.Voice->said.size(), 3);
        QCOMPARE(m_fx.Voice->said.last(), QString("01:46 CET"));
        // Waits once more after the phrase, so a late second one would be noticed.
        QTest::qWait(1200);
        QCOMPARE(m_fx.Voice->said.size(), 3);
    }

    // During the drag only the label beside this slider changes and the one on the other tab keeps
    // the clock's time. The release copies the value across and sets the view time.
    void secondSliderCopiesItsValue()
    {
        TForm1 &form = Form();
        form.Tick();
        m_fx.ClickTab(TTab::Sky);
        auto *slider = m_fx.Item<QSlider>("TimeOfDay2");
        PressAndDragThumb(slider, 0);
        QCOMPARE(m_fx.Text("Text16"), QString("01:00 CET"));
        QCOMPARE(m_fx.Text("Text15"), QString("18:47 CET"));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, SliderThumbAt(slider, 0));
        QCOMPARE(m_fx.Item<QSlider>("TimeOfDay1")->value(), 0);
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25));

        Click(m_fx.Item("Image30"));
        // Pressing "Now" on this tab starts the timer again, and the next tick takes the clock's
        // moment in place of the frozen one, down to its 250 ms.
        QVERIFY(form.TickTimer->isActive());
        form.Tick();
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25, 17, 47, 3, 250));
    }

    // The sky view keeps the zoom and turn the user gave it when a slider fixes the time.
    void sliderReleaseKeepsTheSkyView()
    {
        TForm1 &form = Form();
        form.Tick();
        m_fx.ClickTab(TTab::Sky);
        auto *sky = m_fx.Item("Image6");
        const QSizeF home = sky->Size();
        // Enlarges the sky first, so that a reset to the home size would show in the comparison at
        // the end.
        m_fx.Click("Image21");
        QVERIFY(sky->Size().width() > home.width());
        auto *dial = m_fx.Item("ArcDial1");
        QWidget *viewport = Viewport(dial);
        const QPointF centre = dial->boundingRect().center();
        // Drags the dial from 25 units above its centre to 25 units right of it, a quarter turn
        // clockwise. The result may miss 90° by less than 5°, since the pointer moves in whole
        // pixels.
        QTest::mousePress(viewport, Qt::LeftButton, {}, ViewPoint(dial, centre + QPointF(0, -25)));
        QTest::mouseMove(viewport, ViewPoint(dial, centre + QPointF(25, 0)));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, ViewPoint(dial, centre + QPointF(25, 0)));
        const QSizeF zoomed = sky->Size();
        const double turned = sky->rotation();
        QVERIFY2(qAbs(turned - 90) < 5, qPrintable(QString::number(turned)));

        DragThumb(m_fx.Item<QSlider>("TimeOfDay2"), 0);
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25));
        // Compared with the values measured just before the slider moved, not with nominal ones,
        // so any change made by the release counts.
        QCOMPARE(sky->Size(), zoomed);
        QCOMPARE(sky->rotation(), turned);
    }

    // Only a tap on a chart's plot freezes the time; its texts leave the clock running.
    void chartTapsFreezeTimeOnlyOnThePlot_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::addColumn<QString>("chart");
        QTest::newRow("SUN") << TTab::Sun << "Image59";
        QTest::newRow("FCST") << TTab::Forecast << "Image58";
    }

    void chartTapsFreezeTimeOnlyOnThePlot()
    {
        QFETCH(TTab, tab);
        QFETCH(QString, chart);
        TForm1 &form = Form();
        form.Forecast.Valid = true; // the built-in forecast, to have a chart on the FCST tab
        // No download runs here that would enable the tab, and a disabled one could not be
        // clicked.
        form.Tabs->setTabEnabled(int(TTab::Forecast), true);
        form.Tick();
        m_fx.ClickTab(tab);
        auto *item = m_fx.Item(qPrintable(chart));
        // Per point: inside the plot, and on what a tap there picks (an hour, a bar).
        const auto tap = [&](QPointF p) -> std::pair<bool, bool> {
            // Asks the chart's own pick function with the item's present size, so the test follows
            // the layout instead of carrying coordinates of its own.
            if (tab == TTab::Sun) {
                const TSunChartTap t = PickSunChart(p.x(), p.y(), item->Width(), item->Height());
                return {t.InPlot, t.Hour.has_value()};
            }
            const TKpChartTap t = PickKpChart(p.x(), p.y(), item->Width(), item->Height());
            return {t.InPlot, t.Bar.has_value()};
        };
        // Searches the chart in steps of 8 for one point off the plot and one on it that also
        // picks something. A point on the plot that picks nothing serves as neither.
        std::optional<QPointF> outside, inside;
        for (double y = 4; y < item->Height() - 40; y += 8)
            for (double x = 4; x < item->Width() - 60; x += 8) {
                const QPointF p(x, y);
                // Leaves out points where another item lies on top, because a click there would
                // not reach the chart.
                if (item->scene()->itemAt(item->mapToScene(p), {}) != item)
                    continue;
                const auto [plot, target] = tap(p);
                if (!outside && !plot)
                    outside = p;
                if (!inside && plot && target)
                    inside = p;
            }
        // Both points must have been found before they are dereferenced below.
        QVERIFY(outside && inside);
        // The tap outside comes first, while the tick's timer is still running; after the tap
        // inside it is stopped and the check would say nothing.
        Click(item, *outside);
        QVERIFY(form.TickTimer->isActive());
        Click(item, *inside);
        QVERIFY(!form.TickTimer->isActive());
    }

    void heldThumbSuspendsTheClock()
    {
        TForm1 &form = Form();
        form.Tick();
        const TDateTime before = form.Cycle.ViewTime;
        const int refresh = form.Cycle.RefreshTickCount;
        auto *slider = m_fx.Item<QSlider>("TimeOfDay1");
        // Pressed where the thumb stands, so the value does not jump and only the holding counts.
        QTest::mousePress(slider, Qt::LeftButton, {}, SliderThumbAt(slider, slider->value()));
        QVERIFY(slider->isSliderDown());
        m_fx.Clock->Set(Utc(2025, 12, 25, 18, 0, 0));
        // A tick under a held thumb leaves the view time and the refresh counter alone, although
        // the clock has moved on to 18:00. It still keeps the timer going, so the clock resumes
        // later.
        form.Tick();
        QCOMPARE(form.Cycle.ViewTime, before);
        QCOMPARE(form.Cycle.RefreshTickCount, refresh);
        QVERIFY(form.TickTimer->isActive());
        // A held thumb on a tab that is not showing does not stop the clock.
        m_fx.ClickTab(TTab::Sun);
        form.Tick();
        QCOMPARE(form.Cycle.ViewTime, EncodeDateTime(2025, 12, 25, 18));
    }

    // The magnitude has one decimal, with a plus sign above zero and none at zero; -2.04 becomes
    // -2.0. The planet's caption ends with its distance, the Moon's with its lit percentage.
    void bodyTargetCaption_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<QString>("caption");
        QTest::newRow("planet") << 4 << 1.2 << QString::fromUtf8("Mars m+1.2 RA 05h34'31\" DEC 23.4° 1.52AU");
        QTest::newRow("bright") << 4 << -2.04 << QString::fromUtf8("Mars m-2.0 RA 05h34'31\" DEC 23.4° 1.52AU");
        QTest::newRow("zero") << 4 << 0.0 << QString::fromUtf8("Mars m0.0 RA 05h34'31\" DEC 23.4° 1.52AU");
        QTest::newRow("moon") << 1 << -12.74 << QString::fromUtf8("Moon m-12.7 RA 05h34'31\" DEC 23.4° 45.6%");
    }

    void bodyTargetCaption()
    {
        QFETCH(int, index);
        QFETCH(double, magnitude);
        QFETCH(QString, caption);
        TOrbital_Elements body;
        body.Name = index == 1 ? "Moon" : "Mars";
        body.Mv = magnitude;
        // The right ascension is held in degrees, 15 to the hour: 5 h 34 min 31.4 s is about
        // 83.63°, and the caption shows it without the fraction of a second.
        body.RA = (5 + 34 / 60.0 + 31.4 / 3600.0) * 15;
        body.DEC = 23.4;
        body.DISTANCE = 1.5234;
        body.Phase = 45.63;
        QCOMPARE(BodyTargetCaption(body, index), caption);
    }

    // Points the laser at the body with index 4 by setting the selection directly, then expects
    // its caption and a direction vector from the cycle alone.
    void laserTargetLineOnTheRefreshStep()
    {
        TForm1 &form = Form();
        form.Selection.LaserTargetKind = 2;
        form.Selection.LaserBody = 4;
        form.Tick();
        form.Tick();
        // The first two ticks are not refresh steps. The marker is set just before the third, so
        // the caption that replaces it must come from that one.
        form.ShowStatus("before");
        form.Tick();
        QVERIFY2(m_fx.Text("Text1").startsWith(form.Ephemeris.OrbitalTable[4].Name + " m"),
                 qPrintable(m_fx.Text("Text1")));
        // At least one coordinate must differ from zero, which means the direction to the target
        // has been worked out.
        QVERIFY(form.Selection.LIDAR2.X != 0 || form.Selection.LIDAR2.Y != 0 || form.Selection.LIDAR2.Z != 0);

        form.Selection.LaserBody = 12; // out of range, as a damaged settings file may give
        form.ShowStatus("before");
        form.UpdateDisplaysNoTimer();
        // An index that fits no body writes no caption, so the marker stays in the status line.
        QCOMPARE(m_fx.Text("Text1"), QString("before"));
    }

    // The expected values come from the width over 320 and the height over 480, limited to 2. The
    // soft factors take 0.9 of the same ratio before the limit: 1200 high gives 2.5, so 2.25 and
    // then 2. The last two are the smaller plain and the smaller soft factor. At the smallest size
    // the soft one for the width is 1, not 0.9, while the one for the height is about 0.992.
    void layoutFactors_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QList<double>>("factors");
        QTest::newRow("640x960") << QSize(640, 960) << QList<double>{2, 2, 1.8, 1.8, 2, 1.8};
        QTest::newRow("480x1200") << QSize(480, 1200) << QList<double>{1.5, 2, 1.35, 2, 1.5, 1.35};
        QTest::newRow("1280x720") << QSize(1280, 720) << QList<double>{2, 1.5, 2, 1.35, 1.5, 1.35};
        QTest::newRow("2560x1440") << QSize(2560, 1440) << QList<double>{2, 2, 2, 2, 2, 2};
        QTest::newRow("smallest") << QSize(320, 529) << QList<double>{1, 529.0 / 480, 1, 0.9 * 529 / 480, 1, 0.9 * 529 / 480};
    }

    void layoutFactors()
    {
        QFETCH(QSize, client);
        QFETCH(QList<double>, factors);
        TForm1 &form = Form();
        form.resize(client);
        // The window system may apply a new size later, and the factors are only right after that.
        QTRY_COMPARE(form.size(), client);
        const QList<double> got{form.ScaleX, form.ScaleY, form.SoftScaleX, form.SoftScaleY, form.MenuScale, form.WidgetScale};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(qAbs(got[i] - factors[i]) < 1e-9, qPrintable(QString::number(got[i])));

        auto *menu = m_fx.Item("amenu");
        QCOMPARE(menu->scale(), form.MenuScale);
        // From here on positions are checked against edges and not numbers: the menu ends at the
        // right edge, the bar fills the width and sits on the bottom, the badge is centred. This
        // has to hold at every scale.
        QCOMPARE(menu->x() + menu->AbsoluteWidth(), double(form.GlobeView->width()));
        QCOMPARE(m_fx.Item("Text3")->scale(), form.WidgetScale);
        auto *bar = m_fx.Item("Rectangle13");
        QCOMPARE(bar->AbsoluteWidth(), double(form.GlobeView->width()));
        QCOMPARE(bar->y() + bar->AbsoluteHeight(), double(form.GlobeView->height()));
        auto *ticker = m_fx.Item("Rectangle3");
        QCOMPARE(ticker->AbsoluteHeight(), double(form.GlobeView->height()));
        auto *badge = m_fx.Item("Image19");
        QCOMPARE(badge->x() + badge->AbsoluteWidth() / 2, client.width() / 2.0);
        auto *chart = m_fx.Item("Image59");
        auto *background = m_fx.Item("Image66");
        // The background's width and offset are fixed fractions of the chart's size, so the two
        // stay aligned when the chart is resized.
        QCOMPARE(background->Width(), 0.7111111111111111 * chart->Width());
        QCOMPARE(background->y(), 0.1037037037037037 * chart->Height());
    }

    // A size below the minimum in both directions ends at exactly that minimum, 320 by 529.
    void smallClientIsEnlarged()
    {
        TForm1 &form = Form();
        form.resize(300, 400);
        QTRY_COMPARE(form.size(), QSize(320, 529));
    }

    void tabChangeBuildsTheShowingTab()
    {
        TForm1 &form = Form();
        form.Tick();
        // The gesture flag, the badge and the opacity are first set to what the tab change should
        // undo, so each check below sees a real change.
        form.Camera.GestureActive = true;
        m_fx.Item("Image19")->setVisible(true);
        m_fx.Item("Image2")->setOpacity(1);
        m_fx.ClickTab(TTab::Sky);
        QCOMPARE(form.ShownTab(), TTab::Sky);
        QVERIFY(!form.Camera.GestureActive);
        QVERIFY(!m_fx.Item("Image19")->isVisible());
        QCOMPARE(m_fx.Item("Image2")->opacity(), 0.5);
        QCOMPARE(m_fx.Item("Image68")->opacity(), 1.0);
    }

    // The info line first moves in with FloatInfoTextY and then scrolls with FloatInfoTextX. A new
    // text is dropped during the first part; during the second it replaces the old one and starts
    // again from the first.
    void infoLineDropsDuringSlideInAndReplacesWhileScrolling()
    {
        TForm1 &form = Form();
        auto *text = m_fx.Item<TTextItem>("Text7");
        form.ShowInfoLine("First", 6, 0.3);
        QVERIFY(m_fx.Item("Rectangle13")->isVisible());
        // The status line gives way by its opacity and the ticker's button by its visibility, so
        // they are checked in different ways.
        QCOMPARE(m_fx.Item("Text1")->opacity(), 0.0);
        QVERIFY(!m_fx.Item("Image45")->isVisible());
        form.ShowInfoLine("Second", 6, 0.3);
        QCOMPARE(text->Text(), QString("First"));

        QTRY_COMPARE(form.FloatInfoTextX->state(), QAbstractAnimation::Running);
        form.ShowInfoLine("Third", 6, 0.3);
        QCOMPARE(text->Text(), QString("Third"));
        QCOMPARE(form.FloatInfoTextY->state(), QAbstractAnimation::Running);
        // The old scroll must have stopped, or both animations would move the new text together.
        QCOMPARE(form.FloatInfoTextX->state(), QAbstractAnimation::Stopped);
    }

    // Uses very small values so that the line runs out within the wait. Afterwards the bar is
    // gone, the status line and the button are back, and the text is parked just left of the edge,
    // by its own width.
    void infoLineEndsWithTheStatusLineBack()
    {
        TForm1 &form = Form();
        form.ShowInfoLine("Short", 0.1, 0.1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx.Item("Rectangle13")->isVisible(), 5000);
        QCOMPARE(m_fx.Item("Text1")->opacity(), 0.8);
        QVERIFY(m_fx.Item("Image45")->isVisible());
        QCOMPARE(m_fx.Item("Text7")->x(), -m_fx.Item("Text7")->Width());
    }

    void tickerButton()
    {
        TForm1 &form = Form();
        // With neither a note nor a rationale there is nothing to show, and the click leaves the
        // ticker hidden.
        Click(m_fx.Item("Image45"));
        QVERIFY(!m_fx.Item("Rectangle3")->isVisible());

        form.MessageNote = "News";
        form.Forecast.Rationale = "Quiet.";
        Click(m_fx.Item("Image45"));
        QVERIFY(m_fx.Item("Rectangle3")->isVisible());
        QVERIFY(!m_fx.Item("Text10")->isVisible());
        // Three spaces stand before, between and after the parts, so a missing note later takes
        // its separator with it.
        QCOMPARE(m_fx.Text("Text11"), QString("   News   Quiet.   "));
        QCOMPARE(form.FloatAnimationTextX->state(), QAbstractAnimation::Running);
        // FloatAnimationTextX runs first and FloatAnimationTextY follows it, so the second can
        // only be waited for.
        QTRY_COMPARE(form.FloatAnimationTextY->state(), QAbstractAnimation::Running);
        // The horizontal place comes from the text's height, not its width: a height of 20 would
        // give (32 - 20) / 2 - 2 = 4.
        QCOMPARE(m_fx.Item("Text11")->x(), (32 - m_fx.Item("Text11")->Height()) / 2 - 2);

        form.MessageNote.clear();
        // The scroll is stopped first, so the direct call below does not find a running one.
        form.FloatAnimationTextY->stop();
        form.ShowForecastTicker();
        QCOMPARE(m_fx.Text("Text11"), QString("   Quiet.   "));
    }

    void soundSwitch()
    {
        TForm1 &form = Form();
        QVERIFY(form.SoundOn());
        form.Camera.GestureActive = true;
        // The switch on the globe tab also ends a camera gesture. The icons change on both tabs
        // together, so Image18 is already showing when the sky tab opens.
        Click(m_fx.Item("Image24"));
        QVERIFY(!form.SoundOn());
        QVERIFY(!form.Camera.GestureActive);
        QVERIFY(m_fx.Item("Image15")->isVisible());
        QVERIFY(m_fx.Item("Image18")->isVisible());
        QVERIFY(!m_fx.Item("Image26")->isVisible());

        m_fx.ClickTab(TTab::Sky);
        form.Camera.GestureActive = true;
        Click(m_fx.Item("Image18"));
        QVERIFY(form.SoundOn());
        // Unlike the switch on the globe tab, this one leaves the gesture flag as it was.
        QVERIFY(form.Camera.GestureActive);
        QVERIFY(m_fx.Item("Image24")->isVisible());
        QVERIFY(!m_fx.Item("Image15")->isVisible());
    }

    void navigationButtons()
    {
        TForm1 &form = Form();
        // Made visible by hand, as is Image17 below, since a hidden item takes no click.
        m_fx.Item("Image19")->setVisible(true);
        Click(m_fx.Item("Image19"));
        QCOMPARE(form.ShownTab(), TTab::Quiz);
        m_fx.ClickTab(TTab::Sky);
        m_fx.Item("Image17")->setVisible(true);
        Click(m_fx.Item("Image17"));
        QCOMPARE(form.ShownTab(), TTab::Globe);
    }

    void hoverFadesOpacity()
    {
        Form();
        auto *now = m_fx.Item("Image29");
        QCOMPARE(now->opacity(), 0.5);
        // Pointer moves go straight to the view, so that other windows on a shared display
        // cannot take the pointer away meanwhile.
        QWidget *viewport = Viewport(now);
        // No button is pressed in the event, so the view treats it as hovering and not as a drag.
        const auto moveTo = [viewport](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
        };
        moveTo(ViewPoint(now));
        // The opacity is waited for because it fades to its new value instead of jumping.
        QTRY_COMPARE(now->opacity(), 1.0);
        moveTo(QPoint(100, 200));
        QTRY_COMPARE(now->opacity(), 0.5);
    }

    // Each known event writes its own status; Other must leave the line as it was.
    void applicationEvents_data()
    {
        QTest::addColumn<TApplicationEvent>("event");
        QTest::addColumn<QString>("status");
        QTest::newRow("launched") << TApplicationEvent::FinishedLaunching << "Launched";
        QTest::newRow("active") << TApplicationEvent::BecameActive << "Application active";
        QTest::newRow("inactive") << TApplicationEvent::WillBecomeInactive << "Lost focus";
        QTest::newRow("background") << TApplicationEvent::EnteredBackground << "Application in background";
        QTest::newRow("foreground") << TApplicationEvent::WillBecomeForeground << "Restoring application";
        QTest::newRow("terminate") << TApplicationEvent::WillTerminate << "Quit the application";
        QTest::newRow("memory") << TApplicationEvent::LowMemory << "Device running out of memory";
        QTest::newRow("other") << TApplicationEvent::Other << "unchanged";
    }

    void applicationEvents()
    {
        QFETCH(TApplicationEvent, event);
        QFETCH(QString, status);
        TForm1 &form = Form();
        form.ShowStatus("unchanged");
        // The handler reports true for Other as well, though it shows nothing for it.
        QVERIFY(form.ApplicationEventHandler(event));
        QCOMPARE(m_fx.Text("Text1"), status);
        // The status also appears in RecText5, so both texts must agree.
        QCOMPARE(m_fx.Text("RecText5"), status);
    }

    void closingBeforeMidnightWaitsAboutOneSecond()
    {
        // The clock runs and is 100 ms short of midnight and of the new year, so the closing wait
        // crosses a change of date. It must not take the time of day falling back to zero for a
        // long wait.
        m_fx.Clock->Set(Utc(2025, 12, 31, 23, 59, 59, 900));
        m_fx.Clock->Start();
        TForm1 &form = Form();
        QElapsedTimer waited;
        waited.start();
        form.close();
        // The time is taken around close() itself, so the wait happens inside that call and not
        // later in the event loop.
        QVERIFY(waited.elapsed() < 1400);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.TickTimer->isActive());
        // The window is closed but still exists until cleanup(), so its texts can be read.
        QCOMPARE(m_fx.Text("Text1"), QString("Shutdown"));
    }

    // Here the fixture's clock never moves, so a wait that looked only at it would not end. The
    // limit is wider than in the test with the running clock.
    void closingWithAStoppedClockEndsAfterARealSecond()
    {
        TForm1 &form = Form();
        QElapsedTimer waited;
        waited.start();
        form.close();
        QVERIFY(waited.elapsed() < 2500);
        QVERIFY(!form.isVisible());
    }

    void ctrlQClosesTheWindow()
    {
        m_fx.Clock->Start();
        TForm1 &form = Form();
        form.activateWindow();
        // A shortcut only works in the active window, so the key has to wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Sent to the native window and not to a widget, so the key takes the usual way through
        // Qt's shortcut handling.
        QTest::keyClick(form.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!form.isVisible());
    }

    void stagesTakeABackgroundRenderer()
    {
        TForm1 &form = Form();
        form.ShowTab(TTab::Sun);
        TStage *sun = form.Stage(TTab::Sun);
        sun->SetBackgroundRenderer([](QPainter *painter, const QRectF &rect) { painter->fillRect(rect, Qt::red); });
        // grab() paints at once, so the red can be read without waiting for a frame.
        const QImage picture = sun->grab().toImage();
        QCOMPARE(picture.pixelColor(5, picture.height() / 2), QColor(Qt::red));

        int frames = 0;
        form.ShowTab(TTab::Globe);
        QSizeF drawn;
        // The renderer writes to two local variables by reference, so it has to be taken off again
        // before this function returns; the window itself lives on until cleanup().
        form.GlobeView->SetBackgroundRenderer([&frames, &drawn](QPainter *, const QRectF &rect) {
            drawn = rect.size();
            ++frames;
        });
        QTRY_VERIFY(frames > 0);
        // The renderer is given the whole view to fill, not just a changed part.
        QCOMPARE(drawn, QSizeF(form.GlobeView->size()));
        form.GlobeView->SetBackgroundRenderer({});
    }

    void dataFolderOption()
    {
        const QString dir = m_fx.Data->filePath("elsewhere");
        // The first entry of the list is the program's name, as in argv; the option and its value
        // follow as two separate entries.
        QCOMPARE(ParseFormOptions({"velkaro", "--data-folder", dir}).DataFolder, dir);
        // Without the option the default folder is used, so the list may consist of the program's
        // name alone.
        QCOMPARE(ParseFormOptions({"velkaro"}).DataFolder, DefaultDataFolder());
        QVERIFY(DefaultDataFolder().endsWith("/Velkarion"));
    }
};

QTEST_MAIN(TForm1Test)
#include "tst_TForm1Form.moc"
