#include "shell/view/Stage.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QResizeEvent>

TStage::TStage(const QString &name, bool openGL, QWidget *parent)
    : QGraphicsView(parent), m_openGL(openGL)
{
    setObjectName(name);
    auto *scene = new QGraphicsScene(this);
    scene->setObjectName(name + "Scene");
    setScene(scene);
    if (openGL) {
        setViewport(new QOpenGLWidget);
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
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

void TStage::SetBackgroundRenderer(TBackgroundRenderer renderer)
{
    m_renderer = std::move(renderer);
    viewport()->update();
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
    if (m_renderer) {
        m_renderer(painter, sceneRect());
        if (m_openGL)
            ResetDepthAndStencil(painter);
        return;
    }
    painter->fillRect(rect, QColor(0xFF0B1020));
}

void TStage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    setSceneRect(0, 0, event->size().width(), event->size().height());
    Q_EMIT resized(event->size());
}
