// The message file reader on arbitrary file contents.
#include "core/DataFileIO.h"
#include "core/MessageFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TDataFileReader in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::optional<TMessageFile> message = ReadMessageFile(in);
    // No message is an accepted answer, since arbitrary bytes need not form one; when there is
    // one, both texts may reach the line limit but not pass it.
    if (message && (message->ForecastRationale.size() > TDataFileReader::MaxLineLength
                    || message->MessageNote.size() > TDataFileReader::MaxLineLength))
        std::abort();
    return 0;
}
