// The window as a screen reader reads it: walking Qt's accessible tree from the window finds
// the information elements by name and role with their values, the forecast as a table of
// intervals, the quiz question and answers, and buttons it can press.
#include "astro/SunMoonChart.h"
#include "forecast/KpSeries.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QAccessible>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTimer>

namespace {

// The whole suite runs at this one instant, 10:00 UTC on a Monday, which is 12:00 CEST. The
// expected dates and interval texts below are worked out from it.
const QDateTime Now(QDate(2024, 5, 13), QTime(10, 0), Qt::UTC);

// One element as it stood during the walk. The texts and `invisible` are copies that do not follow
// later changes, while `iface` answers live. The pointer is not owned here and must not be used
// after the form is gone.
struct TNode {
    QString name;
    QAccessible::Role role;
    QString value;
    QString description;
    bool invisible;
    QAccessibleInterface *iface;
};

// Every interface below `root`; a child that does not name `root` as its parent, or that its
// parent does not find again, fails the walk.
void Walk(QAccessibleInterface *root, QList<TNode> &nodes, QStringList &faults, int depth = 0)
{
    // Ends the recursion if the tree loops back on itself. The root is depth 0, so a node at depth
    // 31 is the first to be refused.
    if (depth > 30)
        return faults.append("tree deeper than 30");
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        // An invalid child is recorded and skipped, because asking it for texts or children could
        // crash. Its siblings are still walked.
        if (!child || !child->isValid()) {
            faults.append(root->text(QAccessible::Name) + ": child " + QString::number(i) + " invalid");
            continue;
        }
        if (root->indexOfChild(child) != i)
            faults.append(child->text(QAccessible::Name) + ": index of child differs");
        nodes.append({child->text(QAccessible::Name), child->role(), child->text(QAccessible::Value),
                      child->text(QAccessible::Description), bool(child->state().invisible), child});
        // The parent is appended before its children, so the list is in depth-first order. The
        // comparisons of tab and page names rely on that order.
        Walk(child, nodes, faults, depth + 1);
    }
}

} // namespace

// Each test opens the form with `OpenWithForecast`, flattens its accessible tree with `Tree`,
// picks elements with `Named`, and compares them with the form's own state. A test that changes
// the form must take a new tree to see new texts, or ask a live interface.
class AccessibilityFormTest : public QObject {
    Q_OBJECT
private:
    // Shared by all tests. `OpenWithForecast` restarts it and `cleanup` drops its form, so no form
    // passes from one test to the next.
    TFormFixture m_fx;

    // Lists everything below the form, but not the form itself. One fault anywhere gives an empty
    // list after a warning, so a test that looks for its element fails even if the fault is in
    // another part of the tree.
    QList<TNode> Tree(TForm1 &form)
    {
        QList<TNode> nodes;
        QStringList faults;
        Walk(QAccessible::queryAccessibleInterface(&form), nodes, faults);
        if (!faults.isEmpty())
            qWarning("%s", qPrintable(faults.join('\n')));
        return faults.isEmpty() ? nodes : QList<TNode>{};
    }

    // Matches the whole name and keeps tree order. Hidden elements are included, so the same name
    // can come back once for each tab that has it; callers filter by `invisible` or role.
    static QList<TNode> Named(const QList<TNode> &nodes, const QString &name)
    {
        QList<TNode> found;
        for (const TNode &node : nodes)
            if (node.name == name)
                found.append(node);
        return found;
    }

    // Gives a form with a made-up forecast whose labels can be worked out by hand. The tests call
    // it first, and the reference holds until `cleanup`.
    TForm1 &OpenWithForecast()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open();
        // With the timer stopped, the tests decide when a tick happens by calling `Tick`
        // themselves, so the texts do not change between two readings.
        form.TickTimer->stop();
        form.Tick();
        for (int j = 0; j < KpEntryCount; ++j) {
            // Times are counted in days, so 3.0 / 24 is one interval of three hours. Entry 3
            // starts at 0.375 of the day, 09:00 UTC or 11:00 CEST.
            form.Forecast.Series.StartTime[j] = DatePart(FromQDateTime(Now)) + j * 3.0 / 24;
            // Kp climbs in thirds through the eight intervals of a day and starts again: entry 3
            // gets 1 + 3/3 = 2.00, entry 23 gets 1 + 7/3 = 3.33.
            form.Forecast.Series.Kp[j] = 1 + (j % 8) / 3.0;
        }
        form.Forecast.Valid = true;
        // Entry 3 covers 09:00 to 12:00 UTC and so contains `Now`. It is the one cell expected to
        // read "chosen".
        form.Forecast.Selection.CurrentKpIndex = 3;
        // The series was filled in directly, so its tab is enabled directly too. The tab row test
        // expects FCST among the shown tabs.
        form.Tabs->setTabEnabled(int(TTab::Forecast), true);
        return form;
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row, also after a failed one.
    // Interfaces taken from the form are dead from here on.
    void cleanup() { m_fx.Form.reset(); }

