// The typed-coordinates parser on arbitrary UTF-8 text: it answers a point in range or a message.
#include "places/TypedCoordinates.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const TTypedCoordinates parsed = ParseTypedCoordinates(text);
    if (parsed.Ok != parsed.Error.isEmpty())
        std::abort();
    if (parsed.Ok && !(std::fabs(parsed.Latitude) <= 90 && std::fabs(parsed.Longitude) <= 180))
        std::abort();
    return 0;
}
