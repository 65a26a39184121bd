#include "speech/QtSoundPlayer.h"

#include "core/DataFileIO.h"

#include <QFile>

TQtSoundPlayer::TQtSoundPlayer() = default;

TQtSoundPlayer::~TQtSoundPlayer() = default;

bool TQtSoundPlayer::Load(const QString &file)
{
    if (file == m_file)
        return true;
    m_file.clear();
    m_sound = {};
    // A built-in sound (":/…") when the data folder could not take its copy; a FIFO or device
    // would hold the read.
    QFile in(file);
    if (DataFileRefusal(file) != TDataFileRefusal::None || !in.open(QIODevice::ReadOnly))
        return false;
    std::optional<TDecodedSound> sound = DecodeMp3(in.read(TDataFileReader::MaxFileBytes));
    if (!sound)
        return false;
    m_sound = std::move(*sound);
    m_file = file;
    return true;
}

void TQtSoundPlayer::PlayFromStart(const QString &file)
{
    if (Load(file))
        m_output.Play(m_sound);
}
