/*
 * Builds the zone from --zone or the coordinates and refuses an id that Qt does not recognise,
 * whichever source gave it.
 */
#include "cli/CliZone.h"
#include "places/ZoneGrid.h"

QTimeZone ZoneArgument(const CliArgs &args, double lat, double lon)
{
    // TimeZoneAt runs even when --zone is given, because value_or evaluates its argument first.
    const QString id = args.value("--zone").value_or(TimeZoneAt(lat, lon));
    const QTimeZone zone(id.toLatin1());
    if (!zone.isValid())
        throw CliUsageError(QString("--zone: not an IANA time zone: %1").arg(id).toStdString());
    return zone;
}
