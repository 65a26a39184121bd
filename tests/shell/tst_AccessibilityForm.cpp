// The window as a screen reader reads it: walking Qt's accessible tree from the window finds
// the information elements by name and role with their values, the forecast as a table of
// intervals, the quiz question and answers, and buttons it can press.
#include "forecast/KpSeries.h"
#include "support/FormFixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QDateTime Now(QDate(2024, 5, 13), QTime(10, 0), Qt::UTC);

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
    if (depth > 30)
        return faults.append("tree deeper than 30");
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child || !child->isValid()) {
            faults.append(root->text(QAccessible::Name) + ": child " + QString::number(i) + " invalid");
            continue;
        }
        if (root->indexOfChild(child) != i)
            faults.append(child->text(QAccessible::Name) + ": index of child differs");
        nodes.append({child->text(QAccessible::Name), child->role(), child->text(QAccessible::Value),
                      child->text(QAccessible::Description), bool(child->state().invisible), child});
        Walk(child, nodes, faults, depth + 1);
    }
}

} // namespace

class AccessibilityFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    QList<TNode> Tree(TForm1 &form)
    {
        QList<TNode> nodes;
        QStringList faults;
        Walk(QAccessible::queryAccessibleInterface(&form), nodes, faults);
        if (!faults.isEmpty())
            qWarning("%s", qPrintable(faults.join('\n')));
        return faults.isEmpty() ? nodes : QList<TNode>{};
    }

    static QList<TNode> Named(const QList<TNode> &nodes, const QString &name)
    {
        QList<TNode> found;
        for (const TNode &node : nodes)
            if (node.name == name)
                found.append(node);
        return found;
    }

    TForm1 &OpenWithForecast()
    {
        m_fx.Restart(Now);
        TForm1 &form = m_fx.Open();
        form.TickTimer->stop();
        form.Tick();
        for (int j = 0; j < KpEntryCount; ++j) {
            form.Forecast.Series.StartTime[j] = DatePart(FromQDateTime(Now)) + j * 3.0 / 24;
            form.Forecast.Series.Kp[j] = 1 + (j % 8) / 3.0;
        }
        form.Forecast.Valid = true;
        form.Forecast.Selection.CurrentKpIndex = 3;
        form.Tabs->setTabEnabled(int(TTab::Forecast), true);
        return form;
    }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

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
        QTest::newRow("compass") << TTab::Globe << "Compass and sky cover: open the sky view" << int(QAccessible::Button) << "%";
        QTest::newRow("tonight") << TTab::Globe << "Tonight" << int(QAccessible::StaticText) << ".";
        QTest::newRow("where to look") << TTab::Globe << "Where to look tonight" << int(QAccessible::StaticText) << "";
        QTest::newRow("direction") << TTab::Sky << "Sky view direction" << int(QAccessible::Dial) << "^ ?-?\\d+°$";
        QTest::newRow("sky conditions") << TTab::Sky << "Sky conditions" << int(QAccessible::StaticText) << ".";
        QTest::newRow("sun chart") << TTab::Sun << "Sun and Moon elevation chart" << int(QAccessible::Graphic) << "";
        QTest::newRow("time slider") << TTab::Sky << "Time of day" << int(QAccessible::Slider) << "^\\d+$";
        QTest::newRow("zoom button") << TTab::Sky << "Zoom in" << int(QAccessible::Button) << "";
    }
    void informationElementsHaveNamesRolesAndValues()
    {
        QFETCH(TTab, tab);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, valuePattern);
        TForm1 &form = OpenWithForecast();
        form.GoHome1(nullptr);
        form.ShowTab(tab);
        form.Tick();
        form.Forecast.Selection.CurrentKp = 6; // a storm, so that the storm line has a text
        form.KpIndexChange();
        QList<TNode> shown;
        for (const TNode &node : Named(Tree(form), name))
            if (!node.invisible)
                shown.append(node);
        QVERIFY2(!shown.isEmpty(), qPrintable(name + " not in the tree, or not shown"));
        QCOMPARE(int(shown.first().role), role);
        QVERIFY2(QRegularExpression(valuePattern).match(shown.first().value).hasMatch(),
                 qPrintable(name + ": " + shown.first().value));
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
        QCOMPARE(table->childCount(), KpEntryCount);
        QAccessibleInterface *chosen = table->child(3);
        QCOMPARE(chosen->role(), QAccessible::Cell);
        QCOMPARE(chosen->parent(), table);
        QCOMPARE(chosen->text(QAccessible::Name), QString("Mon 13 May 11:00–14:00 CEST"));
        QCOMPARE(chosen->text(QAccessible::Value), QString("Kp 2.00, chosen"));
        QCOMPARE(table->child(23)->text(QAccessible::Name), QString("Wed 15 May 23:00–02:00 CEST"));

        // Without a forecast the table is empty, not stale.
        form.Forecast.Valid = false;
        form.Make3DayKpPlot();
        QCOMPARE(table->childCount(), 0);
    }

    void theQuizQuestionAndAnswersAreRead()
    {
        TForm1 &form = OpenWithForecast();
        form.ShowTab(TTab::Quiz);
        form.StartQuizButton->click();
        const QList<TNode> nodes = Tree(form);
        const QList<TNode> question = Named(nodes, "Quiz question");
        QCOMPARE(question.size(), 1);
        QVERIFY(question.first().value.startsWith("Q 1 "));
        int answers = 0;
        for (const TNode &node : nodes)
            if (node.role == QAccessible::Button && node.description.startsWith("Answer ")) {
                QVERIFY2(!node.name.isEmpty(), qPrintable(node.description + " has no text"));
                ++answers;
            }
        QCOMPARE(answers, 4);
        QCOMPARE(Named(nodes, "Quiz score").size(), 1);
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
        const double before = m_fx.Item("Image6")->Width();
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_fx.Item("Image6")->Width(), before + 25);
        // A text that only informs offers nothing to press.
        QVERIFY(!Named(Tree(form), "Sky conditions").first().iface->actionInterface());
    }
};

QTEST_MAIN(AccessibilityFormTest)
#include "tst_AccessibilityForm.moc"
