#pragma once
// What the window benchmarks share: a silent voice and player, and the application object.
#include "speech/SpeechPorts.h"

#include <QApplication>

struct TMuteVoice final : TVoice {
    void Say(const QString &) override {}
};

struct TMutePlayer final : TSoundPlayer {
    void PlayFromStart(const QString &) override {}
};

// The application, made on the first call; `offscreen` picks the offscreen platform unless
// QT_QPA_PLATFORM names one.
inline QApplication &BenchApp(bool offscreen)
{
    static int argc = 1;
    static char name[] = "bench_shell";
    static char *argv[] = {name, nullptr};
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
