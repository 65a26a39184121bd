// The alert settings reader on arbitrary file contents: a failed read leaves alerts off, a
// successful one gives quiet hours within the day and a Kp threshold within 0 … 9.
#include "tonight/AlertSettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_alert_settings_%1.txt").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    const TAlertSettingsRead read = ReadAlertSettingsFile(path);
    const TAlertSettings &s = read.Settings;
    if (read.Failed && (s.Enabled || s.StayInTray || !read.State.SentSite.isEmpty()))
        std::abort();
    if (s.QuietStart < 0 || s.QuietStart >= 1440 || s.QuietEnd < 0 || s.QuietEnd >= 1440)
        std::abort();
    if (!(s.KpThreshold >= 0 && s.KpThreshold <= 9))
        std::abort();
    return 0;
}
