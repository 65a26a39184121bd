#pragma once
// The time zone of a command: --zone IANA, or else the zone of the coordinates.
#include "cli/CliCommand.h"
#include <QTimeZone>

QTimeZone ZoneArgument(const CliArgs &args, double lat, double lon);
