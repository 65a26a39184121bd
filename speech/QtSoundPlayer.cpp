#include "speech/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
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
    // A built-in sound (":/…") when the data folder could not take its copy; a FIFO or device
    // would hold the player, which opens its file on the calling thread.
    const bool builtIn = file.startsWith(QStringLiteral(":/"));
    if (!builtIn && !QFileInfo(file).isFile())
        return;
    const QUrl source = builtIn ? QUrl(QStringLiteral("qrc") + file) : QUrl::fromLocalFile(file);
    if (m_player->source() != source)
        m_player->setSource(source);
    m_player->setPosition(0);
    m_player->play();
}
