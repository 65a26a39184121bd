#include "places/Gazetteer.h"
#include "places/PlaceTables.h"

#include <QByteArrayView>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <optional>

template <class T> static bool ParseNumber(QByteArrayView text, T &value)
{
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

static std::optional<TPlace> ParseTown(QByteArrayView line, qsizetype zoneCount)
{
    QByteArrayView fields[7];
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size() && count < 7; ++i) {
        if (i == line.size() || line[i] == '\t') {
            fields[count++] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
    TPlace place;
    if (count != 7 || start != line.size() + 1 || fields[0].isEmpty()
        || !ParseNumber(fields[3], place.Latitude) || !ParseNumber(fields[4], place.Longitude)
        || !ParseNumber(fields[5], place.Zone) || !ParseNumber(fields[6], place.Population))
        return std::nullopt;
    if (std::fabs(place.Latitude) > 90 || std::fabs(place.Longitude) > 180 || place.Zone < 0
        || place.Zone >= zoneCount)
        return std::nullopt;
    place.Name = QString::fromUtf8(fields[0]);
    place.FoldedName = QString::fromUtf8(fields[1]);
    place.Country = QString::fromLatin1(fields[2]);
    return place;
}

TGazetteer ParseGazetteer(const QStringList &zones, const QByteArray &towns)
{
    TGazetteer gazetteer;
    gazetteer.Zones = zones;
    gazetteer.Places.reserve(towns.count('\n') + 1);
    for (QByteArrayView rest(towns); !rest.isEmpty();) {
        qsizetype end = rest.indexOf('\n');
        if (end < 0)
            end = rest.size();
        if (auto place = ParseTown(rest.first(end), gazetteer.Zones.size()))
            gazetteer.Places.push_back(std::move(*place));
        rest = rest.sliced(std::min(end + 1, rest.size()));
    }
    return gazetteer;
}

const TGazetteer &BuiltInGazetteer()
{
    static const TGazetteer gazetteer =
        ParseGazetteer(BuiltInZones(), PlaceTable(QStringLiteral("TOWNS.tsv")));
    return gazetteer;
}

QString CountryName(const QString &code)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    return territory == QLocale::AnyTerritory ? code : QLocale::territoryToString(territory);
}
