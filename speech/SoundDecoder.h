#pragma once
// Sound effect files (MPEG audio) decoded whole to 16-bit PCM for the audio output.
#include <QAudioFormat>
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

struct TDecodedSound {
    QAudioFormat format; // 16-bit samples, channels interleaved
    QByteArray samples;
};

// Decoding stops after this much sound.
inline constexpr int MaxSoundSeconds = 30;

// nullopt when the bytes hold no MPEG audio frame.
std::optional<TDecodedSound> DecodeMp3(QByteArrayView mp3);
