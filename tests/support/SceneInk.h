#pragma once
// Where an element of a stage leaves ink: its own picture or text painted alone (without its
// children) at the stage's pixels, as a rectangle of the scene.
#include "shell/view/ViewItems.h"

#include <QGraphicsScene>
#include <QList>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

// The element's box on the stage.
inline QRectF SceneBox(const QGraphicsItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// The element painted alone over its box on the stage, at the stage's pixels.
inline QImage ScenePaint(QGraphicsItem *item, QRect &area)
{
    area = SceneBox(item).toAlignedRect();
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(item->sceneTransform() * QTransform::fromTranslate(-area.left(), -area.top()));
    const QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    return picture;
}

// The bounding boxes of the element's runs of rows with pixels painted at least half opaque, top
// down: one per line of a text.
inline QList<QRectF> SceneInkLines(QGraphicsItem *item)
{
    QRect area;
    const QImage picture = ScenePaint(item, area);
    QList<QRectF> lines;
    QRect line;
    for (int y = 0; y <= picture.height(); ++y) {
        QRect row;
        for (int x = 0; y < picture.height() && x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128)
                row |= QRect(x, y, 1, 1);
        if (!row.isEmpty()) {
            line |= row;
        } else if (!line.isEmpty()) {
            lines << QRectF(line.translated(area.topLeft()));
            line = {};
        }
    }
    return lines;
}

// The bounding box of the pixels the element paints at least half opaque; empty when none.
inline QRectF SceneInk(QGraphicsItem *item)
{
    QRectF ink;
    for (const QRectF &line : SceneInkLines(item))
        ink |= line;
    return ink;
}
