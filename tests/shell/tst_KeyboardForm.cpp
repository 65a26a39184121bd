// The window by keyboard alone: Tab reaches every control of each tab, Enter and Space press a
// focused button, the arrow keys move the time slider and the Kp dial without a click first,
// the round buttons name themselves and their keys, and a focused button shows a ring.
#include "forecast/KpSeries.h"
#include "shell/SiteEditor.h"
#include "shell/view/Stage.h"
#include "tonight/AlertDialog.h"
#include "tonight/AlertNotifier.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// The tests' clock and the start of their Kp series both come from this one moment, so the series
// always begins on the form's own day.
const QDateTime Now(QDate(2024, 5, 13), QTime(10, 0), Qt::UTC);

// The name of what has the keyboard focus: a stage's focused item or embedded control, or
// the focused widget.
QString FocusName()
{
    QWidget *widget = QApplication::focusWidget();
    // For Qt the focused widget is the whole stage, whichever of its items has the focus, so the
    // scene has to be asked for the item.
    if (auto *stage = qobject_cast<TStage *>(widget)) {
        QGraphicsItem *item = stage->scene()->focusItem();
        if (!item)
            return stage->objectName();
        // Asked before the general case because a proxy is a graphics object too, and its own name
        // would be returned in place of the embedded control's.
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            return proxy->widget()->objectName();
        // This relies on every item that takes the focus being a QGraphicsObject; a plain item
        // would give a null pointer here.
        return item->toGraphicsObject()->objectName();
    }
    return widget ? widget->objectName() : QString();
}

// Looks up the focused widget anew at each press, so a run of Tab presses follows the focus. Some
// widget must have the focus, which OpenActive sees to by activating the window.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The controls on a stage a user can work with: its shown, enabled interactive items, its
// embedded controls and its widgets that take Tab.
QSet<QString> ControlsOn(TStage *stage)
{
    QSet<QString> controls;
    for (QGraphicsItem *item : stage->scene()->items()) {
        // An item under a hidden parent counts as hidden too, so closed panels add nothing.
        if (!item->isVisible() || !item->isEnabled())
            continue;
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item)) {
            // Tests the Tab bit only: a control that takes the focus by click alone is not
            // expected in the Tab chain.
            if (proxy->widget()->focusPolicy() & Qt::TabFocus)
                controls.insert(proxy->widget()->objectName());
        }
        else if (auto *view = qobject_cast<TViewItem *>(item->toGraphicsObject()); view && view->IsInteractive())
            controls.insert(view->objectName());
    }
    // findChildren also goes down into grandchildren, so the parent test keeps the stage's own
    // children. The viewport is one of them but is the drawing area and no control.
    for (QWidget *child : stage->findChildren<QWidget *>())
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) && child->parent() == stage
            && child != stage->viewport())
            controls.insert(child->objectName());
    return controls;
}

} // namespace

class KeyboardFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // Gives each test a fresh active form with the clock at Now, a stopped timer and a made-up
    // forecast, so the forecast tab can be used without any download.
    TForm1 &OpenActive()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.activateWindow();
        // Qt gives the keyboard focus only to an active window. Without it every later check would
        // fail for a misleading reason, so the run ends here.
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("window not active");
        for (int j = 0; j < KpEntryCount; ++j) {
            // Times count in days, so each entry lies three hours after the last: entry 4 is 4 * 3
            // / 24 = 0.5, which is noon.
            form.Forecast.Series.StartTime[j] = DatePart(FromQDateTime(Now)) + j * 3.0 / 24;
            // The values run from 1 to 8 and begin again: entry 7 has 8 and entry 8 has 1.
            // Neighbours always differ, so a step to the next entry shows.
            form.Forecast.Series.Kp[j] = 1 + (j % 8);
        }
        form.Forecast.Valid = true;
        form.Tabs->setTabEnabled(int(TTab::Forecast), true);
        return form;
    }

    // Tab from the tab row until the focus comes back to it; every name on the way.
    QStringList TabRound(TForm1 &form)
    {
        form.Tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList seen;
        // The limit ends the round if the focus is caught somewhere and never returns to the tab
        // row. The repeated names then fail the check for doubles.
        for (int i = 0; i < 80; ++i) {
            PressKey(Qt::Key_Tab);
            // Tested before the name is added, so the tab row itself is not part of the round.
            if (QApplication::focusWidget() == form.Tabs->tabBar())
                break;
            seen.append(FocusName());
        }
        return seen;
    }

    // Tab from the tab row to the named control.
    void TabTo(TForm1 &form, const QString &name)
    {
        // Starting from the tab row makes the way to the control the same wherever the focus was
        // before.
        form.Tabs->tabBar()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 80 && FocusName() != name; ++i)
            PressKey(Qt::Key_Tab);
        // A QVERIFY in a helper would leave only the helper and the test would go on with the
        // wrong control, so the whole run is stopped.
        if (FocusName() != name)
            qFatal("Tab does not reach %s", qPrintable(name));
    }

