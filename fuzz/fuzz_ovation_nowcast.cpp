// The aurora nowcast reader on arbitrary bytes: a product is refused or read whole.
#include "spaceweather/OvationNowcast.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // fromRawData wraps the fuzzer's buffer without copying it, which is enough because the buffer
    // outlives this call.
    const TOvationNowcast nowcast =
        ReadOvationNowcast(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (nowcast.Source.Complete != nowcast.Source.Status.isEmpty())
        std::abort();
    // A refused product must hold no probabilities at all; the comma expression only gives abort()
    // an int value for the return.
    if (!nowcast.Source.Complete)
        return nowcast.Probability.empty() ? 0 : (std::abort(), 0);
    if (nowcast.Probability.size() != std::size_t(NowcastPoints))
        std::abort();
    for (const float percent : nowcast.Probability) {
        // Written as a negated range so that NaN, which fails both comparisons, aborts too.
        if (!(percent >= 0 && percent <= 100))
            std::abort();
    }
    const double north = NowcastMaxProbability(nowcast, true);
    if (NowcastProbabilityAt(nowcast, 1e300, -1e300) > 100 || !(north >= 0 && north <= 100))
        std::abort();
    return 0;
}
