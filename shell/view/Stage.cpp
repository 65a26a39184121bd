/*
 * Shows a scene whose rectangle follows the widget's size, over a pluggable background, and
 * decides when to repaint and where Tab goes. On a paced stage the scene's change lists and the
 * explicit requests gather in one rectangle, which is painted at once or when a single-shot timer
 * fires, depending on the time since the last background drawing. On other stages Qt's own item
 * updates apply. Keyboard focus moves along a list of items computed afresh for each step, and
 * leaves the stage at either end.
 */
#include "shell/view/Stage.h"

#include "shell/view/ViewAccess.h"
#include "shell/view/ViewItems.h"

#include <QFocusEvent>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

TStage::TStage(const QString &name, bool paced, QWidget *parent)
    : QGraphicsView(parent), m_paced(paced)
{
    InstallViewAccessibility();
    setObjectName(name);
    auto *scene = new QGraphicsScene(this);
    scene->setObjectName(name + "Scene");
    setScene(scene);
    if (paced) {
        // Changes of the items ask for paced frames too.
        setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        connect(scene, &QGraphicsScene::changed, this,
                qOverload<const QList<QRectF> &>(&TStage::RequestFrame));
        m_frameTimer.setSingleShot(true);
        m_frameTimer.setTimerType(Qt::PreciseTimer);
        connect(&m_frameTimer, &QTimer::timeout, this, &TStage::PaintRequested);
    }
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setCacheMode(QGraphicsView::CacheNone);
    setSceneRect(0, 0, 320, 480);
}

void TStage::AddItem(QGraphicsObject *item)
{
    scene()->addItem(item);
    item->setParent(scene());
}

void TStage::RequestFrame()
{
    if (!m_paced) {
        viewport()->update();
        return;
    }
    m_requested = viewport()->rect();
    RequestPacedFrame();
}

void TStage::RequestFrame(const QList<QRectF> &changed)
{
    // Two pixels more for antialiased edges, as the view's own updates do.
    for (const QRectF &rect : changed)
        m_requested |= mapFromScene(rect).boundingRect().adjusted(-2, -2, 2, 2);
    if (!m_requested.isEmpty())
        RequestPacedFrame();
}

void TStage::RequestPacedFrame()
{
    // The running timer will paint all that has gathered by then, so a further request only has to
    // enlarge m_requested.
    if (m_frameTimer.isActive())
        return;
    // A held button drives the view (a drag, a slider); what moves on its own moves slower.
    const int interval =
        QGuiApplication::mouseButtons() != Qt::NoButton ? FrameIntervalMs : AnimationFrameIntervalMs;
    // Before the first drawing the wait counts as over. With no button held, a request 20 ms after
    // the last drawing starts the timer with 50 − 20 = 30 ms; one after 60 ms is passed on
    // directly.
    const qint64 since = m_sinceFrame.isValid() ? m_sinceFrame.elapsed() : interval;
    if (since >= interval)
        PaintRequested();
    else
        m_frameTimer.start(int(interval - since));
}

void TStage::PaintRequested()
{
    // update() only schedules the painting; clearing the rectangle afterwards lets later changes
    // gather for the next frame.
    viewport()->update(m_requested);
    m_requested = QRect();
}

void TStage::SetBackgroundRenderer(TBackgroundRenderer renderer)
{
    m_renderer = std::move(renderer);
    RequestFrame();
}

void TStage::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The pace is measured from here, so a repaint that did not come from a request also delays
    // the next paced frame.
    m_sinceFrame.start();
    if (m_renderer)
        m_renderer(painter, rect);
    else
        painter->fillRect(rect, QColor(0xFF0B1020));
}

void TStage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Set before the signal, so that a slot of resized() already finds the new scene rectangle.
    setSceneRect(0, 0, event->size().width(), event->size().height());
    Q_EMIT resized(event->size());
}

QList<QGraphicsItem *> TStage::FocusChain() const
{
    QList<QGraphicsItem *> chain;
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder)) {
        if (!(item->flags() & QGraphicsItem::ItemIsFocusable) || !item->isVisible() || !item->isEnabled())
            continue;
        // An embedded control counts only if its widget accepts focus by Tab; a graphics widget
        // that is no proxy is left out.
        if (item->isWidget()) {
            const auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
            if (!proxy || !proxy->widget() || !(proxy->widget()->focusPolicy() & Qt::TabFocus))
                continue;
        }
        chain.append(item);
    }
    // Embedded controls first, then the items in the order they became interactive.
    const auto order = [](const QGraphicsItem *item) {
        const auto *view = qobject_cast<const TViewItem *>(item->toGraphicsObject());
        return view ? view->FocusOrder() : 0;
    };
    // The stable sort keeps the scene's stacking order among items with equal keys.
    std::stable_sort(chain.begin(), chain.end(),
                     [&](const QGraphicsItem *a, const QGraphicsItem *b) { return order(a) < order(b); });
    return chain;
}

bool TStage::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const QList<QGraphicsItem *> chain = FocusChain();
        // If no chain item has the focus, `at` is −1 and Tab starts at the first item, Backtab at
        // the last. In a chain of three, Tab on the last item gives 3, which is out of range, so
        // the focus goes on to the base class. An empty chain gives 0 or −1 and ends there too.
        const int at = int(chain.indexOf(scene()->focusItem()));
        const int to = at < 0 ? (next ? 0 : int(chain.size()) - 1) : at + (next ? 1 : -1);
        if (to >= 0 && to < chain.size()) {
            chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        scene()->setFocusItem(nullptr);
    }
    return QGraphicsView::focusNextPrevChild(next);
}

bool TStage::event(QEvent *event)
{
    // Tab and Backtab walk the stage's own chain, also from an embedded control, which would
    // otherwise keep them.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Backtab and Shift+Tab both go backwards. The key counts as handled whatever the walk
            // returns.
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void TStage::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    // Focus gained by a click or a call keeps what the base class chose; only arrival by keyboard
    // picks an end of the chain.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        return;
    const QList<QGraphicsItem *> chain = FocusChain();
    if (!chain.isEmpty())
        (event->reason() == Qt::TabFocusReason ? chain.first() : chain.last())->setFocus(event->reason());
}
