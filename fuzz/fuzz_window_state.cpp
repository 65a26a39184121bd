// The window state reader on arbitrary file contents: it answers only for a line that holds
// one of its words.
#include "core/DataFileIO.h"
#include "core/WindowStateFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TDataFileReader in(bytes);
    const std::optional<TWindowShow> show = ReadWindowStateFile(in);
    if (show && !bytes.toLower().contains(*show == TWindowShow::Normal ? "normal"
                                          : *show == TWindowShow::Maximized ? "maximized"
                                                                            : "fullscreen"))
        std::abort();
    return 0;
}
