// The forecast log reader on arbitrary file contents: every time it keeps is written back as
// text that reads again as the same second, and a failure's kind and message go with its time.
#include "core/DataFileIO.h"
#include "core/ForecastLogFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckRoundTrip(const std::optional<TDateTime> &t)
{
    if (!t)
        return;
    const std::optional<TDateTime> again = ParseIsoUtc(FormatIsoUtc(*t));
    if (!again || !(std::fabs(*again - *t) < 1.0 / 86400))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const TForecastLog log = ReadForecastLogFile(in);
    if (!log.LastFailure && (log.Refused || !log.LastError.isEmpty()))
        std::abort();
    if (log.LastError.size() > TDataFileReader::MaxLineLength)
        std::abort();
    CheckRoundTrip(log.LastSuccess);
    CheckRoundTrip(log.Issued);
    CheckRoundTrip(log.LastFailure);
    return 0;
}
