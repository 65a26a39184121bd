// The window side of the live space weather: kept copies loaded at the first tick, each product
// refreshed at its own interval on a worker, and the ages shown on SpaceWeatherText.
#include "shell/TForm1.h"

#include "shell/Layout.h"
#include "shell/view/ViewItems.h"
#include "spaceweather/NowcastLayer.h"

#include <QFile>

namespace {

// Passes a kept copy through the same reader as a download. Without a file the product's last
// result stays as it was.
template <class TResult>
void LoadKept(TLiveProduct<TResult> &product, const QString &folder, const TProductSpec &spec,
              TResult (*read)(const QByteArray &))
{
    const QString path = KeptProductPath(folder, spec);
    if (QFile::exists(path))
        TakeProductResult(product, ReadProduct(path, spec, read));
    product.Failure.clear(); // a damaged kept copy is no failed refresh
}

// Counts from the last attempt, successful or not, so a failing product is not tried again at
// every tick. One that is still running is not due.
template <class TResult>
bool Due(const TSourceDownloads &downloads, const TLiveProduct<TResult> &product, const TProductSpec &spec,
         TDateTime now)
{
    return RefreshDue(product.LastAttempt, now, spec) && !downloads.Running(spec);
}

} // namespace

// Runs at each refresh step. The first call loads the kept copies before anything is tested for
// being due, so there can be something to show while the downloads run.
void TForm1::RefreshSpaceWeather()
{
    TLiveSpaceWeather &live = SpaceWeather.Live;
    if (!SpaceWeather.Loaded) {
        LoadKept(live.Nowcast, DataFolder, OvationProduct, &ReadOvationNowcast);
        LoadKept(live.Mag, DataFolder, SolarWindMagProduct, &ReadSolarWindMag);
        LoadKept(live.Plasma, DataFolder, SolarWindPlasmaProduct, &ReadSolarWindPlasma);
        LoadKept(live.Kp, DataFolder, ObservedKpProduct, &ReadObservedKp);
        SpaceWeather.Loaded = true;
        // Without a complete nowcast the texture stays null, which the globe and its legend treat
        // as no nowcast.
        if (live.Nowcast.Last.Source.Complete)
            SpaceWeather.NowcastLayer = NowcastLayerTexture(live.Nowcast.Last);
        ShowNowcastOnGlobe();
    }
    const TDateTime now = ReadClock();
    const TSourceDownloads &downloads = Downloads;
    // One due product is enough to go on; the start function tests each again, so the others are
    // left alone. The fetch settings are built only when there is something to fetch.
    const bool due = Due(downloads, live.Nowcast, OvationProduct, now) || Due(downloads, live.Mag, SolarWindMagProduct, now)
                  || Due(downloads, live.Plasma, SolarWindPlasmaProduct, now) || Due(downloads, live.Kp, ObservedKpProduct, now);
    if (due)
        StartSpaceWeatherDownloads(now);
    ShowSpaceWeatherAges();
}

void TForm1::StartSpaceWeatherDownloads(TDateTime now)
{
    QString caError;
    const TProductFetchSettings settings = SourceFetchSettings(caError);
    // An unusable CA file stops the downloads, and the reason becomes the failure of each product
    // that was due.
    const QString refusal = caError.isEmpty() ? QString() : QStringLiteral("not downloaded: --forecast-ca-file ") + caError;
    const auto start = [&](auto &product, const TProductSpec &spec, auto read, std::function<void()> after = {}) {
        using TResult = std::decay_t<decltype(product.Last)>;
        if (!Due(Downloads, product, spec, now))
            return;
        // Set before the refusal is looked at, so that a bad CA file also waits for the next
        // interval instead of being reported afresh at every tick.
        product.LastAttempt = now;
        if (!refusal.isEmpty()) {
            product.Failure = refusal;
            return;
        }
        // The handler runs after this function has returned. It may hold the product by reference
        // because that is a member of SpaceWeather.Live, but it must copy the follow-up step,
        // which is a local. The result is stored first, as the follow-up reads it from the
        // product.
        Downloads.Start<TResult>(settings, spec, read, [this, &product, after](const TResult &result) {
            TakeProductResult(product, result);
            if (after)
                after();
            ShowSpaceWeatherAges();
        });
    };
    // After a failed refresh the earlier texture stays on the globe.
    const auto layerOfNewNowcast = [this] {
        if (SpaceWeather.Live.Nowcast.Failure.isEmpty()) {
            SpaceWeather.NowcastLayer = NowcastLayerTexture(SpaceWeather.Live.Nowcast.Last);
            ShowNowcastOnGlobe();
        }
    };
    start(SpaceWeather.Live.Nowcast, OvationProduct, &ReadOvationNowcast, layerOfNewNowcast);
    // The FCST tab draws its panel when it appears; while it shows, new wind redraws it.
    const auto panelOfNewWind = [this] {
        if (ShownTab() == TTab::Forecast)
            MakeSolarWindPanel();
    };
    start(SpaceWeather.Live.Mag, SolarWindMagProduct, &ReadSolarWindMag, panelOfNewWind);
    start(SpaceWeather.Live.Plasma, SolarWindPlasmaProduct, &ReadSolarWindPlasma, panelOfNewWind);
    // The Kp plot is redrawn only with a valid forecast, and only while its tab shows.
    const auto chartOfNewKp = [this] {
        if (Forecast.Valid && ShownTab() == TTab::Forecast)
            Make3DayKpPlot();
    };
    start(SpaceWeather.Live.Kp, ObservedKpProduct, &ReadObservedKp, chartOfNewKp);
}

// Called at each refresh step and after each result, so the ages advance even when nothing new
// arrives. Once the nowcast is no longer fresh, the line for the site is hidden rather than left
// with an old value.
void TForm1::ShowSpaceWeatherAges()
{
    const TDateTime now = ReadClock();
    SpaceWeatherText->SetText(LiveSpaceWeatherLine(SpaceWeather.Live, now));
    const TOvationNowcast &nowcast = SpaceWeather.Live.Nowcast.Last;
    const bool fresh = NowcastFresh(nowcast, now);
    NowcastSiteText->setVisible(fresh);
    if (fresh)
        NowcastSiteText->SetText(NowcastSiteLine(nowcast, Place.TrackPoint.Latitude, Place.TrackPoint.Longitude));
}

void TForm1::OvalSourceTextClick()
{
    // A click can always switch the nowcast off, but switches it on only when there is a texture.
    // With none, the flag stays false.
    SpaceWeather.ShowingNowcast = !SpaceWeather.ShowingNowcast && !SpaceWeather.NowcastLayer.isNull();
    ShowNowcastOnGlobe();
}

// Brings the globe and the legend in line with the flag and the texture. It has to be called after
// either changes, or the marked entry and the drawn layer could disagree.
void TForm1::ShowNowcastOnGlobe()
{
    SetNowcastLayer(Globe, SpaceWeather.NowcastLayer, SpaceWeather.ShowingNowcast);
    Repaint3D();
    const bool nowcast = SpaceWeather.ShowingNowcast && !SpaceWeather.NowcastLayer.isNull();
    OvalSourceText->SetText(nowcast ? QStringLiteral("○ forecast oval ◉ nowcast")
                                    : QStringLiteral("◉ forecast oval ○ nowcast"));
    FitLegendToEntries(OvalSourceText);
}
