// The stored-forecast reader on arbitrary file contents.
#include "shell/core/ForecastFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_forecast_file_%1.txt").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    const TForecastRead read = ReadForecastFile(path);
    if (read.Count < 0 || read.Count > ForecastFileEntries)
        std::abort();
    return 0;
}
