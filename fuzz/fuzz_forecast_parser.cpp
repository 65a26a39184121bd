// The forecast product parser on arbitrary text, decoded as the downloader decodes its raw copy.
#include "forecast/ForecastParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const TForecastResult result = ParseThreeDayForecast(text);
    if (result.ThreeDayHappy) {
        for (int j = 1; j < 24; ++j) {
            if (!(result.Tidx[j] > result.Tidx[j - 1]))
                std::abort();
        }
    }
    return 0;
}