    // Each row is one run of the test below with a fresh form. Patterns are searched for anywhere
    // in the value unless anchored: "." asks only for some text, and an empty pattern accepts any
    // value, so such a row checks name, role and place alone.
    void informationElementsHaveNamesRolesAndValues_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("valuePattern");
        QTest::newRow("Kp") << TTab::Globe << "Kp" << int(QAccessible::StaticText) << "^Kp ";
        QTest::newRow("Kp dial") << TTab::Globe << "Kp dial" << int(QAccessible::Dial) << "^Kp ";
        QTest::newRow("storm") << TTab::Globe << "Storm level" << int(QAccessible::StaticText) << ".";
        QTest::newRow("clock") << TTab::Globe << "Clock" << int(QAccessible::StaticText) << "\\d\\d:\\d\\d";
        QTest::newRow("chosen time") << TTab::Globe << "Chosen time" << int(QAccessible::StaticText) << "^\\d\\d:\\d\\d \\S+$";
        QTest::newRow("place") << TTab::Globe << "Place" << int(QAccessible::StaticText) << "\\d";
        QTest::newRow("sky cover") << TTab::Globe << "Sky cover" << int(QAccessible::StaticText) << "^sky cover \\d+%$";
        QTest::newRow("tonight") << TTab::Globe << "Tonight" << int(QAccessible::StaticText) << ".";
        QTest::newRow("where to look") << TTab::Globe << "Where to look tonight" << int(QAccessible::StaticText) << "";
        // Allows one leading space and a minus sign, so both " 0°" and "-22°" fit.
        QTest::newRow("direction") << TTab::Sky << "Sky view direction" << int(QAccessible::Dial) << "^ ?-?\\d+°$";
        QTest::newRow("sky conditions") << TTab::Sky << "Sky conditions" << int(QAccessible::StaticText) << ".";
        QTest::newRow("local date") << TTab::Globe << "Local date" << int(QAccessible::StaticText) << "^\\d+ \\w{3} \\d{4} \\d\\d:\\d\\d";
        // The name says what a press does and the value says what the button shows. "N at the top"
        // holds because this test never turns the view.
        QTest::newRow("compass heading") << TTab::Globe << "Compass and sky cover: open the sky view" << int(QAccessible::Button)
                                         << "^looking up, N at the top, sky cover \\d+%$";
        QTest::newRow("space weather") << TTab::Globe << "Space weather" << int(QAccessible::StaticText) << "Kp";
        QTest::newRow("sky local date") << TTab::Sky << "Local date" << int(QAccessible::StaticText) << "\\d{4}";
        QTest::newRow("time slider") << TTab::Sky << "Time of day" << int(QAccessible::Slider) << "^\\d+$";
        QTest::newRow("zoom button") << TTab::Sky << "Zoom in" << int(QAccessible::Button) << "";
        // The pattern has no end anchor, since more text may follow. Either a list of what is up
        // or the sentence that nothing is up will do, so the row does not depend on where the
        // bodies stand.
        QTest::newRow("sky view") << TTab::Sky << "Sky view" << int(QAccessible::Graphic)
                                  << "^looking up, N at the top, (up: \\w|no Sun, Moon or planet up)";
        QTest::newRow("solar wind") << TTab::Forecast << "Solar wind" << int(QAccessible::Graphic) << "solar wind";
    }
    void informationElementsHaveNamesRolesAndValues()
    {
        QFETCH(TTab, tab);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, valuePattern);
        TForm1 &form = OpenWithForecast();
        // The form is first brought home, then the tab is shown and ticked, so that the texts of
        // that tab are filled before the tree is read.
        form.GoHome1(nullptr);
        form.ShowTab(tab);
        form.Tick();
        form.Forecast.Selection.CurrentKp = 6; // a storm, so that the storm line has a text
        // Setting `CurrentKp` alone is only data; this call carries it into the texts. It comes
        // after the tick, directly before the tree is read.
        form.KpIndexChange();
        // Names such as "Local date" and "Zoom in" exist on more than one tab. Dropping the
        // invisible ones leaves the element of the tab under test.
        QList<TNode> shown;
        for (const TNode &node : Named(Tree(form), name))
            if (!node.invisible)
                shown.append(node);
        QVERIFY2(!shown.isEmpty(), qPrintable(name + " not in the tree, or not shown"));
        QCOMPARE(int(shown.first().role), role);
        QVERIFY2(QRegularExpression(valuePattern).match(shown.first().value).hasMatch(),
                 qPrintable(name + ": " + shown.first().value));
        // An element without an area could not be outlined or found by position on the screen.
        QVERIFY(!shown.first().iface->rect().isEmpty());
    }

    void theForecastChartIsATableOfIntervals()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Forecast);
        const QList<TNode> tables = Named(Tree(form), "3-day Kp forecast");
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.first().role, QAccessible::Table);
        QAccessibleInterface *table = tables.first().iface;
        // Only the interval cells count as children. The header cells name the table as their
        // parent but are reached through a cell.
        QCOMPARE(table->childCount(), KpEntryCount);
        QAccessibleInterface *chosen = table->child(3);
        QCOMPARE(chosen->role(), QAccessible::Cell);
        QCOMPARE(chosen->parent(), table);
        // Entry 3 starts at 09:00 UTC, two hours earlier than CEST shows it. The name is the
        // interval followed by the value, so the value checked next is its tail.
        QCOMPARE(chosen->text(QAccessible::Name), QString("Mon 13 May 11:00–14:00 CEST: Kp 2.00, chosen"));
        QCOMPARE(chosen->text(QAccessible::Value), QString("Kp 2.00, chosen"));
        // The last interval starts at 21:00 UTC, 23:00 CEST, and ends after midnight. It is named
        // by the day on which it starts.
        QCOMPARE(table->child(23)->text(QAccessible::Name), QString("Wed 15 May 23:00–02:00 CEST: Kp 3.33"));

        // Rows are the intervals of a day, columns the days.
        QAccessibleTableInterface *grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 8);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->rowDescription(3), QString("11:00–14:00 CEST"));
        QCOMPARE(grid->columnDescription(0), QString("Mon 13 May"));
        QCOMPARE(grid->columnDescription(2), QString("Wed 15 May"));
        QCOMPARE(grid->cellAt(3, 0), chosen);
        // Children run down each day before going to the next: index = column * 8 + row, here 2 *
        // 8 + 7 = 23.
        QCOMPARE(grid->cellAt(7, 2), table->child(23));
        // A row past the end gives null. It must not run on into child 8, which is the first
        // interval of the next day.
        QVERIFY(!grid->cellAt(8, 0));
        // The same rule backwards: 13 = 1 * 8 + 5, the second day's sixth interval, which starts
        // at 15:00 UTC or 17:00 CEST.
        QAccessibleTableCellInterface *cell = table->child(13)->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(cell->rowIndex(), 5);
        QCOMPARE(cell->columnIndex(), 1);
        QCOMPARE(cell->table(), table);
        QCOMPARE(cell->columnHeaderCells().size(), 1);
        QCOMPARE(cell->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
        QCOMPARE(cell->columnHeaderCells().first()->text(QAccessible::Name), QString("Tue 14 May"));
        QCOMPARE(cell->columnHeaderCells().first()->parent(), table);
        QCOMPARE(cell->rowHeaderCells().first()->text(QAccessible::Name), QString("17:00–20:00 CEST"));

        // Without a forecast the table is empty, not stale.
        form.Forecast.Valid = false;
        // The table and grid pointers from before are asked again, so they must answer from the
        // present state of the plot and not from counts kept at creation.
        form.Make3DayKpPlot();
        QCOMPARE(table->childCount(), 0);
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(grid->columnCount(), 0);
    }

    // The SUN tab's chart reads as a table with the values the picture shows: the date, the
    // table of the chosen hour and the darkness line.
    void theSunChartIsATableOfItsValues()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Sun);
        // Draws the chart for the form's current day before the table is read, so that both rest
        // on the same `SunMoonDay`.
        form.MakeSunMoonElevationplot();
        const QList<TNode> tables = Named(Tree(form), "Sun and Moon elevation chart");
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.first().role, QAccessible::Table);
        QAccessibleInterface *table = tables.first().iface;
        QAccessibleTableInterface *grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 1);
        QCOMPARE(grid->columnDescription(0), QString("Sun and Moon"));
        // The single column's header is reached from a cell, as a screen reader does when it
        // announces the column.
        const QList<QAccessibleInterface *> header = grid->cellAt(0, 0)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(header.size(), 1);
        QCOMPARE(header.first()->text(QAccessible::Name), QString("Sun and Moon"));
        QCOMPARE(grid->rowCount(), table->childCount());
        // Values are collected by row description, so the checks below do not depend on the order
        // of the rows.
        QMap<QString, QString> values;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QAccessibleInterface *cell = grid->cellAt(row, 0);
            values[grid->rowDescription(row)] = cell->text(QAccessible::Value);
            // The name repeats the description and the value, so a reader that speaks only names
            // still gives the whole row.
            QCOMPARE(cell->text(QAccessible::Name), grid->rowDescription(row) + ": " + cell->text(QAccessible::Value));
        }
        const TSunMoonDay &day = form.Ephemeris.SunMoonDay;
        // The chart writes local time only when the clock puts local first; otherwise no zone is
        // passed. The expected date and darkness texts must be made with the same choice or they
        // would differ by the zone's offset.
        const std::optional<QTimeZone> zone =
            form.ClockOrder == TClockOrder::LocalFirst ? std::optional(form.TrackPointZone()) : std::nullopt;
        QCOMPARE(values.value("Date"), DayText(day.DaySamples, zone));
        // The cell may hold more than the bare time, so the text has to be contained in it, not
        // equal to it.
        for (const auto &[name, text] : {std::pair{"Sun rise", day.SunRiseText}, std::pair{"Sun set", day.SunSetText},
                                         std::pair{"Moon rise", day.MoonRiseText}, std::pair{"Moon set", day.MoonSetText}})
            QVERIFY2(values.value(name).contains(text), qPrintable(QString(name) + ": " + values.value(name) + " / " + text));
        QVERIFY(values.value("Period").size() > 0);
        QVERIFY(values.value("Time").contains(':'));
        // The row exists exactly when the darkness is known; an unknown darkness leaves no empty
        // row behind.
        QCOMPARE(values.contains("Darkness"), day.DarkKnown);
        if (day.DarkKnown)
            QCOMPARE(values.value("Darkness"), DarknessText(day, zone));
    }

    // The sky view says which way it is turned and what stands above its horizon; the label
    // on it reads its text while it shows.
    void theSkyViewAndItsLabelReadWhatTheyShow()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Sky);
        form.Tick();
        // Walks the tree anew on each call, so a value read after a turn is the new one.
        const auto value = [&](const QString &name) { return Named(Tree(form), name).first().value; };
        QVERIFY2(value("Sky view").contains(form.SkyConditionsText->Text().startsWith("Sun up") ? "Sun" : "no Sun"),
                 qPrintable(value("Sky view") + " / " + form.SkyConditionsText->Text()));
        // The oval is mentioned exactly while its layer is shown, whichever of the two holds at
        // this time.
        QCOMPARE(value("Sky view").contains(", aurora oval at "), form.OvalSkyLayer->isVisible());
        form.TurnSkyView(90);
        QVERIFY2(value("Sky view").startsWith("looking up, E at the top, "), qPrintable(value("Sky view")));
        // The angle is a direction, not a step from the 90 before: -157.5 + 360 = 202.5, which is
        // SSW. Added to 90 it would be -67.5, or WNW.
        form.TurnSkyView(-157.5);
        QVERIFY2(value("Sky view").startsWith("looking up, SSW at the top, "), qPrintable(value("Sky view")));

        // The hidden label stays in the tree and is marked invisible, so it can be found by name
        // in both states.
        QVERIFY(Named(Tree(form), "Sky label").first().invisible);
        form.ShowInfo(100, 100, "Betelgeuse");
        form.SkyLabelBox->setVisible(true); // as a pick on the view shows it
        // A new node is needed here, because the text and the visibility in an earlier one are
        // copies.
        const TNode label = Named(Tree(form), "Sky label").first();
        QVERIFY(!label.invisible);
        QCOMPARE(label.value, QString("Betelgeuse"));
    }

    // The help page is found by name and reads the page.
    void theHelpPageIsNamed()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Help);
        // The page may appear some time after the tab is shown, so the test waits up to ten
        // seconds before it reads the tree.
        QTRY_VERIFY_WITH_TIMEOUT(form.Element<QTextBrowser>("WebBrowser1")->isVisible(), 10000);
        QList<TNode> pages = Named(Tree(form), "Help page");
        pages.removeIf([](const TNode &node) { return node.invisible; });
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().description, QString("The Velkaro Skyfarer"));
        QAccessibleTextInterface *text = pages.first().iface->textInterface();
        QVERIFY(text);
        // From 0 to `characterCount` is the whole document, including what is scrolled out of
        // view.
        QVERIFY(text->text(0, text->characterCount()).contains("Geomagnetic storms"));
    }

    // A combo box reads its name, and its entry as the value; a press opens its list.
    void theQuizChoiceIsNamedWithItsEntryAsValue()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Quiz);
        QList<TNode> quiz = Named(Tree(form), "Quiz");
        // The quiz page is named "Quiz" as well, so the role has to tell the combo box from the
        // pane around it.
        quiz.removeIf([](const TNode &node) { return node.role != QAccessible::ComboBox; });
        QCOMPARE(quiz.size(), 1);
        QVERIFY(!quiz.first().value.isEmpty());
        QCOMPARE(quiz.first().value, form.QuizesListbox->currentText());
        QAccessibleTextInterface *text = quiz.first().iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), form.QuizesListbox->currentText());
        QAccessibleActionInterface *action = quiz.first().iface->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(form.QuizesListbox->view()->isVisible());
        // With the list open, the press closes it again. Both checks wait, since a popup may need
        // the event loop to appear or vanish.
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!form.QuizesListbox->view()->isVisible());
    }

    // A screen reader finds every element a user can press on each tab by its name.
    void everyControlHasAName()
    {
        TForm1 &form = OpenWithForecast();
        for (const TTab tab : {TTab::Globe, TTab::Sky, TTab::Sun, TTab::Forecast, TTab::Quiz, TTab::Help}) {
            form.ShowTab(tab);
            form.Tick();
            // The scene also holds items that are no `TViewItem`. For those the casts give null,
            // and the null test comes first so that they are passed over.
            for (QGraphicsItem *item : form.Stage(tab)->scene()->items())
                if (auto *view = qobject_cast<TViewItem *>(item->toGraphicsObject());
                    view && view->IsInteractive() && view->isVisible())
                    QVERIFY2(!view->AccessibleName().isEmpty(), qPrintable(view->objectName() + " has no name"));
        }
    }

    // The storm line reads what it shows, and is no empty label while it shows nothing.
    void theStormLineReadsItsText()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Globe);
        // Takes a new tree each time, because visibility and text change with `KpIndexChange`.
        const auto storm = [&] { return Named(Tree(form), "Storm level").first(); };
        form.Forecast.Selection.CurrentKp = 2;
        form.KpIndexChange();
        QVERIFY(storm().invisible);
        // Even while hidden the line offers its text interface, so a reader holding the element
        // does not lose it between storms.
        QVERIFY(storm().iface->textInterface());
        form.Forecast.Selection.CurrentKp = 7;
        form.KpIndexChange();
        const TNode shown = storm();
        QVERIFY(!shown.invisible);
        QCOMPARE(shown.value, form.StormLevelLine->Text());
        QVERIFY(!shown.value.isEmpty());
        QAccessibleTextInterface *text = shown.iface->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), form.StormLevelLine->Text());
    }

    // The window is a frame whose tab row lists the shown tabs only, and whose pages are the
    // pages of those tabs; a tab is pressed through its action.
    void theWindowListsItsShownTabsOnly()
    {
        TForm1 &form = OpenWithForecast();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
        QCOMPARE(window->role(), QAccessible::Window);
        // One walk serves both lists below. Tree order is expected to be the order of the tabs on
        // the screen.
        const QList<TNode> nodes = Tree(form);
        QStringList tabs;
        QAccessibleInterface *sky = nullptr;
        for (const TNode &node : nodes)
            if (node.role == QAccessible::PageTab) {
                tabs.append(node.name);
                QCOMPARE(node.iface->parent()->role(), QAccessible::PageTabList);
                QVERIFY(!node.iface->rect().isEmpty());
                if (node.name == "SKY")
                    sky = node.iface;
            }
        QCOMPARE(tabs, (QStringList{"3D", "SKY", "SUN", "FCST", "QUIZ", "?"}));
        QStringList pages;
        for (const TNode &node : nodes)
            if (node.role == QAccessible::Pane)
                pages.append(node.name);
        // Pages carry full names where the tabs carry short ones, such as "Sun and Moon" for SUN,
        // in the same order.
        QCOMPARE(pages, (QStringList{"Globe", "Sky", "Sun and Moon", "Forecast", "Quiz", "Help"}));

        QVERIFY(sky && sky->actionInterface());
        // The tab must change within this call: the next line checks it without waiting.
        sky->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.ShownTab(), TTab::Sky);
        // Asked of the live interface, so the node taken before the press still serves.
        QVERIFY(sky->state().selected);
    }

    void theQuizQuestionAndAnswersAreRead()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Quiz);
        form.StartQuizButton->click();
        // Walked after the click, since the question and answers are filled when the quiz starts.
        const QList<TNode> nodes = Tree(form);
        const QList<TNode> question = Named(nodes, "Quiz question");
        QCOMPARE(question.size(), 1);
        QVERIFY(question.first().value.startsWith("Q 1 "));
        int answers = 0;
        // An answer's name is its own text and differs with the question, so the buttons are
        // recognised by their description instead.
        for (const TNode &node : nodes)
            if (node.role == QAccessible::Button && node.description.startsWith("Answer ")) {
                QVERIFY2(!node.name.isEmpty(), qPrintable(node.description + " has no text"));
                ++answers;
            }
        QCOMPARE(answers, 4);
        QCOMPARE(Named(nodes, "Quiz score").size(), 1);
    }

    // The quiz's controls are found on the quiz stage, not beside the window, and they show with
    // their tab only.
    void theQuizControlsBelongToTheirStage()
    {
        TForm1 &form = OpenWithForecast();
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        // The children of the application are its top-level objects. A button made without a
        // parent would turn up here, beside the form.
        for (int i = 0; i < application->childCount(); ++i)
            QVERIFY2(application->child(i)->object() == &form || !application->child(i)->object()->inherits("QAbstractButton"),
                     qPrintable(application->child(i)->text(QAccessible::Name)));
        QAccessibleInterface *quiz = QAccessible::queryAccessibleInterface(form.Stage(TTab::Quiz));
        for (QWidget *control : QList<QWidget *>{form.StartQuizButton, form.QuizProgressBar}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
            QVERIFY(application->indexOfChild(iface) < 0);
            QVERIFY(quiz->indexOfChild(iface) >= 0);
            // Each control is checked hidden on another tab and then shown on its own. The same
            // interface is asked both times, as its state is live.
            form.ShowTab(TTab::Globe);
            QVERIFY2(iface->state().invisible, qPrintable(iface->text(QAccessible::Name)));
            form.ShowTab(TTab::Quiz);
            QVERIFY(!iface->state().invisible);
        }
    }

    void aButtonIsPressedThroughItsAction()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Sky);
        QList<TNode> zoom = Named(Tree(form), "Zoom in");
        QCOMPARE(zoom.size(), 2); // one a tab, the globe's hidden
        zoom.removeIf([](const TNode &node) { return node.invisible; });
        QCOMPARE(zoom.size(), 1);
        QAccessibleActionInterface *action = zoom.first().iface->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The width of the image stands for the zoom. It is read before and after, so the test
        // does not depend on the starting size, and the 25 must be added within the press itself.
        const double before = m_fx.Item("Image6")->Width();
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_fx.Item("Image6")->Width(), before + 25);
        // A text that only informs offers nothing to press.
        QVERIFY(!Named(Tree(form), "Sky conditions").first().iface->actionInterface());
    }
};

QTEST_MAIN(AccessibilityFormTest)
#include "tst_AccessibilityForm.moc"
