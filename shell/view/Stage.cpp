#include "shell/view/Stage.h"

#include "shell/view/ViewAccess.h"
#include "shell/view/ViewItems.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QOpenGLWidget>
#include <QPainter>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QResizeEvent>

namespace {

// The OpenGL viewport of a stage. Its own drawing is the whole stage, so that a grab of the
// window (which asks the viewport for its framebuffer) holds the 3D view and the items over it.
// It keeps its framebuffer between frames, so that a frame may repaint a part of it.
class TStageViewport : public QOpenGLWidget {
public:
    TStageViewport() { setUpdateBehavior(QOpenGLWidget::PartialUpdate); }

protected:
    void resizeGL(int, int) override
    {
        if (auto *stage = qobject_cast<TStage *>(parentWidget()))
            stage->MarkAllDirty();
    }
    void paintGL() override
    {
        auto *stage = qobject_cast<TStage *>(parentWidget());
        if (!stage)
            return;
        // Straight into the framebuffer: a painter on the widget would paint into the grab's
        // picture, which the framebuffer then covers.
        QOpenGLPaintDevice device(size() * devicePixelRatio());
        device.setDevicePixelRatio(devicePixelRatio());
        QPainter painter(&device);
        stage->PaintWhole(&painter);
    }
};

} // namespace

TStage::TStage(const QString &name, bool openGL, QWidget *parent)
    : QGraphicsView(parent), m_openGL(openGL)
{
    InstallViewAccessibility();
    setObjectName(name);
    auto *scene = new QGraphicsScene(this);
    scene->setObjectName(name + "Scene");
    setScene(scene);
    if (openGL) {
        setViewport(new TStageViewport);
        // The scroll area's white fill would paint over the kept framebuffer on each frame.
        viewport()->setAutoFillBackground(false);
        // Each frame draws the whole view; changes of the items ask for paced frames.
        setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        // The scene also reports empty changes, after each frame among others.
        connect(scene, &QGraphicsScene::changed, this,
                qOverload<const QList<QRectF> &>(&TStage::RequestFrame));
        m_frameTimer.setSingleShot(true);
        m_frameTimer.setTimerType(Qt::PreciseTimer);
        connect(&m_frameTimer, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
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

void TStage::RequestFrame(const QList<QRectF> &changed)
{
    if (changed.isEmpty())
        return;
    // Two pixels more for antialiased edges, as the view's own updates do.
    for (const QRectF &rect : changed)
        m_dirty |= mapFromScene(rect).boundingRect().adjusted(-2, -2, 2, 2);
    RequestPacedFrame();
}

void TStage::RequestFrame()
{
    m_allDirty = true;
    RequestPacedFrame();
}

QRect TStage::TakeDirtyRect()
{
    const QRect dirty = m_allDirty || m_clip == TClip::Ignored
                            ? QRect()
                            : m_dirty.intersected(viewport()->rect());
    m_dirty = QRect();
    m_allDirty = false;
    return dirty.isEmpty() ? QRect() : dirty;
}

void TStage::RequestPacedFrame()
{
    if (!m_openGL) {
        viewport()->update();
        return;
    }
    if (m_frameTimer.isActive())
        return;
    // A held button drives the view (a drag, a slider); what moves on its own moves slower.
    const int interval =
        QGuiApplication::mouseButtons() != Qt::NoButton ? FrameIntervalMs : AnimationFrameIntervalMs;
    const qint64 since = m_sinceFrame.isValid() ? m_sinceFrame.elapsed() : interval;
    if (since >= interval)
        viewport()->update();
    else
        m_frameTimer.start(int(interval - since));
}

void TStage::PaintWhole(QPainter *painter)
{
    // The scene's own rendering clips by a rectangle only: a clip path would live in the
    // stencil buffer, which the 3D drawing clears.
    const QRectF whole = sceneRect();
    drawBackground(painter, whole);
    scene()->render(painter, QRectF(viewport()->rect()), whole);
}

void TStage::paintEvent(QPaintEvent *event)
{
    if (!m_openGL) {
        QGraphicsView::paintEvent(event);
        return;
    }
    // A new framebuffer (a new size, the stage shown again) starts empty.
    const GLuint framebuffer = static_cast<QOpenGLWidget *>(viewport())->defaultFramebufferObject();
    if (framebuffer != m_framebuffer)
        m_allDirty = true;
    m_framebuffer = framebuffer;
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    const QRect dirty = TakeDirtyRect();
    if (dirty.isNull())
        PaintWhole(&painter);
    else
        PaintPart(&painter, dirty);
}

void TStage::PaintPart(QPainter *painter, const QRectF &rect)
{
    painter->setClipRect(rect);
    drawBackground(painter, rect);
    scene()->render(painter, rect, mapToScene(rect.toAlignedRect()).boundingRect());
}

void TStage::SetBackgroundRenderer(TBackgroundRenderer renderer, TClip clip)
{
    m_renderer = std::move(renderer);
    m_clip = m_renderer ? clip : TClip::Kept;
    RequestFrame();
}

// The 2D items are painted over the 3D drawing without its depth test and buffers.
void TStage::ResetDepthAndStencil(QPainter *painter)
{
    painter->beginNativePainting();
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_STENCIL_TEST);
    gl->glDepthMask(GL_TRUE);
    gl->glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    painter->endNativePainting();
}

void TStage::drawBackground(QPainter *painter, const QRectF &rect)
{
    m_sinceFrame.start();
    if (m_renderer) {
        m_renderer(painter, sceneRect());
        if (m_openGL)
            ResetDepthAndStencil(painter);
        return;
    }
    painter->fillRect(rect, QColor(0xFF0B1020));
}

void TStage::showEvent(QShowEvent *event)
{
    m_allDirty = true;
    QGraphicsView::showEvent(event);
}

void TStage::resizeEvent(QResizeEvent *event)
{
    m_allDirty = true;
    QGraphicsView::resizeEvent(event);
    setSceneRect(0, 0, event->size().width(), event->size().height());
    Q_EMIT resized(event->size());
}

QList<QGraphicsItem *> TStage::FocusChain() const
{
    QList<QGraphicsItem *> chain;
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder)) {
        if (!(item->flags() & QGraphicsItem::ItemIsFocusable) || !item->isVisible() || !item->isEnabled())
            continue;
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
    std::stable_sort(chain.begin(), chain.end(),
                     [&](const QGraphicsItem *a, const QGraphicsItem *b) { return order(a) < order(b); });
    return chain;
}

bool TStage::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const QList<QGraphicsItem *> chain = FocusChain();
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
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void TStage::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        return;
    const QList<QGraphicsItem *> chain = FocusChain();
    if (!chain.isEmpty())
        (event->reason() == Qt::TabFocusReason ? chain.first() : chain.last())->setFocus(event->reason());
}
