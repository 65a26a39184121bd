/*
 * Fades a graphics object's opacity, on request or as the pointer enters and leaves an item, with
 * one reusable animation per target.
 */
#include "shell/view/Hover.h"

#include "shell/view/ViewItems.h"

#include <QPropertyAnimation>

void AnimateOpacity(QGraphicsObject *target, qreal value, int durationMs)
{
    // The animation is a direct child found by its object name, so a later call restarts it
    // instead of running a second one against it.
    auto *fade = target->findChild<QPropertyAnimation *>("OpacityFade", Qt::FindDirectChildrenOnly);
    if (!fade) {
        fade = new QPropertyAnimation(target, "opacity", target);
        fade->setObjectName("OpacityFade");
    }
    fade->stop();
    fade->setDuration(durationMs);
    fade->setStartValue(target->opacity());
    fade->setEndValue(value);
    fade->start();
}

void AddHoverFeedback(TViewItem *hovered, QGraphicsObject *target, qreal enter, qreal leave)
{
    hovered->setAcceptHoverEvents(true);
    QObject::connect(hovered, &TViewItem::entered, target, [target, enter] { AnimateOpacity(target, enter); });
    QObject::connect(hovered, &TViewItem::left, target, [target, leave] { AnimateOpacity(target, leave); });
}
