/*
 * Reads and writes the three-line message file, where the count on the first line alone decides
 * whether the content is accepted.
 */
#include "core/MessageFile.h"

#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"

std::optional<TMessageFile> ReadMessageFile(TDataFileReader &in)
{
    if (!in.isOpen())
        return std::nullopt;
    const std::optional<int> count = in.ReadInteger();
    if (!count)
        return std::nullopt;
    TMessageFile message;
    message.DownloadCount = *count;
    // Both texts are taken as they come, untrimmed here and unchecked; neither can make the read
    // fail.
    message.ForecastRationale = in.ReadText();
    message.MessageNote = in.ReadText();
    return message;
}

std::optional<TMessageFile> ReadMessageFile(const QString &path)
{
    TDataFileReader in(path);
    return ReadMessageFile(in);
}

bool WriteMessageFile(const QString &path, const TMessageFile &m)
{
    return WriteDataFile(path, {FormatInteger(m.DownloadCount), m.ForecastRationale, m.MessageNote});
}
