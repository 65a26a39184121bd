// The settings, site, score and message readers on arbitrary file contents.
#include "shell/core/MessageFile.h"
#include "shell/core/ScoresFile.h"
#include "shell/core/SettingsFile.h"
#include "shell/core/SiteFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// The readers called here take a path rather than bytes, so the input goes through a real file
// first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The process id keeps parallel fuzzing processes from overwriting each other's file; the path
    // is built once and each run truncates the same file.
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_data_files_%1.txt").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing flushes the bytes, so the readers that open the path next see the whole input.
    file.close();

    const TSettingsRead settings = ReadSettingsFile(path);
    if (settings.Failed && settings.Values.ClientWidth != FailedReadSettings().ClientWidth)
        std::abort();
    const TSiteList sites = ReadSitesFile(path);
    // At most one site per five bytes, plus one: 12 bytes may give 12 / 5 + 1 = 3 sites.
    if (sites.size() > size / 5 + 1)
        std::abort();
    const TScoresRead scores = ReadScoresFile(path);
    for (int done : scores.Values.QuizDone)
        if (scores.Failed && done != 0)
            std::abort();
    ReadMessageFile(path);
    return 0;
}
