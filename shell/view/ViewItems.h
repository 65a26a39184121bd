#pragma once
// View elements of the window's stages: small graphics objects on a layout canvas with opacity,
// rotation and scale (QGraphicsObject properties, so QPropertyAnimation drives them), a size,
// a tag, and pointer signals for the elements the user can touch.
#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <algorithm>

// What a screen reader finds in an element shown as a table: one (name, value) pair a cell,
// column after column, and the names of the rows and columns. Without column names it has one
// column; without row names, as many rows as the cells fill.
struct TAccessibleTable {
    QList<QPair<QString, QString>> Cells;
    QStringList RowNames, ColumnNames;
    int ColumnCount() const { return std::max(1, int(ColumnNames.size())); }
    int RowCount() const
    {
        return RowNames.isEmpty() ? (int(Cells.size()) + ColumnCount() - 1) / ColumnCount() : int(RowNames.size());
    }
    bool operator==(const TAccessibleTable &) const = default;
};

class TViewItem : public QGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(qreal width READ Width WRITE SetWidth)
    Q_PROPERTY(qreal height READ Height WRITE SetHeight)
    Q_PROPERTY(int tag READ Tag WRITE SetTag)
public:
    // An item with a name (objectName) and a size; `parent` is another item or none.
    TViewItem(const QString &name, QSizeF size, QGraphicsItem *parent = nullptr);

    qreal Width() const { return m_size.width(); }
    qreal Height() const { return m_size.height(); }
    QSizeF Size() const { return m_size; }
    void SetWidth(qreal w) { SetSize({w, m_size.height()}); }
    void SetHeight(qreal h) { SetSize({m_size.width(), h}); }
    void SetSize(QSizeF size);
    // Width and height as drawn: the size times the item's scale.
    qreal AbsoluteWidth() const { return m_size.width() * scale(); }
    qreal AbsoluteHeight() const { return m_size.height() * scale(); }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // Where the item sits on the 320 x 480 design canvas and which canvas edges it keeps to
    // when the stage grows (Qt::AlignLeft/Right/HCenter, Qt::AlignTop/Bottom/VCenter).
    void SetDesignPlace(QPointF pos, Qt::Alignment anchor = Qt::AlignLeft | Qt::AlignTop);
    bool HasDesignPlace() const { return m_hasDesignPlace; }
    QPointF DesignPos() const { return m_designPos; }
    Qt::Alignment Anchor() const { return m_anchor; }

    // Pointer input: off by default so that the items under it (the 3D view) get the clicks.
    // An interactive item also takes keyboard focus (Tab), shows a focus ring, emits clicked()
    // on Enter or Space and stepped() on the arrow keys.
    void SetInteractive(bool on);
    bool IsInteractive() const { return acceptedMouseButtons() != Qt::NoButton; }
    int FocusOrder() const { return m_focusOrder; } // the order items became interactive in
    // Pressed by the keyboard or an assistive tool: the same as a click.
    void Activate() { Q_EMIT clicked(); }

    // For screen readers: an item with an accessible name is listed in its stage's accessible
    // tree with the role; its value is what SetAccessibleValue gave it (texts: their text).
    // With the table role, its table's cells are its rows and columns.
    void SetAccessible(QAccessible::Role role, const QString &name);
    QString AccessibleName() const { return m_accessibleName; }
    QAccessible::Role AccessibleRole() const { return m_accessibleRole; }
    int AccessibleOrder() const { return m_accessibleOrder; } // the order SetAccessible was called in
    void SetAccessibleValue(const QString &value);
    // The value read from another item (a dial shows the value of its text).
    void SetAccessibleValueSource(TViewItem *source) { m_valueSource = source; }
    virtual QString AccessibleValue() const
    {
        return m_valueSource ? m_valueSource->AccessibleValue() : m_accessibleValue;
    }
    void SetAccessibleTable(const TAccessibleTable &table);
    const TAccessibleTable &AccessibleTable() const { return m_accessibleTable; }
    const QList<QPair<QString, QString>> &AccessibleCells() const { return m_accessibleTable.Cells; }

    QRectF boundingRect() const override { return {QPointF(0, 0), m_size}; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override { PaintFocusRing(painter); }

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void entered();
    void left();
    void pressed(QPointF local, Qt::MouseButton button);
    void moved(QPointF local, Qt::MouseButtons buttons);
    void released(QPointF local, Qt::MouseButton button);
    void wheelTurned(QPointF local, int delta);
    // An arrow key on a focused item: +1 for Right or Up, -1 for Left or Down.
    void stepped(int step);

protected:
    // The focus ring over an item focused by the keyboard: a circle on a square item, a rounded
    // box otherwise.
    void PaintFocusRing(QPainter *painter) const;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    QSizeF m_size;
    int m_tag = 0;
    QPointF m_designPos;
    bool m_hasDesignPlace = false;
    Qt::Alignment m_anchor = Qt::AlignLeft | Qt::AlignTop;
    QString m_accessibleName;
    QString m_accessibleValue;
    QAccessible::Role m_accessibleRole = QAccessible::NoRole;
    int m_accessibleOrder = 0;
    int m_focusOrder = 0;
    bool m_keyboardFocus = false; // the ring shows for focus by keyboard, not by a click
    QPointer<TViewItem> m_valueSource;
    TAccessibleTable m_accessibleTable;
};

// A picture stretched over the item. The item may show only a part of it, given as fractions
// of its box; the rest neither shows nor takes clicks.
class TImageItem : public TViewItem {
    Q_OBJECT
public:
    using TViewItem::TViewItem;
    void SetImage(const QImage &image);
    const QImage &Image() const { return m_image; }
    void SetShownPart(const QRectF &fractions);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
Q_SIGNALS:
    void imageChanged(const QImage &image);
private:
    QImage m_image;
    QRectF m_shownPart{0, 0, 1, 1};
};

// A rectangle filled with one colour (optionally rounded); holds child items.
class TRectItem : public TViewItem {
    Q_OBJECT
public:
    TRectItem(const QString &name, QSizeF size, QColor fill, QGraphicsItem *parent = nullptr);
    void SetFill(QColor fill);
    QColor Fill() const { return m_fill; }
    void SetCornerRadius(qreal r) { m_radius = r; update(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
private:
    QColor m_fill;
    qreal m_radius = 0;
};

// Text in a box, with an optional background. With auto size the box follows the text
// (one line per line break), as the ticker lines need.
class TTextItem : public TViewItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)
public:
    TTextItem(const QString &name, QSizeF size, qreal fontPixels, QGraphicsItem *parent = nullptr);
    QString Text() const { return m_text; }
    void SetText(const QString &text);
    void SetFontPixels(qreal pixels);
    qreal FontPixels() const { return m_fontPixels; }
    void SetBold(bool bold);
    void SetColor(QColor c) { m_color = c; update(); }
    QColor Color() const { return m_color; }
    void SetBackground(QColor c) { m_background = c; update(); }
    void SetAlignment(Qt::Alignment a) { m_align = a; update(); }
    void SetAutoSize(bool on);
    bool AutoSize() const { return m_autoSize; }
    QString AccessibleValue() const override { return m_text; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
private:
    void Fit();
    QString m_text;
    QFont m_font;
    qreal m_fontPixels;
    QColor m_color = Qt::white;
    QColor m_background = Qt::transparent;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_autoSize = false;
};
