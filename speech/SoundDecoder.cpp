#include "speech/SoundDecoder.h"

#include <mpg123.h>

#include <memory>

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle *handle) const { mpg123_delete(handle); }
};

// A decoder that puts out 16-bit samples at any of the library's rates, mono or stereo.
std::unique_ptr<mpg123_handle, HandleDeleter> Decoder()
{
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised)
        return {};
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, nullptr));
    if (!handle || mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_format_none(handle.get()) != MPG123_OK)
        return {};
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK)
        return {};
    return handle;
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
            limit = qsizetype(sound.format.bytesForDuration(qint64(MaxSoundSeconds) * 1000000));
        }
        sound.samples.append(reinterpret_cast<const char *>(block), qsizetype(done));
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            break; // the end of the bytes, or a frame that does not decode
        if (sound.samples.size() >= limit)
            break;
    }
    if (!sound.format.isValid() || sound.samples.isEmpty())
        return std::nullopt;
    sound.samples.truncate(std::min(sound.samples.size(), limit));
    return sound;
}
