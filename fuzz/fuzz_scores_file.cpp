// The quiz score reader on arbitrary file contents.
#include "core/DataFileIO.h"
#include "core/ScoresFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const TScoresRead read = ReadScoresFile(in);
    // A failed read must leave both arrays at zero, so half-read scores cannot pass for real ones;
    // after a successful read the numbers themselves are not checked.
    if (read.Failed) {
        for (int i = 0; i < ScoreQuizCount; ++i) {
            if (read.Values.QuizDone[i] != 0 || read.Values.QuizScore[i] != 0)
                std::abort();
        }
    }
    return 0;
}
