#include "places/PlaceTables.h"

#include <QFile>

QStringList ParseZoneList(const QByteArray &zones)
{
    QStringList list;
    for (const QByteArray &line : zones.split('\n'))
        if (!line.trimmed().isEmpty())
            list.append(QString::fromLatin1(line.trimmed()));
    return list;
}

QByteArray PlaceTable(const QString &name)
{
    QFile file(QStringLiteral(":/places/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing place table %s", qPrintable(name));
    return file.readAll();
}

const QStringList &BuiltInZones()
{
    static const QStringList zones = ParseZoneList(PlaceTable(QStringLiteral("ZONES.txt")));
    return zones;
}
