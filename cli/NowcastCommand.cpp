/*
 * Prints a summary of an aurora nowcast read from a file or fetched: its times, its number of
 * points, the highest probability in each hemisphere and, on request, the probability at one
 * place. The arguments are checked in full before the product is obtained, so a mistyped
 * coordinate costs no request.
 */
#include "cli/CliCommand.h"
#include "cli/CliFetchOptions.h"
#include "spaceweather/OvationNowcast.h"

#include <cmath>

namespace {

const QStringList FetchFlags{"--endpoint", "--ca-file", "--data-folder"};

CliJson Nowcast(const CliArgs &args)
{
    args.allowOnly(QStringList{"--file", "--lat", "--lon"} + FetchFlags, {"--fetch"});
    RequireFileOrFetch(args);
    // The two sides differ when just one of the pair is given.
    if (args.has("--lat") != args.has("--lon"))
        throw CliUsageError("give --lat and --lon together");
    std::optional<std::pair<double, double>> point;
    if (args.has("--lat")) {
        point = {args.number("--lat"), args.number("--lon")};
        // The negated range test refuses a NaN latitude as well. The longitude need only be
        // finite; no range is imposed on it here.
        if (!(point->first >= -90 && point->first <= 90) || !std::isfinite(point->second))
            throw CliUsageError("--lat must lie within -90 … 90 and --lon must be a number");
    }
    const TOvationNowcast nowcast = FileOrFetchedProduct(args, OvationProduct, &ReadOvationNowcast);

    // Stays null when no place was asked for, so the "at" member is present in either case.
    CliJson at;
    if (point)
        at = CliObject{{"latitude", point->first},
                       {"longitude", point->second},
                       {"probability", NowcastProbabilityAt(nowcast, point->first, point->second)}};
    return CliObject{{"observed", FormatIsoUtc(nowcast.Observed)},
                     {"forecast", FormatIsoUtc(nowcast.Forecast)},
                     {"points", int(nowcast.Probability.size())},
                     {"max_north", NowcastMaxProbability(nowcast, true)},
                     {"max_south", NowcastMaxProbability(nowcast, false)},
                     {"at", at}};
}

const CliCommand nowcastCommand(
    "nowcast",
    "nowcast (--file F | --fetch [--endpoint URL] [--ca-file PEM] [--data-folder DIR]) [--lat D --lon D]",
    Nowcast);

} // namespace
