#pragma once
// How long the event loop goes without serving a timer while something runs.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

inline constexpr int StallTickMs = 10;

// The longest time, in ticks of a 10 ms timer, that the event loop went without serving one,
// from now until done() holds. done() is called on every tick; one more tick follows the one
// on which it held, so that time spent in it counts too.
inline int LongestStallInTicks(const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    qint64 worst = 0;
    bool over = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
        if (over)
            loop.quit();
        over = done();
    });
    clock.start();
    tick.start(StallTickMs);
    loop.exec();
    return int(worst / StallTickMs);
}
