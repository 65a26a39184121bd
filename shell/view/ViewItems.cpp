/*
 * Turns Qt's mouse, wheel, hover, key and focus events into the signals of a stage element, and
 * draws the picture, rectangle and text kinds of it. SetInteractive opens an item to input; until
 * then clicks and wheel turns pass it by. Setters store the new state first, then ask for a
 * repaint or tell accessibility tools, so whoever reacts reads the new value. The derived paint
 * methods draw their content and then call PaintFocusRing, which depends on the focus reason that
 * focusInEvent recorded.
 */
#include "shell/view/ViewItems.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
// Multiplied with the opacity already in force: an item at 0.5 draws at 0.2 while disabled.
constexpr qreal DisabledOpacity = 0.4;
}

TViewItem::TViewItem(const QString &name, QSizeF size, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_size(size)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::NoButton);
    // A graphics parent does not become the QObject parent by itself, so it is set here. A parent
    // that is no QGraphicsObject leaves the item without a QObject owner.
    if (auto *owner = parent ? parent->toGraphicsObject() : nullptr)
        setParent(owner);
}

void TViewItem::SetSize(QSizeF size)
{
    if (size == m_size)
        return;
    // Must run while boundingRect still gives the old size, or the scene's index and the area to
    // repaint go stale.
    prepareGeometryChange();
    m_size = size;
    update();
}

void TViewItem::SetDesignPlace(QPointF pos, Qt::Alignment anchor)
{
    m_designPos = pos;
    m_hasDesignPlace = true;
    m_anchor = anchor;
    setPos(pos);
}

void TViewItem::SetInteractive(bool on)
{
    setAcceptedMouseButtons(on ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(on);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFlag(ItemIsFocusable, on);
    static int interactive = 0;
    // The number is given once and survives switching off and on again; 0 means the item was never
    // interactive. The counter is shared by all items.
    if (on && m_focusOrder == 0)
        m_focusOrder = ++interactive;
}

void TViewItem::SetAccessible(QAccessible::Role role, const QString &name)
{
    static int named = 0;
    m_accessibleRole = role;
    m_accessibleName = name;
    // Every call takes a new number, so naming an item again moves it to the end of the order.
    m_accessibleOrder = ++named;
}

void TViewItem::SetAccessibleValue(const QString &value)
{
    if (value == m_accessibleValue)
        return;
    m_accessibleValue = value;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

void TViewItem::SetAccessibleTable(const TAccessibleTable &table)
{
    if (table == m_accessibleTable)
        return;
    m_accessibleTable = table;
    // Announced as a reorder because a new table changes the item's children, not only its value.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void TViewItem::PaintFocusRing(QPainter *painter) const
{
    if (!hasFocus() || !m_keyboardFocus)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Overrides the item's own opacity and the fading of a disabled picture, so the ring stays
    // fully visible.
    painter->setOpacity(1);
    painter->setBrush(Qt::NoBrush);
    // Two pens, so the ring shows on light and on dark ground.
    const QRectF box = boundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
    // Sides less than one unit apart count as square: 40 by 40.5 gets a circle, 40 by 42 a rounded
    // box.
    const bool round = qAbs(box.width() - box.height()) < 1;
    for (const auto &[colour, width] : {std::pair{QColor(0, 0, 0, 160), 4.0}, std::pair{QColor(0xFFFFD23F), 2.0}}) {
        painter->setPen(QPen(colour, width));
        if (round)
            painter->drawEllipse(box);
        else
            painter->drawRoundedRect(box, 4, 4);
    }
    painter->restore();
}

void TViewItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Emits clicked alone; pressed and released stay pointer signals.
        Activate();
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        Q_EMIT stepped(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        Q_EMIT stepped(-1);
        break;
    default:
        // Ignored keys travel on to the parent items.
        event->ignore();
        return;
    }
    event->accept();
}

void TViewItem::focusInEvent(QFocusEvent *event)
{
    QGraphicsObject::focusInEvent(event);
    // Focus set by Tab or from code counts as keyboard focus here; only a mouse click hides the
    // ring.
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    update();
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TViewItem::focusOutEvent(QFocusEvent *event)
{
    QGraphicsObject::focusOutEvent(event);
    update();
}

void TViewItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    Q_EMIT entered();
}

void TViewItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    Q_EMIT left();
}

void TViewItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting makes this item the mouse grabber, which is what brings it the later moves and the
    // release.
    event->accept();
    Q_EMIT pressed(event->pos(), event->button());
}

void TViewItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    Q_EMIT moved(event->pos(), event->buttons());
}

void TViewItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    Q_EMIT released(event->pos(), event->button());
    // A left press dragged off the item and let go there gives released without clicked. Listeners
    // get released first.
    if (event->button() == Qt::LeftButton && boundingRect().contains(event->pos()))
        Q_EMIT clicked();
}

// Replaces the second press, so a double click emits pressed, released, clicked, doubleClicked,
// released, clicked.
void TViewItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    Q_EMIT doubleClicked();
}

void TViewItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (acceptedMouseButtons() == Qt::NoButton) {
        event->ignore();
        return;
    }
    Q_EMIT wheelTurned(event->pos(), event->delta());
}

void TImageItem::SetImage(const QImage &image)
{
    m_image = image;
    update();
    Q_EMIT imageChanged(m_image);
}

void TImageItem::SetShownPart(const QRectF &fractions)
{
    if (fractions == m_shownPart)
        return;
    // Has to precede the change, as boundingRect depends on the shown part; it also schedules the
    // repaint.
    prepareGeometryChange();
    m_shownPart = fractions;
}

QRectF TImageItem::boundingRect() const
{
    // With the part (0, 0.5, 1, 0.5), an item of 320 x 320 has its box from y 160 to 320.
    const QSizeF size = Size();
    return {m_shownPart.x() * size.width(), m_shownPart.y() * size.height(), m_shownPart.width() * size.width(),
            m_shownPart.height() * size.height()};
}

void TImageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // A disabled element shows faint.
    if (!isEnabled())
        painter->setOpacity(painter->opacity() * DisabledOpacity);
    // The same fractions apply to the image's pixels, so its resolution may differ from the item's
    // size.
    const QSizeF pixels = m_image.size();
    const QRectF source(m_shownPart.x() * pixels.width(), m_shownPart.y() * pixels.height(),
                        m_shownPart.width() * pixels.width(), m_shownPart.height() * pixels.height());
    painter->drawImage(boundingRect(), m_image, source);
    PaintFocusRing(painter);
}

TRectItem::TRectItem(const QString &name, QSizeF size, QColor fill, QGraphicsItem *parent)
    : TViewItem(name, size, parent), m_fill(fill)
{
}

void TRectItem::SetFill(QColor fill)
{
    m_fill = fill;
    update();
}

void TRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_fill);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
    PaintFocusRing(painter);
}

TTextItem::TTextItem(const QString &name, QSizeF size, qreal fontPixels, QGraphicsItem *parent)
    : TViewItem(name, size, parent)
{
    SetFontPixels(fontPixels);
}

void TTextItem::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Resizes before the repaint and the accessibility event, so both meet a box that fits the new
    // text.
    Fit();
    update();
    if (!AccessibleName().isEmpty()) {
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
    }
}

void TTextItem::SetFontPixels(qreal pixels)
{
    m_fontPixels = pixels;
    // Qt takes only whole pixel sizes above zero: 0.3 gives a font of 1, while FontPixels still
    // returns 0.3.
    m_font.setPixelSize(qMax(1, qRound(pixels)));
    Fit();
    update();
}

void TTextItem::SetBold(bool bold)
{
    m_font.setBold(bold);
    Fit();
    update();
}

void TTextItem::SetAutoSize(bool on)
{
    m_autoSize = on;
    Fit();
}

void TTextItem::Fit()
{
    if (!m_autoSize)
        return;
    const QFontMetricsF metrics(m_font);
    const QStringList lines = m_text.split('\n');
    qreal width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    SetSize({std::ceil(width) + 2, std::ceil(metrics.height() * lines.size())});
}

void TTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_background.alpha() > 0)
        painter->fillRect(boundingRect(), m_background);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->drawText(boundingRect(), int(m_align) | Qt::TextWordWrap, m_text);
    PaintFocusRing(painter);
}
