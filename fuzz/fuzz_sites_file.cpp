// The site reader on arbitrary file contents.
#include "core/DataFileIO.h"
#include "core/SiteFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const TSiteList sites = ReadSitesFile(in);
    // Every site takes at least one line, and an empty line takes at least one byte.
    if (sites.size() > size + 1)
        std::abort();
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (sites[i].Index != int(i) + 1 || sites[i].Name.size() > TDataFileReader::MaxLineLength)
            std::abort();
    }
    return 0;
}
