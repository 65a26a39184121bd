#include "speech/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

TQtSoundPlayer::TQtSoundPlayer()
    : m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>())
{
    m_player->setAudioOutput(m_output.get());
}

TQtSoundPlayer::~TQtSoundPlayer() = default;

void TQtSoundPlayer::PlayFromStart(const QString &file)
{
    const QUrl source = QUrl::fromLocalFile(file);
    if (m_player->source() != source)
        m_player->setSource(source);
    m_player->setPosition(0);
    m_player->play();
}
