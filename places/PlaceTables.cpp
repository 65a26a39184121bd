/*
 * Reads the place tables from the program's resources and splits the zone list into ids.
 */
#include "places/PlaceTables.h"

#include "core/BuiltInFile.h"

QStringList ParseZoneList(const QByteArray &zones)
{
    QStringList list;
    // Blank lines are skipped, so a newline at the end adds no zone; one in the middle would shift
    // the indexes after it.
    for (const QByteArray &line : zones.split('\n'))
        if (!line.trimmed().isEmpty())
            list.append(QString::fromLatin1(line.trimmed()));
    return list;
}

QByteArray PlaceTable(const QString &name)
{
    const std::optional<QByteArray> bytes = ReadBuiltInFile(QStringLiteral(":/places/") + name);
    if (!bytes)
        qFatal("missing place table %s", qPrintable(name));
    return *bytes;
}

const QStringList &BuiltInZones()
{
    static const QStringList zones = ParseZoneList(PlaceTable(QStringLiteral("ZONES.txt")));
    return zones;
}
