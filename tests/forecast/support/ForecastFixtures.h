#pragma once
// Forecast products kept as test fixtures in data/.
#include <QFile>
#include <QString>

inline QString ForecastFixture(const QString &name)
{
    QFile file(QStringLiteral(VELKARO_TEST_DIR "/data/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}
