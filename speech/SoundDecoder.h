#pragma once
// Sound files decoded whole to 16-bit PCM for the audio output: the effects (MPEG audio) and the
// voice's speech (RIFF WAVE).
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

// nullopt unless the bytes are a RIFF WAVE file of 16-bit PCM, mono or stereo, with samples.
std::optional<TDecodedSound> DecodeWave(QByteArrayView wave);
