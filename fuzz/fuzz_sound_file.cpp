// The sound effect decoder on arbitrary file contents.
#include "speech/SoundDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<TDecodedSound> sound =
        DecodeMp3(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (sound) {
        const QAudioFormat &format = sound->format;
        if (format.sampleFormat() != QAudioFormat::Int16 || format.channelCount() < 1 ||
            format.channelCount() > 2 || sound->samples.isEmpty() ||
            sound->samples.size() % format.bytesPerFrame() != 0 ||
            format.durationForBytes(sound->samples.size()) > qint64(MaxSoundSeconds) * 1000000)
            std::abort();
    }
    return 0;
}
