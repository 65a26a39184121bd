// The observed-Kp reader on arbitrary bytes: every value it keeps is a Kp of 0 … 9, in time order.
#include "spaceweather/ObservedKp.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TObservedKp kp = ReadObservedKp(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (kp.Source.Complete != kp.Source.Status.isEmpty() || kp.Source.Complete == kp.Values.empty())
        std::abort();
    for (std::size_t i = 0; i < kp.Values.size(); ++i) {
        if (!(kp.Values[i].Kp >= 0 && kp.Values[i].Kp <= 9) || (i > 0 && kp.Values[i].Time < kp.Values[i - 1].Time))
            std::abort();
    }
    return 0;
}
