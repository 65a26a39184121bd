#include "cli/CliForecastFile.h"
#include "cli/CliCommand.h"
#include "forecast/ForecastDownload.h"

#include <QFile>

TForecastResult ReadForecastProductFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliFailure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.read(MaxForecastBodyBytes + 1);
    if (bytes.size() > MaxForecastBodyBytes)
        throw CliFailure(QStringLiteral("%1 is larger than 1 MiB").arg(path).toStdString());
    return ParseThreeDayForecast(QString::fromLatin1(bytes));
}
