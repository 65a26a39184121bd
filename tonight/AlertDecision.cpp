/*
 * Turns a computed night into at most one alert per call, with TAlertState as the memory between
 * calls. DecideAlert first settles an alert that is already waiting, then asks Trigger for a new
 * one, and Send records whatever goes out.
 */
#include "tonight/AlertDecision.h"
#include <algorithm>

namespace {

bool AlreadySent(const TAlertState &state, const QString &site, const TDarkWindow &dark)
{
    // Compares by overlap instead of equal ends, so a night whose computed end shifts a little
    // between checks still counts as the one already alerted.
    return state.SentSite == site && dark.Start < state.SentNightEnd;
}

std::optional<TAlert> Trigger(const TAlertSettings &settings, const QString &site, const TTonight &tonight)
{
    if (!tonight.Dark)
        return std::nullopt;
    const auto strongest = std::max_element(tonight.Intervals.begin(), tonight.Intervals.end(),
                                            [](const auto &a, const auto &b) { return a.Kp < b.Kp; });
    const bool threshold = settings.KpThreshold > 0 && strongest != tonight.Intervals.end()
                           && strongest->Kp >= settings.KpThreshold;
    if (tonight.Verdict != TVerdict::Good && !threshold)
        return std::nullopt;
    // Without a good verdict the threshold must have been met, so strongest points at a real
    // interval in the second title.
    const QString title = tonight.Verdict == TVerdict::Good
                              ? "Aurora likely tonight at " + site
                              : "Kp " + QString::number(strongest->Kp, 'f', 2) + " forecast tonight at " + site;
    return TAlert{site, tonight.Dark->End, title, tonight.Reasons.join('\n')};
}

// Takes the alert by value because a caller passes *state.Pending, which reset() destroys before
// the return.
std::optional<TAlert> Send(TAlert alert, TAlertState &state)
{
    state.SentSite = alert.Site;
    state.SentNightEnd = alert.NightEnd;
    state.Pending.reset();
    return alert;
}

} // namespace

bool InQuietHours(const TAlertSettings &settings, int minute)
{
    const int start = settings.QuietStart, end = settings.QuietEnd;
    if (start == end)
        return false;
    // With 1320 to 420 (22:00 to 07:00) the second form applies: 1380 and 419 are quiet, 420 is
    // not.
    return start < end ? minute >= start && minute < end : minute >= start || minute < end;
}

std::optional<TAlert> DecideAlert(const TAlertSettings &settings, TDateTime now, int localMinute,
                                  const QString &site, const TTonight &tonight, TAlertState &state)
{
    if (!settings.Enabled)
        return std::nullopt;
    // An expired alert goes first, so that this same call can still judge the coming night.
    if (state.Pending && now >= state.Pending->NightEnd)
        state.Pending.reset();
    if (state.Pending)
        return InQuietHours(settings, localMinute) ? std::nullopt : Send(*state.Pending, state);

    auto alert = Trigger(settings, site, tonight);
    if (!alert || now >= alert->NightEnd || AlreadySent(state, site, *tonight.Dark))
        return std::nullopt;
    if (InQuietHours(settings, localMinute)) {
        state.Pending = alert;
        return std::nullopt;
    }
    return Send(*alert, state);
}
