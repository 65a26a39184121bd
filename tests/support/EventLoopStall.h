#pragma once
// How long the event loop goes without serving a timer while something runs.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

inline constexpr int StallTickMs = 10;

// The window answers within 100 ms. A sanitized build runs the same code several times slower,
// so its bound is three times as long.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELKARO_SANITIZED_TEST
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELKARO_SANITIZED_TEST
#endif
#endif
#ifdef VELKARO_SANITIZED_TEST
inline constexpr int StallLimitTicks = 30;
#else
inline constexpr int StallLimitTicks = 10;
#endif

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
