/*
 * Formats moments in a site's zone and turns rise and set texts back into moments. The formatters
 * go through LocalMoment, which cuts the moment to whole seconds and converts it, so the date,
 * clock, offset and abbreviation of one moment agree. The clock pair and the single clock are
 * built from the same two texts.
 */
#include "places/LocalTime.h"

#include <QLocale>
#include <QRegularExpression>

QTimeZone SiteTimeZone(const QString &ianaId)
{
    const QTimeZone zone(ianaId.toLatin1());
    return zone.isValid() ? zone : QTimeZone::utc();
}

static QDateTime LocalMoment(TDateTime t, const QTimeZone &zone)
{
    QDateTime utc = ToQDateTime(t);
    const QTime time = utc.time();
    // The fraction is dropped rather than rounded, so 23:59:59.9 stays on its day.
    utc.setTime(QTime(time.hour(), time.minute(), time.second()));
    return utc.toTimeZone(zone);
}

QString FormatIsoLocal(TDateTime t, const QTimeZone &zone)
{
    const QDateTime local = LocalMoment(t, zone);
    const int offset = local.offsetFromUtc();
    // The sign is written separately, so hours and minutes come from the absolute offset: -12600 s
    // gives 210 minutes and "-03:30".
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QStringLiteral("%1%2:%3")
              .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
              .arg(minutes / 60, 2, 10, QLatin1Char('0'))
              .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ZoneAbbreviation(TDateTime t, const QTimeZone &zone)
{
    return zone.abbreviation(LocalMoment(t, zone));
}

QString FormatLocalClock(TDateTime t, const QTimeZone &zone)
{
    const QDateTime local = LocalMoment(t, zone);
    return local.toString(QStringLiteral("HH:mm ")) + zone.abbreviation(local);
}

static QString UtClock(TDateTime t)
{
    return LocalMoment(t, QTimeZone::utc()).toString(QStringLiteral("HH:mm")) + QStringLiteral(" UT");
}

QString FormatClockPair(TDateTime t, const QTimeZone &zone, TClockOrder order)
{
    const QString local = FormatLocalClock(t, zone), ut = UtClock(t);
    return order == TClockOrder::UtFirst ? ut + " (" + local + ')' : local + " (" + ut + ')';
}

QString FormatFirstClock(TDateTime t, const QTimeZone &zone, TClockOrder order)
{
    return order == TClockOrder::UtFirst ? UtClock(t) : FormatLocalClock(t, zone);
}

QString FormatLocalDate(TDateTime t, const QTimeZone &zone)
{
    // The C locale keeps the month names in English whatever the user's system language.
    return QLocale::c().toString(LocalMoment(t, zone).date(), QStringLiteral("d MMM yyyy"));
}

std::optional<TDateTime> RiseSetMoment(const QString &text, TDateTime dayStart)
{
    static const QRegularExpression clock(QStringLiteral("^(\\d\\d):(\\d\\d) UT$"));
    const QRegularExpressionMatch match = clock.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A TDateTime counts days, so minutes are divided by 1440: "01:12 UT" adds 72 / 1440 = 0.05.
    return dayStart + (match.captured(1).toInt() * 60 + match.captured(2).toInt()) / 1440.0;
}
