// The window side of the live space weather: kept copies loaded at the first tick, each product
// refreshed at its own interval on a worker, and the ages shown on SpaceWeatherText.
#include "shell/TForm1.h"

#include "shell/view/ViewItems.h"
#include "spaceweather/NowcastLayer.h"

#include <QDir>

namespace {

template <class TResult>
void LoadKept(TLiveProduct<TResult> &product, const QString &folder, const TProductSpec &spec,
              TResult (*read)(const QByteArray &))
{
    const QString path = QDir(folder).filePath(spec.FileName);
    if (QFile::exists(path))
        TakeProductResult(product, ReadProduct(path, spec, read));
    product.Failure.clear(); // a damaged kept copy is no failed refresh
}

template <class TResult>
bool Due(const TProductDownloads &downloads, const TLiveProduct<TResult> &product, const TProductSpec &spec,
         TDateTime now)
{
    return RefreshDue(product.LastAttempt, now, spec) && !downloads.Running(spec);
}

} // namespace

void TForm1::RefreshSpaceWeather()
{
    TLiveSpaceWeather &live = LiveSpaceWeather;
    if (!SpaceWeatherLoaded) {
        LoadKept(live.Nowcast, DataFolder, OvationProduct, &ReadOvationNowcast);
        LoadKept(live.Mag, DataFolder, SolarWindMagProduct, &ReadSolarWindMag);
        LoadKept(live.Plasma, DataFolder, SolarWindPlasmaProduct, &ReadSolarWindPlasma);
        LoadKept(live.Kp, DataFolder, ObservedKpProduct, &ReadObservedKp);
        SpaceWeatherLoaded = true;
        if (live.Nowcast.Last.Source.Complete)
            NowcastLayer = NowcastLayerTexture(live.Nowcast.Last);
        ShowNowcastOnGlobe();
    }
    const TDateTime now = ReadClock();
    TProductDownloads &downloads = SpaceWeatherDownloads;
    const bool due = Due(downloads, live.Nowcast, OvationProduct, now) || Due(downloads, live.Mag, SolarWindMagProduct, now)
                  || Due(downloads, live.Plasma, SolarWindPlasmaProduct, now) || Due(downloads, live.Kp, ObservedKpProduct, now);
    if (due)
        StartSpaceWeatherDownloads(now);
    ShowSpaceWeatherAges();
}

void TForm1::StartSpaceWeatherDownloads(TDateTime now)
{
    TProductFetchSettings settings;
    if (!Options.ForecastEndpoint.isEmpty())
        settings.Endpoint = QUrl(Options.ForecastEndpoint);
    settings.DataFolder = DataFolder;
    QString refusal;
    if (!Options.ForecastCaFile.isEmpty()) {
        const TCaFile ca = ReadCaFile(Options.ForecastCaFile);
        refusal = ca.Error.isEmpty() ? QString() : QStringLiteral("not downloaded: --forecast-ca-file ") + ca.Error;
        settings.ExtraCaCertificates = ca.Certificates;
    }
    const auto start = [&](auto &product, const TProductSpec &spec, auto read, std::function<void()> after = {}) {
        using TResult = std::decay_t<decltype(product.Last)>;
        if (!Due(SpaceWeatherDownloads, product, spec, now))
            return;
        product.LastAttempt = now;
        if (!refusal.isEmpty()) {
            product.Failure = refusal;
            return;
        }
        SpaceWeatherDownloads.Start<TResult>(settings, spec, read, [this, &product, after](const TResult &result) {
            TakeProductResult(product, result);
            if (after)
                after();
            ShowSpaceWeatherAges();
        });
    };
    const auto layerOfNewNowcast = [this] {
        if (LiveSpaceWeather.Nowcast.Failure.isEmpty()) {
            NowcastLayer = NowcastLayerTexture(LiveSpaceWeather.Nowcast.Last);
            ShowNowcastOnGlobe();
        }
    };
    start(LiveSpaceWeather.Nowcast, OvationProduct, &ReadOvationNowcast, layerOfNewNowcast);
    start(LiveSpaceWeather.Mag, SolarWindMagProduct, &ReadSolarWindMag);
    start(LiveSpaceWeather.Plasma, SolarWindPlasmaProduct, &ReadSolarWindPlasma);
    start(LiveSpaceWeather.Kp, ObservedKpProduct, &ReadObservedKp);
}

void TForm1::ShowSpaceWeatherAges()
{
    SpaceWeatherText->SetText(LiveSpaceWeatherLine(LiveSpaceWeather, ReadClock()));
}

void TForm1::OvalSourceTextClick()
{
    ShowingNowcast = !ShowingNowcast && !NowcastLayer.isNull();
    ShowNowcastOnGlobe();
}

void TForm1::ShowNowcastOnGlobe()
{
    SetNowcastLayer(Globe, NowcastLayer, ShowingNowcast);
    Repaint3D();
    const bool nowcast = ShowingNowcast && !NowcastLayer.isNull();
    OvalSourceText->SetText(nowcast ? QStringLiteral("○ forecast oval ◉ nowcast")
                                    : QStringLiteral("◉ forecast oval ○ nowcast"));
}