private Q_SLOTS:
    // Runs after a failed test too, so no window is left to hold the focus when the next test
    // opens its own.
    void cleanup() { m_fx.Form.reset(); }

    void tabReachesEveryControlOfEachTab_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::addColumn<QStringList>("mustHave");
        QTest::newRow("3D") << TTab::Globe << QStringList{"Image1", "Image3", "Image4", "Image34", "Image24", "Image29", "Image45",
                                                          "Image7", "Image10", "TimeOfDay1", "TonightAlertSwitch",
                                                          "TonightAlertSettings", "OvalSourceText", "SiteButton3D"};
        QTest::newRow("SKY") << TTab::Sky << QStringList{"Image28", "Image21", "Image20", "Image12", "Image52", "Image26",
                                                        "Image30", "Image9", "ArcDial1", "Image6", "TimeOfDay2", "SiteButtonSky"};
        QTest::newRow("SUN") << TTab::Sun << QStringList{"Image67", "Image59"};
        QTest::newRow("FCST") << TTab::Forecast << QStringList{"Image68", "Image58", "Text17"};
        QTest::newRow("QUIZ") << TTab::Quiz << QStringList{"StartQuizButton", "QuizesListbox"};
    }
    void tabReachesEveryControlOfEachTab()
    {
        QFETCH(TTab, tab);
        QFETCH(QStringList, mustHave);
        TForm1 &form = OpenActive();
        form.ShowTab(tab);
        const QStringList round = TabRound(form);
        const QSet<QString> reached(round.begin(), round.end());
        const QSet<QString> controls = ControlsOn(form.Stage(tab));
        // The names listed by hand guard the check below: if ControlsOn missed a control, that
        // loop would pass without ever looking for it.
        for (const QString &name : mustHave)
            QVERIFY2(controls.contains(name), qPrintable(name + " is no control on the tab"));
        // Works the other way round, from what is on the stage now, so a new control that Tab
        // misses fails even if nobody lists it above.
        for (const QString &name : controls)
            QVERIFY2(reached.contains(name), qPrintable(name + " is not reached by Tab: " + round.join(' ')));
        QCOMPARE(round.size(), QSet<QString>(round.begin(), round.end()).size()); // no control twice
    }

    void backtabWalksTheSameChainBackwards()
    {
        TForm1 &form = OpenActive();
        form.ShowTab(TTab::Sky);
        QStringList forward = TabRound(form);
        form.Tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList backward;
        for (int i = 0; i < forward.size(); ++i) {
            PressKey(Qt::Key_Backtab);
            // Going back meets the last control first, so each name is put in front: for A, B, C
            // the keys give C, B, A and the list again reads A, B, C.
            backward.prepend(FocusName());
        }
        QCOMPARE(backward, forward);
    }

    void enterAndSpacePressTheFocusedButton()
    {
        TForm1 &form = OpenActive();
        form.ShowTab(TTab::Sky);
        TViewItem *sky = m_fx.Item("Image6");
        const double before = sky->Width();
        TabTo(form, "Image21");
        // Return and the keypad's Enter are different key codes in Qt, so this test uses both,
        // along with Space.
        PressKey(Qt::Key_Return);
        // One zoom step widens the sky by 25, and the step out must bring back exactly the old
        // width.
        QCOMPARE(sky->Width(), before + 25);
        TabTo(form, "Image20");
        PressKey(Qt::Key_Space);
        QCOMPARE(sky->Width(), before);

        form.SetSoundOn(true);
        TabTo(form, "Image26");
        PressKey(Qt::Key_Enter);
        QVERIFY(!form.SoundOn());

        form.ShowTab(TTab::Quiz);
        TabTo(form, "StartQuizButton");
        PressKey(Qt::Key_Space);
        QVERIFY(m_fx.Text("QuestionLabel").startsWith("Q 1"));
        TabTo(form, "Alt1Button");
        PressKey(Qt::Key_Space);
        // After the answer the quiz may still be waiting on it or may have gone on to the next
        // question; both show that the key was taken.
        QVERIFY(form.Quiz.AnswerPending || !m_fx.Text("QuestionLabel").startsWith("Q 1"));
    }

    // The controls of the panels on the globe and the sky: each pressed by its key does what a
    // click does.
    void enterAndSpacePressThePanelControls_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("alert switch") << TTab::Globe << "TonightAlertSwitch" << int(Qt::Key_Return);
        QTest::newRow("alert settings") << TTab::Globe << "TonightAlertSettings" << int(Qt::Key_Space);
        QTest::newRow("ovals source") << TTab::Globe << "OvalSourceText" << int(Qt::Key_Enter);
        QTest::newRow("place 3D") << TTab::Globe << "SiteButton3D" << int(Qt::Key_Space);
        QTest::newRow("place SKY") << TTab::Sky << "SiteButtonSky" << int(Qt::Key_Return);
        QTest::newRow("compass") << TTab::Globe << "Image10" << int(Qt::Key_Space);
    }
    void enterAndSpacePressThePanelControls()
    {
        QFETCH(TTab, tab);
        QFETCH(QString, control);
        QFETCH(int, key);
        TForm1 &form = OpenActive();
        form.ShowTab(tab);
        // Read before the key press, because the switch is judged by the change and not by a fixed
        // state.
        const bool alerting = form.TonightAlerts->Settings().Enabled;
        // The spy listens from before the key press and must count exactly one click, so acting on
        // both the press and the release would fail.
        QSignalSpy pressed(m_fx.Item(qPrintable(control)), &TViewItem::clicked);
        TabTo(form, control);
        PressKey(Qt::Key(key));
        QCOMPARE(pressed.size(), 1);
        if (control == "TonightAlertSwitch")
            QCOMPARE(form.TonightAlerts->Settings().Enabled, !alerting);
        if (control == "TonightAlertSettings")
            QVERIFY(form.AlertDialog && form.AlertDialog->isVisible());
        if (control.startsWith("SiteButton"))
            QVERIFY(form.SiteEditor && form.SiteEditor->isVisible());
        // The compass has no window of its own to open; pressing it takes the user from the globe
        // to the sky tab.
        if (control == "Image10")
            QCOMPARE(form.ShownTab(), TTab::Sky);
    }

    void arrowKeysMoveTheSliderAndTheDialsAtOnce()
    {
        TForm1 &form = OpenActive();
        form.ShowTab(TTab::Sky);
        // Showing the tab must itself put the focus on the slider; no Tab or click comes before
        // the arrow key.
        QCOMPARE(QApplication::focusWidget(), form.TimeSliderSky);
        const int value = form.TimeSliderSky->value();
        PressKey(Qt::Key_Right);
        QCOMPARE(form.TimeSliderSky->value(), value + form.TimeSliderSky->singleStep());

        form.ShowTab(TTab::Globe);
        form.Forecast.Selection.CurrentKp = 3;
        // The value is written straight into the state, so the form has to be told before the dial
        // is used.
        form.KpIndexChange();
        TabTo(form, "Image7");
        PressKey(Qt::Key_Right);
        // One key press is a third of a Kp: 3 goes to 3.333, and the two steps back below lead to
        // 2.667.
        QCOMPARE(form.Forecast.Selection.CurrentKp, 3 + 1.0 / 3);
        QCOMPARE(m_fx.Text("Text5"), m_fx.Text("Text4"));
        PressKey(Qt::Key_Left);
        PressKey(Qt::Key_Left);
        QCOMPARE(form.Forecast.Selection.CurrentKp, 3 - 1.0 / 3);

        form.ShowTab(TTab::Sky);
        TabTo(form, "ArcDial1");
        PressKey(Qt::Key_Right);
        // One step of this dial turns the sky by 15 degrees, counted from an unturned sky.
        QCOMPARE(m_fx.Item("Image6")->rotation(), 15.0);

        form.ShowTab(TTab::Forecast);
        form.Forecast.Selection.CurrentKpIndex = 3;
        TabTo(form, "Image58");
        PressKey(Qt::Key_Right);
        // On the forecast tab a step goes to the next entry and not by a third. Entry 4 of the
        // made-up series has 1 + 4 % 8 = 5, and the current Kp must follow it.
        QCOMPARE(form.Forecast.Selection.CurrentKpIndex, 4);
        QCOMPARE(form.Forecast.Selection.CurrentKp, form.Forecast.Series.Kp[4]);
    }

    void roundButtonsNameThemselvesAndTheirKeys_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("key");
        QTest::newRow("zoom in") << TTab::Sky << "Image21" << "Zoom in (+)" << int(Qt::Key_Plus);
        QTest::newRow("zoom out") << TTab::Sky << "Image20" << "Zoom out (-)" << int(Qt::Key_Minus);
        QTest::newRow("now") << TTab::Globe << "Image29" << "Back to now (N)" << int(Qt::Key_N);
        QTest::newRow("quiz") << TTab::Globe << "Image19" << "Quiz (Q)" << int(Qt::Key_Q);
    }
    void roundButtonsNameThemselvesAndTheirKeys()
    {
        QFETCH(TTab, tab);
        QFETCH(QString, button);
        QFETCH(QString, tip);
        QFETCH(int, key);
        TForm1 &form = OpenActive();
        form.ShowTab(tab);
        TViewItem *item = m_fx.Item(qPrintable(button));
        QCOMPARE(item->toolTip(), tip);
        // The form may be hiding the button at this moment, so it is shown first; the test is
        // about the key and not about when the button appears.
        item->setVisible(true);
        QSignalSpy pressed(item, &TViewItem::clicked);
        // The key goes to whatever has the focus after ShowTab, so it has to work without the
        // button being focused.
        PressKey(Qt::Key(key));
        QCOMPARE(pressed.size(), 1);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab from every shown tab, at the phone width and a wide one: each
    // full round visits every shown tab once and no hidden one, and a click anywhere on the tab
    // row never lands on a hidden tab.
    void ctrlTabCyclesThroughTheShownTabsOnly_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("320 px") << 320;
        QTest::newRow("1200 px") << 1200;
    }
    void ctrlTabCyclesThroughTheShownTabsOnly()
    {
        QFETCH(int, width);
        TForm1 &form = OpenActive();
        form.resize(width, form.height());
        // The window system may apply the new size later, and the tab row is only worth testing at
        // its final width.
        QTRY_COMPARE(form.width(), width);
        const QList<TTab> shown{TTab::Globe, TTab::Sky, TTab::Sun, TTab::Forecast, TTab::Quiz, TTab::Help};
        for (const TTab start : shown)
            for (const bool forward : {true, false}) {
                form.ShowTab(start);
                QList<TTab> round;
                for (int i = 0; i < int(shown.size()); ++i) {
                    PressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab,
                             forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                    round.append(form.ShownTab());
                }
                // Six presses through six shown tabs end where they began; stopping on a hidden
                // tab would shift the end.
                QCOMPARE(round.last(), start);
                // Sorting drops the direction, so one list serves both ways. It needs shown to be
                // in the order of the enum. A tab visited twice or a hidden one would make the
                // lists differ.
                std::sort(round.begin(), round.end());
                QCOMPARE(round, shown);
            }
        QTabBar *bar = form.Tabs->tabBar();
        for (int x = 0; x < bar->width(); ++x) {
            // tabAt gives -1 where there is no tab, which is allowed. Any other index is also the
            // tab's enum value, so it can be looked up in the list directly.
            const int under = bar->tabAt({x, bar->height() / 2});
            QVERIFY2(under < 0 || shown.contains(TTab(under)), qPrintable(QString::number(x)));
        }
    }

    void aFocusedButtonShowsARing()
    {
        TForm1 &form = OpenActive();
        form.ShowTab(TTab::Sky);
        TViewItem *button = m_fx.Item("Image21");
        // Counts the yellowish pixels inside the button's rectangle in a fresh picture of the
        // stage, so it can be called again after each move of the focus.
        const auto ringPixels = [&] {
            const QImage shot = form.Stage(TTab::Sky)->grab().toImage();
            const QRect box = form.Stage(TTab::Sky)->mapFromScene(button->sceneBoundingRect()).boundingRect();
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // Strong red and green with little blue: (255, 210, 60) counts, while white
                    // does not because of its blue. The comparison adds 0 or 1.
                    count += c.red() > 200 && c.green() > 170 && c.blue() < 110;
                }
            return count;
        };
        // The button or the sky behind it may have such pixels already, so the ring is measured
        // against this count.
        const int unfocused = ringPixels();
        TabTo(form, "Image21");
        QVERIFY2(ringPixels() > unfocused + 40, "no ring");
        PressKey(Qt::Key_Tab);
        // Once the focus has moved on, the count must be exactly the old one, so no part of the
        // ring stays behind.
        QCOMPARE(ringPixels(), unfocused);
    }
};

QTEST_MAIN(KeyboardFormTest)
#include "tst_KeyboardForm.moc"
