#pragma once
// Moments shown in a site's local time.
#include "astro/DateTime.h"
#include "places/ClockOrder.h"
#include <QString>
#include <QTimeZone>
#include <optional>

// The zone of an IANA id; UTC when the system's zone data does not know it.
QTimeZone SiteTimeZone(const QString &ianaId);

// "2024-05-14T03:12:00+02:00" (no fractional seconds; "+00:00" for a zero offset).
QString FormatIsoLocal(TDateTime t, const QTimeZone &zone);

// The zone's abbreviation at t ("CEST", "AEDT"; "+03" where the zone data has no letters).
QString ZoneAbbreviation(TDateTime t, const QTimeZone &zone);

// "03:12 CEST": the local time of day with the zone's abbreviation.
QString FormatLocalClock(TDateTime t, const QTimeZone &zone);

// "03:12 CEST (01:12 UT)", or "01:12 UT (03:12 CEST)" with UT first.
QString FormatClockPair(TDateTime t, const QTimeZone &zone, TClockOrder order);

// The clock that comes first alone: "03:12 CEST", or "01:12 UT".
QString FormatFirstClock(TDateTime t, const QTimeZone &zone, TClockOrder order);

// "14 May 2024": the local date at t, in a form no reader takes for another day.
QString FormatLocalDate(TDateTime t, const QTimeZone &zone);

// The moment of an "hh:mm UT" rise or set text of the UT day starting at dayStart; none for
// "-", "No rise" and "No set".
std::optional<TDateTime> RiseSetMoment(const QString &text, TDateTime dayStart);
