#include "speech/QtSoundPlayer.h"

#include "core/DataFileIO.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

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
    if (m_output)
        m_output->stop();
    m_samples.close();
    if (!Load(file))
        return;
    // A new output each time follows the system's choice of device.
    m_output = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), m_sound.format);
    m_samples.setData(m_sound.samples);
    m_samples.open(QIODevice::ReadOnly);
    m_output->start(&m_samples);
}
