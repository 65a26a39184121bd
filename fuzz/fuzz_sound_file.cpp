// The sound effect and speech decoders on arbitrary file contents.
#include "speech/SoundDecoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(const std::optional<TDecodedSound> &sound)
{
    if (sound) {
        const QAudioFormat &format = sound->format;
        // The order matters: the format and channel checks come first, so bytesPerFrame() is not
        // zero in the remainder. A 16-bit stereo frame takes 4 bytes, so 6 bytes of samples would
        // abort. The duration is in microseconds, hence the factor of 1000000.
        if (format.sampleFormat() != QAudioFormat::Int16 || format.channelCount() < 1 ||
            format.channelCount() > 2 || sound->samples.isEmpty() ||
            sound->samples.size() % format.bytesPerFrame() != 0 ||
            format.durationForBytes(sound->samples.size()) > qint64(MaxSoundSeconds) * 1000000)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Check(DecodeMp3(bytes));
    Check(DecodeWave(bytes));
    return 0;
}
