/*
 * Judges how old the live products are and puts their ages into words. RefreshDue looks at the
 * last attempt, successful or not, while NowcastFresh and the status line look at the time of the
 * last good value. An old value and a failed refresh can therefore show together, as an age
 * followed by the warning sign.
 */
#include "spaceweather/LiveSpaceWeather.h"

#include <algorithm>
#include <cmath>

namespace {

QString Part(const QString &name, const TSourceStatus &last, bool failed, TDateTime now)
{
    QString text = name + u' ' + (last.Complete ? AgeText(AgeMinutes(last.Time, now)) : QStringLiteral("–"));
    if (failed)
        text += QStringLiteral(" ⚠");
    return text;
}

} // namespace

bool RefreshDue(const std::optional<TDateTime> &lastAttempt, TDateTime now, const TProductSpec &spec)
{
    // Times are in days, hence 86400. Half a second of slack lets a 60 s interval pass at 59.5 s,
    // and a clock set back makes the product due at once instead of blocking it until the clock
    // catches up.
    return !lastAttempt || (now - *lastAttempt) * 86400 >= spec.RefreshSeconds - 0.5 || now < *lastAttempt;
}

bool NowcastFresh(const TOvationNowcast &nowcast, TDateTime now)
{
    // A negative age means an observation ahead of the local clock; up to 5 minutes of that is
    // accepted.
    const double age = AgeMinutes(nowcast.Source.Time, now);
    return nowcast.Source.Complete && age >= -5 && age <= NowcastFreshMinutes;
}

QString NowcastSiteLine(const TOvationNowcast &nowcast, double latitude, double longitude)
{
    return QStringLiteral("Nowcast here: %1 %").arg(std::lround(NowcastProbabilityAt(nowcast, latitude, longitude)));
}

QString AgeText(double minutes)
{
    const double age = std::max(0.0, minutes + 1e-6); // day counts carry rounding errors
    // Units are cut, not rounded: 119 minutes give "1 h", and days start at 48 hours with "2 d".
    if (age < 60)
        return QStringLiteral("%1 min").arg(std::floor(age));
    if (age < 48 * 60)
        return QStringLiteral("%1 h").arg(std::floor(age / 60));
    return QStringLiteral("%1 d").arg(std::floor(age / 1440));
}

QString LiveSpaceWeatherLine(const TLiveSpaceWeather &live, TDateTime now)
{
    TSourceStatus wind = live.Mag.Last.Source;
    const TSourceStatus &plasma = live.Plasma.Last.Source;
    // Wind needs both products: ages of 2 and 7 minutes show as 7, and a missing one shows the
    // dash.
    wind.Complete = wind.Complete && plasma.Complete;
    wind.Time = std::min(wind.Time, plasma.Time);
    const QString separator = QStringLiteral(" · ");
    return Part(QStringLiteral("Nowcast"), live.Nowcast.Last.Source, !live.Nowcast.Failure.isEmpty(), now) + separator
         + Part(QStringLiteral("Wind"), wind, !live.Mag.Failure.isEmpty() || !live.Plasma.Failure.isEmpty(), now)
         + separator + Part(QStringLiteral("Kp"), live.Kp.Last.Source, !live.Kp.Failure.isEmpty(), now);
}
