// The alert settings reader on arbitrary file contents: a failed read leaves alerts off, a
// successful one gives quiet hours within the day and a Kp threshold within 0 … 9.
#include "core/DataFileIO.h"
#include "tonight/AlertSettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const TAlertSettingsRead read = ReadAlertSettingsFile(in);
    const TAlertSettings &s = read.Settings;
    if (read.Failed && (s.Enabled || s.StayInTray || !read.State.SentSite.isEmpty()))
        std::abort();
    if (s.QuietStart < 0 || s.QuietStart >= 1440 || s.QuietEnd < 0 || s.QuietEnd >= 1440)
        std::abort();
    if (!(s.KpThreshold >= 0 && s.KpThreshold <= 9))
        std::abort();
    return 0;
}
