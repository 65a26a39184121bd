#include "speech/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

TQtSoundPlayer::TQtSoundPlayer() = default;

TQtSoundPlayer::~TQtSoundPlayer() = default;

QMediaPlayer &TQtSoundPlayer::player()
{
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    return *m_player;
}

void TQtSoundPlayer::PlayFromStart(const QString &file)
{
    // A built-in sound (":/…") when the data folder could not take its copy; a FIFO or device
    // would hold the player, which opens its file on the calling thread.
    const bool builtIn = file.startsWith(QStringLiteral(":/"));
    if (!builtIn && !QFileInfo(file).isFile())
        return;
    const QUrl source = builtIn ? QUrl(QStringLiteral("qrc") + file) : QUrl::fromLocalFile(file);
    QMediaPlayer &media = player();
    if (media.source() != source)
        media.setSource(source);
    media.setPosition(0);
    media.play();
}
