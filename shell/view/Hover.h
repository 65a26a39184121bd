#pragma once
// Opacity animations of the view elements: hover feedback fades over 0.2 s, linearly.
#include <QGraphicsObject>

inline constexpr int HoverFadeMs = 200;

// Animates `target`'s opacity from its present value to `value`; a running fade of the same
// target is replaced.
void AnimateOpacity(QGraphicsObject *target, qreal value, int durationMs = HoverFadeMs);

class TViewItem;
// On pointer enter `target` fades to `enter`, on leave to `leave`.
void AddHoverFeedback(TViewItem *hovered, QGraphicsObject *target, qreal enter, qreal leave);
