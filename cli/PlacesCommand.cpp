/*
 * Registers the places command, whose first positional word picks one of two lookups: search
 * matches free text against the built-in gazetteer, and zone turns a pair of coordinates into a
 * time zone. The handler passes the whole word list on, so each branch checks the remaining words
 * and its own flags. Those checks run before the lookup and end in a CliUsageError.
 */
#include "cli/CliCommand.h"
#include "cli/CliJson.h"
#include "places/PlaceSearch.h"
#include "places/ZoneGrid.h"

#include <cmath>

namespace {

double Degrees(const CliArgs &args, const QString &flag, double limit)
{
    const double v = args.number(flag);
    // The comparison is negated so that NaN, which fails <= as well, is refused too; fabs(v) >
    // limit would let it through.
    if (!(std::fabs(v) <= limit))
        throw CliUsageError(QString("%1: degrees -%2 … %2").arg(flag).arg(limit).toStdString());
    return v;
}

CliJson Search(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({"--limit"});
    // words[0] is the subcommand itself. The rest is joined again, so an unquoted New York is
    // searched as one text.
    const QString text = words.mid(1).join(u' ');
    if (text.trimmed().isEmpty())
        throw CliUsageError("places search needs a TEXT");
    const int limit = args.has("--limit") ? args.integer("--limit") : 10;
    if (limit < 1)
        throw CliUsageError("--limit: at least 1");
    // Held to the end of the function: the reference below and ZoneOf need the gazetteer alive
    // while the reply is built.
    const std::shared_ptr<const TGazetteer> held = BuiltInGazetteer();
    const TGazetteer &gazetteer = *held;
    CliArray places;
    for (const TPlace *place : SearchPlaces(gazetteer, text, limit))
        places.append(CliObject{{"name", place->Name},
                                {"country", place->Country},
                                {"latitude", place->Latitude},
                                {"longitude", place->Longitude},
                                {"time_zone", gazetteer.ZoneOf(*place)},
                                {"population", place->Population}});
    return CliObject{{"query", text}, {"places", places}};
}

CliJson Zone(const CliArgs &args, const QStringList &words)
{
    args.allowOnly({"--lat", "--lon"});
    if (words.size() != 1)
        throw CliUsageError("places zone takes no TEXT");
    const double lat = Degrees(args, "--lat", 90);
    const double lon = Degrees(args, "--lon", 180);
    return CliObject{{"latitude", lat}, {"longitude", lon}, {"time_zone", TimeZoneAt(lat, lon)}};
}

const CliCommand placesCommand(
    "places", "places search TEXT [--limit N] | places zone --lat D --lon D",
    [](const CliArgs &args) -> CliJson {
        const QStringList words = args.positional();
        if (!words.isEmpty() && words[0] == "search")
            return Search(args, words);
        if (!words.isEmpty() && words[0] == "zone")
            return Zone(args, words);
        throw CliUsageError("expected search or zone");
    });

} // namespace
