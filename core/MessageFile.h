#pragma once
// The message file "Message.txt": download count, forecast rationale, system news line.
#include <QString>
#include <optional>

class TDataFileReader;

struct TMessageFile {
    int DownloadCount = 0;
    QString ForecastRationale;
    QString MessageNote;
};

// nullopt when the file is missing or its first line is malformed.
std::optional<TMessageFile> ReadMessageFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
std::optional<TMessageFile> ReadMessageFile(TDataFileReader &in);
bool WriteMessageFile(const QString &path, const TMessageFile &message);
