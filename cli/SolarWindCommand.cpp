/*
 * Reports the current solar wind as one JSON object, taken either from two product files or from a
 * live fetch. Both routes fill the same magnetic and plasma products, each passed through
 * RequireComplete, and CurrentSolarWind then combines the two into a single reading.
 */
#include "cli/CliCommand.h"
#include "cli/CliFetchOptions.h"
#include "spaceweather/SolarWind.h"

#include <cmath>

namespace {

CliJson SolarWind(const CliArgs &args)
{
    args.allowOnly({"--mag", "--plasma", "--endpoint", "--ca-file", "--data-folder"}, {"--fetch"});
    const bool files = args.has("--mag") || args.has("--plasma");
    // Exactly one source must be named. The first test is true when both or neither are given.
    // With --mag F alone, files is true and --fetch is absent, so only the second test refuses it.
    if (files == args.has("--fetch") || (files && !(args.has("--mag") && args.has("--plasma"))))
        throw CliUsageError("give either --mag F --plasma F or --fetch");
    TSolarWindMag mag;
    TSolarWindPlasma plasma;
    if (files) {
        mag = ReadProduct(args.text("--mag"), SolarWindMagProduct, &ReadSolarWindMag);
        // Checked before the plasma product is read or downloaded; the plasma check after the
        // branches serves both routes.
        RequireComplete(mag.Source);
        plasma = ReadProduct(args.text("--plasma"), SolarWindPlasmaProduct, &ReadSolarWindPlasma);
    } else {
        const TProductFetchSettings settings = ProductFetchOptions(args);
        mag = FetchProduct(settings, SolarWindMagProduct, &ReadSolarWindMag);
        RequireComplete(mag.Source);
        plasma = FetchProduct(settings, SolarWindPlasmaProduct, &ReadSolarWindPlasma);
    }
    RequireComplete(plasma.Source);
    const std::optional<TSolarWindNow> now = CurrentSolarWind(mag, plasma);
    if (!now)
        throw CliFailure("the solar wind products hold no valid row");
    return CliObject{{"time", FormatIsoUtc(now->Time)},
                     {"bz", now->Bz},
                     {"bt", now->Bt},
                     {"speed", now->Speed},
                     {"density", now->Density},
                     {"bz_south_minutes", std::round(now->BzSouthMinutes)},
                     {"age_minutes", std::round(AgeMinutes(now->Time, FromQDateTime(QDateTime::currentDateTimeUtc())))}};
}

const CliCommand solarWindCommand(
    "solarwind",
    "solarwind (--mag F --plasma F | --fetch [--endpoint URL] [--ca-file PEM] [--data-folder DIR])",
    SolarWind);

} // namespace
