// The settings reader on arbitrary file contents.
#include "core/DataFileIO.h"
#include "core/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const TSettingsRead read = ReadSettingsFile(in);
    if (read.Failed && read.Values.ClientWidth != FailedReadSettings().ClientWidth)
        std::abort();
    // The token line is cut at the line limit.
    if (!read.Failed && read.Values.DeviceToken.size() > TDataFileReader::MaxLineLength)
        std::abort();
    return 0;
}
