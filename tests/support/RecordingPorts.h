#pragma once
// A voice and a sound player that record what they were asked to do.
#include "speech/SpeechPorts.h"

#include <QFileInfo>
#include <QStringList>

struct TRecordingVoice : TVoice {
    QStringList said;
    void Say(const QString &text) override { said << text; }
};

// Records the file names played.
struct TRecordingPlayer : TSoundPlayer {
    QStringList played;
    void PlayFromStart(const QString &file) override { played << QFileInfo(file).fileName(); }
};
