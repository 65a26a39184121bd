#pragma once
// The generated place tables in the resources (resources/places/, see tools/gazetteer).
#include <QByteArray>
#include <QString>
#include <QStringList>

// ZONES.txt: one IANA id a line; line n is zone index n.
QStringList ParseZoneList(const QByteArray &zones);

// The bytes of resources/places/name; a missing table is a broken build and stops the program.
QByteArray PlaceTable(const QString &name);

// ParseZoneList of the built-in ZONES.txt (thread-safe).
const QStringList &BuiltInZones();
