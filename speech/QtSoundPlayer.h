#pragma once
// Sound effects through the platform's media player.
#include "speech/SpeechPorts.h"
#include <memory>

class QAudioOutput;
class QMediaPlayer;

class TQtSoundPlayer : public TSoundPlayer {
public:
    TQtSoundPlayer();
    ~TQtSoundPlayer() override;
    void PlayFromStart(const QString &file) override;
    QMediaPlayer &player() { return *m_player; }

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
