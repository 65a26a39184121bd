/*
 * Picks the screen sharing the largest area with a window, then shrinks and shifts the window into
 * it.
 */
#include "core/WindowPlacement.h"

#include <algorithm>

namespace {
long long OverlapArea(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : 1LL * common.width() * common.height();
}
}

QRect KeepOnScreen(const QRect &window, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return window;
    QRect screen = screens.first();
    long long best = 0;
    for (const QRect &s : screens) {
        if (s.contains(window))
            return window;
        const long long area = OverlapArea(window, s);
        // Strictly greater: ties keep the earlier screen, no overlap keeps the first.
        if (area > best) {
            best = area;
            screen = s;
        }
    }
    QRect placed(window.topLeft(), window.size().boundedTo(screen.size()));
    // right() is left + width - 1, hence the + 1: on a screen 0 … 1919 a window 800 wide starts at
    // 1120 at most. Shrinking first keeps the upper limit from falling below the lower, which
    // std::clamp forbids.
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}
