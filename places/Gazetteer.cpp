/*
 * Turns tab-separated town lines into a gazetteer and shares the built-in one between its users.
 * ParseGazetteer first collects the rows that ParseTown accepts, then joins their folded names
 * into one string, and only then fills the places with views into it. BuiltInGazetteer parses
 * under a mutex when no copy is alive and otherwise returns the living one.
 */
#include "places/Gazetteer.h"
#include "places/PlaceTables.h"

#include <QByteArrayView>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <malloc.h>
#include <map>
#include <mutex>
#include <optional>

namespace {

// The two views point into the town table's bytes, so a row must not outlive them.
struct TTownRow {
    TPlace place;
    QByteArrayView folded, country;
};

template <class T> bool ParseNumber(QByteArrayView text, T &value)
{
    // The whole field must be used up: "12x" fails, and so does a last field that ends in a
    // carriage return.
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

std::optional<TTownRow> ParseTown(QByteArrayView line, qsizetype zoneCount)
{
    QByteArrayView fields[7];
    int count = 0;
    qsizetype start = 0;
    // Running to i == line.size() closes the last field, which has no tab after it.
    for (qsizetype i = 0; i <= line.size() && count < 7; ++i) {
        if (i == line.size() || line[i] == '\t') {
            fields[count++] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
    TTownRow row;
    TPlace &place = row.place;
    // A seventh field that ends with the line leaves start at line.size() + 1; an eighth field
    // would leave it lower, so longer lines are refused as well as shorter ones.
    if (count != 7 || start != line.size() + 1 || fields[0].isEmpty()
        || !ParseNumber(fields[3], place.Latitude) || !ParseNumber(fields[4], place.Longitude)
        || !ParseNumber(fields[5], place.Zone) || !ParseNumber(fields[6], place.Population))
        return std::nullopt;
    if (std::fabs(place.Latitude) > 90 || std::fabs(place.Longitude) > 180 || place.Zone < 0
        || place.Zone >= zoneCount)
        return std::nullopt;
    place.Name = QString::fromUtf8(fields[0]);
    row.folded = fields[1];
    row.country = fields[2];
    return row;
}

} // namespace

TGazetteer ParseGazetteer(const QStringList &zones, const QByteArray &towns)
{
    // Tens of thousands of towns: their folded names share one string, their countries one
    // string a country.
    TGazetteer gazetteer;
    gazetteer.Zones = zones;
    std::vector<TTownRow> rows;
    rows.reserve(towns.count('\n') + 1);
    qsizetype foldedLength = 0;
    for (QByteArrayView rest(towns); !rest.isEmpty();) {
        qsizetype end = rest.indexOf('\n');
        if (end < 0)
            end = rest.size();
        if (auto row = ParseTown(rest.first(end), gazetteer.Zones.size())) {
            foldedLength += row->folded.size(); // UTF-8 takes at least as many bytes as UTF-16 units
            rows.push_back(std::move(*row));
        }
        rest = rest.sliced(std::min(end + 1, rest.size()));
    }
    QString folded;
    folded.reserve(foldedLength);
    std::vector<qsizetype> foldedEnds;
    foldedEnds.reserve(rows.size());
    for (const TTownRow &row : rows) {
        folded += QString::fromUtf8(row.folded);
        foldedEnds.push_back(folded.size());
    }
    // The string gets its final size before views into it are taken, since squeezing later could
    // move the characters and leave the views dangling.
    folded.squeeze();
    gazetteer.FoldedNames = folded;
    std::map<QByteArrayView, QString> countries;
    gazetteer.Places.reserve(rows.size());
    qsizetype foldedStart = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        TPlace &place = gazetteer.Places.emplace_back(std::move(rows[i].place));
        const QStringView all(gazetteer.FoldedNames);
        place.FoldedName = all.sliced(foldedStart, foldedEnds[i] - foldedStart);
        foldedStart = foldedEnds[i];
        // A country seen for the first time gives a null string, which is filled once; later towns
        // share that string's data.
        QString &country = countries[rows[i].country];
        if (country.isNull())
            country = QString::fromLatin1(rows[i].country);
        place.Country = country;
    }
    return gazetteer;
}

std::shared_ptr<const TGazetteer> BuiltInGazetteer()
{
    // The weak pointer does not keep the gazetteer alive: it is freed when the last user lets go
    // and parsed again at the next call. The mutex makes simultaneous callers wait for one parse
    // instead of each doing their own.
    static std::mutex mutex;
    static std::weak_ptr<const TGazetteer> shared;
    const std::lock_guard lock(mutex);
    std::shared_ptr<const TGazetteer> gazetteer = shared.lock();
    if (!gazetteer) {
        // Its many small strings leave holes in the heap; trimming gives their pages back.
        gazetteer = std::shared_ptr<const TGazetteer>(
            new TGazetteer(ParseGazetteer(BuiltInZones(), PlaceTable(QStringLiteral("TOWNS.tsv")))),
            [](const TGazetteer *gone) {
                delete gone;
                malloc_trim(0);
            });
        shared = gazetteer;
    }
    return gazetteer;
}

QString CountryName(const QString &code)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    return territory == QLocale::AnyTerritory ? code : QLocale::territoryToString(territory);
}
