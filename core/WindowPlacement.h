#pragma once
// Keeps a window restored from the settings on a screen that exists now.
#include <QList>
#include <QRect>

// The window rectangle moved (and shrunk if need be) into the screen it overlaps most, or the
// first screen when it overlaps none. Unchanged when it already lies within a screen or when
// there are no screens.
QRect KeepOnScreen(const QRect &window, const QList<QRect> &screens);
