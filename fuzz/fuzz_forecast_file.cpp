// The stored-forecast reader on arbitrary file contents.
#include "core/DataFileIO.h"
#include "core/ForecastFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const TForecastRead read = ReadForecastFile(in);
    // The count is a length, not an index, so it may equal ForecastFileEntries; a value outside
    // that range aborts, which the fuzzer reports as a crash.
    if (read.Count < 0 || read.Count > ForecastFileEntries)
        std::abort();
    return 0;
}
