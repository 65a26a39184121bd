/*
 * Turns MP3 or WAVE bytes in memory into interleaved 16-bit PCM, cut to MaxSoundSeconds. MP3 goes
 * through an mpg123 handle that Decoder sets up for feeding, and is read block by block; the
 * chunks of a WAVE file are walked directly. Both paths take their cut from LimitBytes and return
 * nullopt rather than a sound without samples.
 */
#include "speech/SoundDecoder.h"

#include <QtEndian>

#include <mpg123.h>

#include <memory>

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle *handle) const { mpg123_delete(handle); }
};

// A decoder that puts out 16-bit samples at any of the library's rates, mono or stereo.
std::unique_ptr<mpg123_handle, HandleDeleter> Decoder()
{
    // The library is initialised once per process; a failure is remembered, and later calls return
    // null too.
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised)
        return {};
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, nullptr));
    if (!handle || mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_format_none(handle.get()) != MPG123_OK)
        return {};
    // The accepted formats were cleared above and are added back in 16-bit only, so mpg123 has no
    // other encoding to choose.
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK)
        return {};
    return handle;
}

// The bytes of MaxSoundSeconds of sound in format.
qsizetype LimitBytes(const QAudioFormat &format)
{
    // The duration is in microseconds. For 16-bit stereo at 44100 Hz the result is 44100 · 4 · 30
    // = 5292000 bytes.
    return qsizetype(format.bytesForDuration(qint64(MaxSoundSeconds) * 1000000));
}

} // namespace

std::optional<TDecodedSound> DecodeMp3(QByteArrayView mp3)
{
    auto handle = Decoder();
    if (!handle || mp3.isEmpty() ||
        mpg123_feed(handle.get(), reinterpret_cast<const unsigned char *>(mp3.data()),
                    size_t(mp3.size())) != MPG123_OK)
        return std::nullopt;
    TDecodedSound sound;
    qsizetype limit = 0;
    unsigned char block[16384];
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(handle.get(), block, sizeof block, &done);
        // The format is announced before the first samples, so limit is set by the time the size
        // is compared with it.
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            if (sound.format.isValid() &&
                (sound.format.sampleRate() != rate || sound.format.channelCount() != channels))
                break; // a second stream in the file
            sound.format.setSampleRate(int(rate));
            sound.format.setChannelCount(channels);
            sound.format.setSampleFormat(QAudioFormat::Int16);
            limit = LimitBytes(sound.format);
        }
        // Appended before the status is judged, so a file with a damaged frame still yields the
        // sound before it.
        sound.samples.append(reinterpret_cast<const char *>(block), qsizetype(done));
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            break; // the end of the bytes, or a frame that does not decode
        if (sound.samples.size() >= limit)
            break;
    }
    if (!sound.format.isValid() || sound.samples.isEmpty())
        return std::nullopt;
    // The last block can pass the limit: at 44100 Hz stereo, 323 full blocks make 5292032 bytes,
    // and the last 32 are cut.
    sound.samples.truncate(std::min(sound.samples.size(), limit));
    return sound;
}

std::optional<TDecodedSound> DecodeWave(QByteArrayView wave)
{
    if (wave.size() < 12 || wave.first(4) != "RIFF" || wave.sliced(8, 4) != "WAVE")
        return std::nullopt;
    TDecodedSound sound;
    qsizetype at = 12;
    while (wave.size() - at >= 8) {
        const QByteArrayView id = wave.sliced(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wave.data() + at + 4);
        at += 8;
        // A size beyond the end of the bytes is clamped, so a data chunk cut short still yields
        // what is there.
        const QByteArrayView body = wave.sliced(at, std::min<qint64>(size, wave.size() - at));
        if (id == "fmt ") {
            if (body.size() < 16)
                return std::nullopt;
            const auto tag = qFromLittleEndian<quint16>(body.data());
            const auto channels = qFromLittleEndian<quint16>(body.data() + 2);
            const auto rate = qFromLittleEndian<quint32>(body.data() + 4);
            const auto bits = qFromLittleEndian<quint16>(body.data() + 14);
            if (tag != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 1000 ||
                rate > 384000)
                return std::nullopt;
            sound.format.setSampleRate(int(rate));
            sound.format.setChannelCount(channels);
            sound.format.setSampleFormat(QAudioFormat::Int16);
        } else if (id == "data") {
            // The frame size and the limit come from the format, so "fmt " has to precede "data".
            if (!sound.format.isValid())
                return std::nullopt;
            // Only whole frames are kept: 7 bytes of stereo hold one 4-byte frame, and the other 3
            // are dropped.
            const qsizetype frames =
                std::min(body.size(), LimitBytes(sound.format)) / sound.format.bytesPerFrame();
            if (frames == 0)
                return std::nullopt;
            sound.samples = body.first(frames * sound.format.bytesPerFrame()).toByteArray();
            return sound;
        }
        // A size of 5 advances by 6. Stepping past the end makes the loop's difference negative,
        // which ends it.
        at += body.size() + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}
