/*
 * Builds accessible interfaces that number a tab widget's children by its visible tabs. The
 * interface is picked by class name: the tab row makes an interface per tab on demand and keeps it
 * under the tab's index in the bar, while the page stack looks up the interface of the page widget
 * itself. Both translate between a position among the shown tabs and an index in the bar through
 * ShownTabs(), which is computed at each call, so a tab hidden or shown later is counted correctly
 * at the next question.
 */
#include "shell/view/TabAccess.h"

#include "shell/view/LeafAccess.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <map>

namespace {

// One tab of the row: its caption, place and state, and a press that shows its page.
class TTabAccessible : public TLeafAccessible, public QAccessibleActionInterface {
public:
    TTabAccessible(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}
    // A screen reader may ask after the bar is gone or has lost tabs: the guarded pointer is null
    // then, and the index is checked against the present count.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return m_bar ? QAccessible::queryAccessibleInterface(m_bar) : nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            const QString name = m_bar->accessibleTabName(m_index);
            return name.isEmpty() ? m_bar->tabText(m_index) : name;
        }
        return t == QAccessible::Description ? m_bar->tabToolTip(m_index) : QString();
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        // tabRect() is in the bar's coordinates, while accessibility rectangles are in screen
        // coordinates.
        return QRect(m_bar->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !m_bar->isVisible();
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.selectable = true;
        s.selected = m_bar->currentIndex() == m_index;
        s.focusable = true;
        // The keyboard focus belongs to the bar as a whole, so it is reported on the current tab.
        s.focused = s.selected && m_bar->hasFocus();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the action base comes before the conversion to void *, because that base
        // lies at another address within the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // A press on a disabled tab, or on one that no longer exists, does nothing.
        if (name == pressAction() && isValid() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The indices of the tabs a user can see.
QList<int> ShownTabs(const QTabBar *bar)
{
    // With tabs 0 to 3 and tab 1 hidden the result is 0, 2, 3, so position 1 among the shown tabs
    // is tab 2 of the bar.
    QList<int> shown;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
            shown.append(i);
    return shown;
}

// The tab row: its shown tabs, then its own widgets (the scroll buttons).
class TTabBarAccessible : public QAccessibleWidget {
public:
    explicit TTabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TTabBarAccessible() override
    {
        // Qt's registry owns an interface once it is registered, so each is released by its id and
        // not with delete.
        for (const auto &[index, tab] : m_tabs)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tab));
    }
    QTabBar *Bar() const { return static_cast<QTabBar *>(widget()); }

    int childCount() const override { return int(ShownTabs(Bar()).size()) + QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<int> shown = ShownTabs(Bar());
        if (index < 0)
            return nullptr;
        // Positions after the shown tabs are the bar's child widgets: with three tabs shown,
        // position 4 is widget 1.
        if (index >= shown.size())
            return QAccessibleWidget::child(index - int(shown.size()));
        // The key is the index in the bar and not the position asked for, so hiding another tab
        // does not hand out an interface of the wrong tab.
        QAccessibleInterface *&tab = m_tabs[shown[index]];
        if (!tab) {
            tab = new TTabAccessible(Bar(), shown[index]);
            QAccessible::registerAccessibleInterface(tab);
        }
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<int> shown = ShownTabs(Bar());
        // A tab hidden after its interface was made is still in the map; indexOf() then gives −1,
        // as it is no child at present.
        for (const auto &[index, tab] : m_tabs)
            if (tab == child)
                return int(shown.indexOf(index));
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : int(shown.size()) + own;
    }

private:
    mutable std::map<int, QAccessibleInterface *> m_tabs;
};

// The pages of a tab widget whose tabs show.
class TTabPagesAccessible : public QAccessibleWidget {
public:
    TTabPagesAccessible(QStackedWidget *pages, QTabWidget *tabs)
        : QAccessibleWidget(pages, QAccessible::LayeredPane), m_tabs(tabs)
    {
    }
    QStackedWidget *Pages() const { return static_cast<QStackedWidget *>(widget()); }

    int childCount() const override { return int(ShownTabs(m_tabs->tabBar()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<int> shown = ShownTabs(m_tabs->tabBar());
        // QTabWidget keeps its pages in the order of its tabs, so a tab's index also picks its
        // page.
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(Pages()->widget(shown[index]))
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        // The way back: first the page's index in the stack, then its position among the shown
        // tabs, which is −1 if its tab is hidden.
        const int page = Pages()->indexOf(static_cast<QWidget *>(child->object()));
        return page < 0 ? -1 : int(ShownTabs(m_tabs->tabBar()).indexOf(page));
    }

private:
    QPointer<QTabWidget> m_tabs;
};

} // namespace

QAccessibleInterface *TabAccessible(const QString &className, QObject *object)
{
    // Qt asks with the names of base classes too, so a subclass can arrive here, and the
    // static_cast holds for it as well.
    if (className == QLatin1String("QTabBar"))
        return new TTabBarAccessible(static_cast<QTabBar *>(object));
    // A stacked widget whose parent is no QTabWidget gets null, which leaves it to other
    // factories.
    if (className == QLatin1String("QStackedWidget"))
        if (auto *tabs = qobject_cast<QTabWidget *>(object->parent()))
            return new TTabPagesAccessible(static_cast<QStackedWidget *>(object), tabs);
    return nullptr;
}
