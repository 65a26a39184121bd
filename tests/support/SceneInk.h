#pragma once
// Where an element of a stage leaves ink: its own picture or text painted alone (without its
// children) at the stage's pixels, as a rectangle of the scene.
#include "shell/view/ViewItems.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

// The element's box on the stage.
inline QRectF SceneBox(const QGraphicsItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// The bounding box of the pixels the element paints at least half opaque; empty when none.
inline QRectF SceneInk(QGraphicsItem *item)
{
    const QRect area = SceneBox(item).toAlignedRect();
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(item->sceneTransform() * QTransform::fromTranslate(-area.left(), -area.top()));
        const QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
    }
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128)
                ink |= QRect(x, y, 1, 1);
    return ink.isEmpty() ? QRectF() : QRectF(ink.translated(area.topLeft()));
}
