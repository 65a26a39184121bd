#pragma once
// Sound effects through the platform's media player, which is made on the first sound: its
// back end takes a while to start.
#include "speech/SpeechPorts.h"
#include <memory>

class QAudioOutput;
class QMediaPlayer;

class TQtSoundPlayer : public TSoundPlayer {
public:
    TQtSoundPlayer();
    ~TQtSoundPlayer() override;
    void PlayFromStart(const QString &file) override;
    QMediaPlayer &player();

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
