/*
 * Describes widgets and painted items to screen readers through a factory that picks an interface
 * by class name. A stage lists its widgets, its named items and its embedded controls; an item
 * offers its value as read-only text and, as a table, its cells. Cells and headers are made on
 * demand, hold a plain pointer to their item's interface and read the item's present data at each
 * call. That interface stores them and removes them from Qt's registry in its destructor, so it
 * must outlive them.
 */
#include "shell/view/ViewAccess.h"

#include "shell/view/LeafAccess.h"
#include "shell/view/Stage.h"
#include "shell/view/TabAccess.h"
#include "shell/view/ViewItems.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWindow>
#include <map>
#include <memory>

namespace {

TStage *StageOf(const TViewItem *item)
{
    // Null for an item on no scene or on a scene without a view. Callers turn that into no window,
    // no parent, an empty rectangle and an invisible state.
    const QGraphicsScene *scene = item->scene();
    return scene && !scene->views().isEmpty() ? qobject_cast<TStage *>(scene->views().first()) : nullptr;
}

QRect ScreenRect(const TViewItem *item)
{
    const TStage *stage = StageOf(item);
    if (!stage)
        return {};
    // The bounds go from the scene to the viewport, where mapping yields a polygon and its
    // bounding box is taken, and from there to the screen.
    const QRect inView = stage->mapFromScene(item->sceneBoundingRect()).boundingRect();
    return QRect(stage->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

// The named view elements of a stage, in the order they were put on it.
QList<TViewItem *> NamedItems(const TStage *stage)
{
    QList<TViewItem *> named;
    // A plain graphics item has no graphics object, so the cast below gives null and the item is
    // skipped, as is an element without a name.
    const QList<QGraphicsItem *> items = stage->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items)
        if (auto *view = qobject_cast<TViewItem *>(item->toGraphicsObject()); view && !view->AccessibleName().isEmpty())
            named.append(view);
    // The stable sort leaves elements of equal AccessibleOrder() in the scene's stacking order.
    std::stable_sort(named.begin(), named.end(), [](const TViewItem *a, const TViewItem *b) {
        return a->AccessibleOrder() < b->AccessibleOrder();
    });
    return named;
}

// The text interface of an element a user reads but does not edit: one string, no caret.
class TReadOnlyText : public QAccessibleTextInterface {
public:
    // The interface passes an end offset but mid() wants a length: offsets 2 and 5 of "Monday"
    // give mid(2, 3), "nda".
    QString text(int startOffset, int endOffset) const override { return ReadText().mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return int(ReadText().size()); }
    // Positions of single characters are not known here, so each one gets the rectangle of the
    // whole element, and a point on the screen maps to no offset.
    QRect characterRect(int) const override { return TextRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    // Reports a single run without attributes that spans the whole text.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    // Asked anew for each question, so no copy of the text has to be kept in step with the
    // element.
    virtual QString ReadText() const = 0;
    virtual QRect TextRect() const = 0;
};

// The name of a row or a column of an element shown as a table.
class THeaderAccessible : public TLeafAccessible {
public:
    THeaderAccessible(QAccessibleInterface *table, Qt::Orientation orientation, int index)
        : m_table(table), m_orientation(orientation), m_index(index)
    {
    }
    // The element may get a shorter list of names after this header was made, so the index is
    // checked against the present one; text() gives an empty string past its end.
    bool isValid() const override { return m_table->isValid() && m_index < Names().size(); }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *parent() const override { return m_table; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Names().value(m_index) : QString(); }
    // A header has no area of its own to report and gives that of the whole table, as the cells
    // do.
    QRect rect() const override { return m_table->rect(); }
    QAccessible::Role role() const override
    {
        return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        // Visibility and the enabled state follow the table, but only the table itself can take
        // the focus. Without the reset each header would claim it along with the table.
        QAccessible::State s = m_table->state();
        s.focusable = s.focused = false;
        return s;
    }

private:
    QStringList Names() const
    {
        // The cast relies on headers being created by TViewItemAccessible alone, whose object is a
        // TViewItem.
        const TAccessibleTable &table = static_cast<const TViewItem *>(m_table->object())->AccessibleTable();
        return m_orientation == Qt::Horizontal ? table.ColumnNames : table.RowNames;
    }
    QAccessibleInterface *m_table;
    Qt::Orientation m_orientation;
    int m_index;
};

// Declared ahead because the cells need the headers of TViewItemAccessible, which in turn creates
// the cells and so has to come after them.
QList<QAccessibleInterface *> HeaderOf(QAccessibleInterface *table, Qt::Orientation orientation, int index);

// One cell of an element shown as a table. Its name reads "name: value", as a screen reader
// reads the name of a cell.
class TCellAccessible : public TLeafAccessible, public QAccessibleTableCellInterface {
public:
    TCellAccessible(QAccessibleInterface *table, int index) : m_table(table), m_index(index) {}
    bool isValid() const override { return m_table->isValid() && m_index < Table().Cells.size(); }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *parent() const override { return m_table; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // A cell with the name "Monday" and the value "12" is called "Monday: 12"; without a value
        // the name stands alone, with no colon.
        const auto &[name, value] = Table().Cells.at(m_index);
        if (t == QAccessible::Name)
            return value.isEmpty() ? name : name + ": " + value;
        return t == QAccessible::Value ? value : QString();
    }
    QRect rect() const override { return m_table->rect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        // As with the headers, the focus stays with the table, while the other flags are taken
        // over from it.
        QAccessible::State s = m_table->state();
        s.focusable = s.focused = false;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The headers come from the table's interface, so the cells of one column share one header
    // instead of each making its own.
    QList<QAccessibleInterface *> columnHeaderCells() const override { return HeaderOf(m_table, Qt::Horizontal, columnIndex()); }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return HeaderOf(m_table, Qt::Vertical, rowIndex()); }
    // Cells are stored column by column: with 3 rows, cell 7 is in column 7 / 3 = 2 and row 7 % 3
    // = 1. cellAt() of the table goes the other way, 2 * 3 + 1 = 7, so the two must change
    // together. RowCount() is the divisor and must be above zero when a cell is asked for its
    // place.
    int columnIndex() const override { return m_index / Table().RowCount(); }
    int rowIndex() const override { return m_index % Table().RowCount(); }
    QAccessibleInterface *table() const override { return m_table; }

private:
    const TAccessibleTable &Table() const { return static_cast<const TViewItem *>(m_table->object())->AccessibleTable(); }
    QAccessibleInterface *m_table;
    int m_index;
};

// The item's value is also its read-only text, which is where a screen reader reads a label;
// an item with the table role offers its cells as rows and columns.
class TViewItemAccessible : public QAccessibleObject,
                            public QAccessibleActionInterface,
                            public TReadOnlyText,
                            public QAccessibleTableInterface {
public:
    explicit TViewItemAccessible(TViewItem *item) : QAccessibleObject(item) {}
    ~TViewItemAccessible() override
    {
        // Cells and headers were registered when made and so belong to Qt's registry, which
        // deletes them by id. This has to happen here, as they point back to this object.
        for (QAccessibleInterface *cell : m_cells)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
        for (const auto &[key, header] : m_headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    }

    // The header of a row or column that has a name.
    QList<QAccessibleInterface *> Header(Qt::Orientation orientation, int index)
    {
        const TAccessibleTable &table = Item()->AccessibleTable();
        // Fewer names than rows or columns are allowed: an index past the list gives no header.
        // The index must not be negative.
        if (index >= (orientation == Qt::Horizontal ? table.ColumnNames : table.RowNames).size())
            return {};
        // The lookup inserts a null entry the first time, and the reference lets the new header be
        // stored in it. Later calls return the same header, as a screen reader may hold on to it.
        QAccessibleInterface *&header = m_headers[{orientation, index}];
        if (!header) {
            header = new THeaderAccessible(this, orientation, index);
            QAccessible::registerAccessibleInterface(header);
        }
        return {header};
    }

    TViewItem *Item() const { return static_cast<TViewItem *>(object()); }

    QWindow *window() const override
    {
        const TStage *stage = StageOf(Item());
        return stage ? stage->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        // The item's QObject parent can be the scene, but TStageAccessible is what lists the item
        // as a child, so the stage is named as the parent to keep both directions in agreement.
        TStage *stage = StageOf(Item());
        return stage ? QAccessible::queryAccessibleInterface(stage) : nullptr;
    }
    int childCount() const override { return int(Item()->AccessibleCells().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the store up to the cell asked for: a first request for cell 4 makes cells 0 to 4.
        // A cell's place in m_cells thus equals its index. If the table shrinks, the surplus cells
        // stay stored, and the test above keeps them from being handed out.
        while (m_cells.size() <= size_t(index)) {
            auto *cell = new TCellAccessible(const_cast<TViewItemAccessible *>(this), int(m_cells.size()));
            QAccessible::registerAccessibleInterface(cell);
            m_cells.push_back(cell);
        }
        return m_cells[size_t(index)];
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto found = std::find(m_cells.begin(), m_cells.end(), child);
        // A cell left over from a longer table is still in the store but is no child now, hence
        // the comparison with childCount().
        return found == m_cells.end() || found - m_cells.begin() >= childCount() ? -1 : int(found - m_cells.begin());
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Item()->AccessibleName();
        case QAccessible::Value:
            return Item()->AccessibleValue();
        case QAccessible::Description:
            // A picture without a tip is described by what it shows.
            return Item()->toolTip().isEmpty() && role() == QAccessible::Graphic ? Item()->AccessibleValue()
                                                                                 : Item()->toolTip();
        default:
            return {};
        }
    }
    QRect rect() const override { return ScreenRect(Item()); }
    QAccessible::Role role() const override { return Item()->AccessibleRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const TViewItem *item = Item();
        const TStage *stage = StageOf(item);
        // A text line that shows nothing has nothing to read.
        const bool blank = role() == QAccessible::StaticText && item->AccessibleValue().isEmpty();
        // An item's own visibility says nothing about its view, so an item on a hidden stage has
        // to be marked invisible separately.
        s.invisible = blank || !item->isVisible() || !stage || !stage->isVisible();
        s.disabled = !item->isEnabled();
        s.focusable = item->flags() & QGraphicsItem::ItemIsFocusable;
        s.focused = item->hasFocus();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // What is offered depends on the item at the time of the call. Each result is cast to its
        // exact base first, because the bases lie at different addresses and void * would lose the
        // difference.
        if (type == QAccessible::ActionInterface && Item()->IsInteractive())
            return static_cast<QAccessibleActionInterface *>(this);
        // A text line or a picture keeps its text interface while it is blank, for a reader that
        // asks once.
        if (type == QAccessible::TextInterface
            && (role() == QAccessible::StaticText || role() == QAccessible::Graphic || !Item()->AccessibleValue().isEmpty()))
            return static_cast<QAccessibleTextInterface *>(this);
        // An item may hold cells under another role; they are then reachable as children but not
        // as rows and columns.
        if (type == QAccessible::TableInterface && role() == QAccessible::Table)
            return static_cast<QAccessibleTableInterface *>(this);
        return nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const TAccessibleTable &table = Item()->AccessibleTable();
        // Row and column are checked before they are merged into one index: with 3 rows, row 3 of
        // column 0 would otherwise become index 3, which is row 0 of column 1. child() still gives
        // null if the place lies past the last cell.
        if (row < 0 || row >= table.RowCount() || column < 0 || column >= table.ColumnCount())
            return nullptr;
        return child(column * table.RowCount() + row);
    }
    // Without cells both counts are 0, whatever the table itself would give, so they agree with
    // childCount().
    int columnCount() const override { return Item()->AccessibleCells().isEmpty() ? 0 : Item()->AccessibleTable().ColumnCount(); }
    int rowCount() const override { return Item()->AccessibleCells().isEmpty() ? 0 : Item()->AccessibleTable().RowCount(); }
    // value() gives an empty description where a column or row has no name, without any check of
    // the number.
    QString columnDescription(int column) const override { return Item()->AccessibleTable().ColumnNames.value(column); }
    QString rowDescription(int row) const override { return Item()->AccessibleTable().RowNames.value(row); }
    // Cells cannot be selected: the counts and lists stay empty, and requests to change the
    // selection report failure.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // Screen readers reach these actions through interface_cast(), which withholds them while the
    // item is not interactive.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            Item()->Activate();
        else if (name == setFocusAction())
            Item()->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QString ReadText() const override { return Item()->AccessibleValue(); }
    QRect TextRect() const override { return rect(); }
    // Filled by the const child(), hence mutable. Entries are only appended, since their position
    // is the cell's index.
    mutable std::vector<QAccessibleInterface *> m_cells;
    std::map<std::pair<Qt::Orientation, int>, QAccessibleInterface *> m_headers;
};

QList<QAccessibleInterface *> HeaderOf(QAccessibleInterface *table, Qt::Orientation orientation, int index)
{
    // The cast holds because a cell's table is the TViewItemAccessible that created it.
    return static_cast<TViewItemAccessible *>(table)->Header(orientation, index);
}

// A stage lists its widgets (sliders, embedded controls) and then its named view elements.
class TStageAccessible : public QAccessibleWidget {
public:
    explicit TStageAccessible(TStage *stage) : QAccessibleWidget(stage, QAccessible::Pane) {}
    TStage *Stage() const { return static_cast<TStage *>(widget()); }

    int childCount() const override { return QAccessibleWidget::childCount() + int(Extra().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // The widgets known to the base class come first: with 2 of them, index 3 is entry 1 of
        // Extra().
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<QObject *> extra = Extra();
        return index - widgets < extra.size() ? QAccessible::queryAccessibleInterface(extra[index - widgets]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        // Extra() holds objects, not interfaces, so the search goes by the child's object. A table
        // cell has none and gives −1.
        const int at = int(Extra().indexOf(child->object()));
        return at < 0 ? -1 : QAccessibleWidget::childCount() + at;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty())
            return Stage()->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    // The named items, then the controls embedded in the scene.
    QList<QObject *> Extra() const
    {
        // Built at each call, so the numbering follows items that come, go or change their name.
        // The counting, child() and indexOfChild() all depend on this one order.
        QList<QObject *> extra;
        for (TViewItem *item : NamedItems(Stage()))
            extra.append(item);
        // The widget inside the proxy is listed, not the proxy, because the widget is what has an
        // accessible interface. TApplicationAccessible leaves the same widgets out of the windows,
        // so they are not listed twice.
        for (QGraphicsItem *item : Stage()->scene()->items(Qt::AscendingOrder))
            if (item->isWidget())
                if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item); proxy && proxy->widget())
                    extra.append(proxy->widget());
        return extra;
    }
};

// A combo box named by its name with its entry as the value and text, where a reader would
// otherwise take the entry for the name; its list and its line edit are its children, a press
// opens or closes the list.
class TComboBoxAccessible : public QAccessibleWidget, public TReadOnlyText {
public:
    explicit TComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QComboBox *Box() const { return static_cast<QComboBox *>(widget()); }

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The children are ordinary widgets, so they are compared by their object; without a child
        // there is nothing to look up.
        return child ? int(Children().indexOf(child->object())) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Box()->currentText() : QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The box gives its read-only text even when it can be edited; editing goes through the
        // line edit, which is a child of its own.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QStringList actionNames() const override { return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        // Showing the menu and pressing are treated alike; other actions go to the base class,
        // which also supplied their names.
        if (name != showMenuAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        // The list's visibility tells whether the popup is open, so the same action closes it the
        // second time.
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

private:
    QString ReadText() const override { return Box()->currentText(); }
    QRect TextRect() const override { return rect(); }
    QList<QObject *> Children() const
    {
        QList<QObject *> children{Box()->view()};
        // lineEdit() is null for a box that cannot be edited, which then has the list as its only
        // child.
        if (QLineEdit *edit = Box()->lineEdit())
            children.append(edit);
        return children;
    }
};

// Widgets shown on a stage through a proxy are top-level widgets, but a screen reader finds them
// on their stage only.
class TApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return int(Windows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Positions refer to the filtered list: if the second of three top-level windows is
        // embedded in a stage, child 1 here is child 2 of the base class.
        const QList<QAccessibleInterface *> windows = Windows();
        return index >= 0 && index < windows.size() ? windows[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return int(Windows().indexOf(child)); }

private:
    QList<QAccessibleInterface *> Windows() const
    {
        QList<QAccessibleInterface *> windows;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            QAccessibleInterface *window = QAccessibleApplication::child(i);
            // A window whose object is no widget gives null here and is kept; only a widget with a
            // graphics proxy is dropped.
            const auto *widget = window ? qobject_cast<const QWidget *>(window->object()) : nullptr;
            if (window && !(widget && widget->graphicsProxyWidget()))
                windows.append(window);
        }
        return windows;
    }
};

// Qt asks with the object's own class name first and then with those of its base classes, until
// some factory returns an interface. Subclasses of the types below are therefore served too,
// unless a factory answers for their own name, and a matching name is what makes each static_cast
// valid. Null leaves the object to the other factories.
QAccessibleInterface *ViewAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QApplication"))
        return new TApplicationAccessible;
    // A plain widget as a window is a frame to a screen reader, not a filler.
    if (className == QLatin1String("QWidget"))
        if (auto *widget = static_cast<QWidget *>(object); widget->isWindow() && !widget->graphicsProxyWidget())
            return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QComboBox"))
        return new TComboBoxAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("TStage"))
        return new TStageAccessible(static_cast<TStage *>(object));
    if (className == QLatin1String("TViewItem"))
        return new TViewItemAccessible(static_cast<TViewItem *>(object));
    return TabAccessible(className, object);
}

} // namespace

void InstallViewAccessibility()
{
    // A static local is initialised once, so each stage's constructor can call this while the
    // factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(ViewAccessibleFactory);
        return true;
    }();
    (void)installed;
}
