/*
 * Works out tonight's aurora outlook for a site and prints it as JSON. The handler checks the
 * site, then fills one TTonightInput: from a forecast file alone, or from a data folder that also
 * gives the magnetic epoch and the kept copies of the live products. ComputeTonight turns that
 * input into a TTonight, and ToJson only formats the result. The folder is read and never written
 * here.
 */
#include "cli/CliCommand.h"
#include "cli/CliForecastFile.h"
#include "cli/CliJson.h"
#include "core/DataFolder.h"
#include "spaceweather/LiveSpaceWeather.h"
#include "tonight/TonightLive.h"

#include "cli/CliZone.h"
#include <QFile>
#include <QTimeZone>
#include <cmath>

namespace {

// Scales, rounds and scales back: 12.345 with 1 decimal becomes 123.45, then 123, then 12.3.
// Halves go away from zero, as std::round does.
double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// What ReadFolder gathers from one data folder, carried together so that the handler can spread it
// over the input.
struct TFolderForecast {
    TTonightForecast Forecast;
    int MagEpoch = 0;
    TLiveSpaceWeather Live; // the kept copies of the live products
};

// Loads one kept product into its slot. A folder without a copy is a normal case: the slot then
// stays in its default state and the run goes on.
template <class TResult>
void ReadKept(TLiveProduct<TResult> &product, const QString &folder, const TProductSpec &spec,
              TResult (*read)(const QByteArray &))
{
    const QString path = KeptProductPath(folder, spec);
    if (QFile::exists(path))
        TakeProductResult(product, ReadProduct(path, spec, read));
}

// The stored forecast and its issue time, read without installing anything into the folder.
TFolderForecast ReadFolder(const QString &folder, TDateTime now)
{
    const TSettingsRead settings = ReadSettingsFile(DataFilePath(folder, DataFileName::Settings));
    const TForecastRead stored = ReadForecastFile(DataFilePath(folder, DataFileName::Forecast));
    // The issue time is kept in the settings file and not with the forecast, so both files are
    // read first. MagEpoch is used only when the settings reader says it was read, and is 0
    // otherwise. Live starts at its defaults and is filled by the calls below.
    TFolderForecast read{ForecastFromStored(stored, settings.Values.ForecastIssueTime, now),
                         settings.MagEpochRead ? settings.Values.MagEpoch : 0};
    ReadKept(read.Live.Nowcast, folder, OvationProduct, &ReadOvationNowcast);
    ReadKept(read.Live.Mag, folder, SolarWindMagProduct, &ReadSolarWindMag);
    ReadKept(read.Live.Plasma, folder, SolarWindPlasmaProduct, &ReadSolarWindPlasma);
    return read;
}

// A present value is rounded, so 4.256 with 2 decimals gives 4.26; an absent one becomes a default
// CliJson and not 0, which would read as a real result.
CliJson OrNull(const std::optional<double> &value, int decimals)
{
    return value ? CliJson(Rounded(*value, decimals)) : CliJson();
}

CliJson ToJson(const TGeoPoint &site, const QTimeZone &zone, const TTonight &night)
{
    CliArray intervals;
    for (const TTonightInterval &i : night.Intervals)
        intervals.append(CliObject{{"start", CliTime(i.Start)},
                                   {"end", CliTime(i.End)},
                                   {"kp", i.Kp},
                                   {"reaches", i.Reaches}});
    CliArray reasons;
    for (const QString &reason : night.Reasons)
        reasons.append(reason);
    // Both keep their default value when the night has no dark hours or no best window, and the
    // keys are written all the same.
    CliJson dark, best;
    if (night.Dark)
        // The dark hours are given in the site's local time, with its offset.
        dark = CliObject{{"start", CliLocalTime(night.Dark->Start, zone)}, {"end", CliLocalTime(night.Dark->End, zone)}};
    if (night.Best)
        best = CliObject{{"start", CliTime(night.Best->Start)},
                         {"end", CliTime(night.Best->End)},
                         {"look_azimuth", Rounded(night.Best->LookAzimuth, 1)},
                         {"look_elevation", Rounded(night.Best->LookElevation, 1)},
                         {"start_local", CliLocalTime(night.Best->Start, zone)},
                         {"end_local", CliLocalTime(night.Best->End, zone)}};
    return CliObject{
        {"site", CliObject{{"latitude", site.latitude}, {"longitude", site.longitude}, {"time_zone", QString::fromUtf8(zone.id())}}},
        {"forecast", CliObject{{"state", ForecastFreshnessName(night.ForecastState)},
                               {"issued", CliTime(night.ForecastIssued)}}},
        {"dark", dark},
        {"kp_needed", OrNull(night.KpNeeded, 2)},
        {"intervals", intervals},
        {"moon", CliObject{{"illumination", Rounded(night.MoonIllumination, 1)},
                           {"up_in_window_hours", Rounded(night.MoonUpHours, 1)}}},
        {"verdict", VerdictName(night.Verdict)},
        {"best", best},
        {"reasons", reasons}};
}

const CliCommand tonightCommand(
    "tonight", "tonight --lat D --lon D [--utc T] [--forecast FILE | --data-folder DIR] [--zone IANA]",
    [](const CliArgs &args) -> CliJson {
        args.allowOnly({"--lat", "--lon", "--utc", "--forecast", "--data-folder", "--zone"});
        const TGeoPoint site{args.number("--lat"), args.number("--lon")};
        // Negated so that NaN is refused along with values out of range.
        if (!(std::fabs(site.latitude) <= 90))
            throw CliUsageError("--lat: degrees -90 … 90");
        if (!(std::fabs(site.longitude) <= 180))
            throw CliUsageError("--lon: degrees -180 … 180");
        // Giving neither is allowed: the default data folder is then read.
        if (args.has("--forecast") && args.has("--data-folder"))
            throw CliUsageError("give --forecast or --data-folder, not both");
        // The same moment goes into the input and into the forecast reading, so both work from one
        // clock.
        const TDateTime now = args.utc("--utc");
        const QTimeZone zone = ZoneArgument(args, site.latitude, site.longitude);

        TTonightInput input{site, now};
        // With a forecast file the data folder is not read here, so Oval and Live keep the
        // defaults of TTonightInput.
        if (const auto file = args.value("--forecast")) {
            input.Forecast = ForecastFromProduct(ReadForecastProductFile(*file), now);
        } else {
            const TFolderForecast folder = ReadFolder(args.value("--data-folder").value_or(DefaultDataFolder()), now);
            input.Forecast = folder.Forecast;
            // The frames are built from the poles, so the poles must be set for the folder's epoch
            // first; the other way round, the frames would belong to the default poles.
            input.Oval.Poles = SetMagPoles(folder.MagEpoch, input.Oval.Poles);
            input.Oval.Frames = BuildMagFrames(input.Oval.Poles);
            input.Live = TonightLiveFrom(folder.Live, site, "kept copy");
        }
        return ToJson(site, zone, ComputeTonight(input));
    });

} // namespace
