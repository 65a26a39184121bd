#pragma once
// The platform services the spoken messages use, as small interfaces so tests can record them.
#include <QString>
#include <functional>

class TVoice {
public:
    virtual ~TVoice() = default;
    // Hands the text to the voice and returns at once; texts given while it talks follow in order.
    virtual void Say(const QString &text) = 0;
};

class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    virtual void PlayFromStart(const QString &file) = 0;
};

class TDelayScheduler {
public:
    virtual ~TDelayScheduler() = default;
    // Runs task on the user-interface thread once ms milliseconds have passed.
    virtual void After(int ms, std::function<void()> task) = 0;
};
