#include "shell/view/Stage.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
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

void TStage::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (m_renderer) {
        m_renderer(painter, sceneRect());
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
