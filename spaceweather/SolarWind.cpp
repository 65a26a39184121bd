/*
 * Reads the two solar wind tables into samples sorted by time, then combines their newest complete
 * rows into the present conditions. Both readers share one path: the rows are checked against the
 * header, the newest row with both values gives the source status, and the samples are copied
 * last. One malformed row refuses the whole product, whereas a null is kept as a gap.
 * CurrentSolarWind searches from the back and so depends on the oldest-first order.
 */
#include "spaceweather/SolarWind.h"
#include "spaceweather/ProductJson.h"

#include <algorithm>

namespace {

// The time and the wanted numbers of each row after the header.
struct TRow {
    TDateTime Time = 0;
    std::optional<double> First, Second;
};

struct TRows {
    std::vector<TRow> Rows;
    QString Error;
};

TRows ReadRows(const QByteArray &json, const QString &first, const QString &second)
{
    const TProductJson parsed = ParseProductJson(json);
    if (!parsed.Error.isEmpty())
        return {{}, parsed.Error};
    const QJsonArray table = parsed.Document.array();
    if (!parsed.Document.isArray() || table.isEmpty() || !table[0].isArray())
        return {{}, QStringLiteral("not a table with a header row")};
    const QJsonArray header = table[0].toArray();
    const THeaderColumns columns = FindColumns(header, {QStringLiteral("time_tag"), first, second});
    if (!columns.Error.isEmpty())
        return {{}, columns.Error};
    TRows rows;
    rows.Rows.reserve(std::size_t(table.size()));
    // Row 0 is the header, so the row number in an error message counts the data rows from 1.
    for (qsizetype i = 1; i < table.size(); ++i) {
        const QJsonArray row = table[i].toArray();
        if (!table[i].isArray() || row.size() != header.size())
            return {{}, QStringLiteral("row %1 does not match the header").arg(i)};
        const auto time = ParseProductTime(row[columns.Columns[0]].toString());
        const TNumberCell a = ReadNumberCell(row[columns.Columns[1]]);
        const TNumberCell b = ReadNumberCell(row[columns.Columns[2]]);
        if (!time || !a.Valid || !b.Valid)
            return {{}, QStringLiteral("row %1 holds a value that is not a time or a number").arg(i)};
        rows.Rows.push_back({*time, a.Number, b.Number});
    }
    // Both backward searches need this order. Being stable, the sort leaves rows of equal time as
    // the table had them, and the later one counts as newer.
    std::stable_sort(rows.Rows.begin(), rows.Rows.end(),
                     [](const TRow &x, const TRow &y) { return x.Time < y.Time; });
    return rows;
}

// The newest time with both values, or why there is none.
TSourceStatus NewestComplete(const std::vector<TRow> &rows, const QString &name)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->First && row->Second)
            return {true, {}, row->Time};
    }
    return {false, name + QStringLiteral(" refused: no row with all values"), 0};
}

// A product whose samples are {time, first, second}.
template <class TProduct>
TProduct ReadSolarWind(const QByteArray &json, const TProductSpec &spec, const QString &first, const QString &second)
{
    const TRows rows = ReadRows(json, first, second);
    if (!rows.Error.isEmpty())
        return RefusedProduct<TProduct>(spec.Name + QStringLiteral(" refused: ") + rows.Error);
    TProduct product;
    product.Source = NewestComplete(rows.Rows, spec.Name);
    // A table with only a header, or with a gap in each row, ends here: the status carries the
    // reason and the samples stay empty.
    if (!product.Source.Complete)
        return product;
    for (const TRow &row : rows.Rows)
        product.Samples.push_back({row.Time, row.First, row.Second});
    return product;
}

} // namespace

TSolarWindMag ReadSolarWindMag(const QByteArray &json)
{
    return ReadSolarWind<TSolarWindMag>(json, SolarWindMagProduct, QStringLiteral("bz_gsm"), QStringLiteral("bt"));
}

TSolarWindPlasma ReadSolarWindPlasma(const QByteArray &json)
{
    return ReadSolarWind<TSolarWindPlasma>(json, SolarWindPlasmaProduct, QStringLiteral("density"),
                                           QStringLiteral("speed"));
}

std::optional<TSolarWindNow> CurrentSolarWind(const TSolarWindMag &mag, const TSolarWindPlasma &plasma)
{
    const auto field = std::find_if(mag.Samples.rbegin(), mag.Samples.rend(),
                                    [](const TMagSample &s) { return s.Bz && s.Bt; });
    const auto wind = std::find_if(plasma.Samples.rbegin(), plasma.Samples.rend(),
                                   [](const TPlasmaSample &s) { return s.Density && s.Speed; });
    if (field == mag.Samples.rend() || wind == plasma.Samples.rend())
        return std::nullopt;
    TSolarWindNow now;
    // The older time keeps the age honest for both products: field at 12:05 and plasma at 12:02
    // give 12:02.
    now.Time = std::min(field->Time, wind->Time);
    now.Bz = *field->Bz;
    now.Bt = *field->Bt;
    now.Speed = *wind->Speed;
    now.Density = *wind->Density;
    // Rows without Bz neither break nor extend the southward run.
    TDateTime southSince = field->Time;
    // Walks back from the newest complete row until Bz is zero or positive. With Bz 2, −1, null,
    // −3 at 10:00 to 10:03, the null is skipped, the 2 stops the walk and southSince is 10:01,
    // which makes 2 minutes.
    for (auto row = field; row != mag.Samples.rend(); ++row) {
        if (!row->Bz)
            continue;
        if (*row->Bz >= 0)
            break;
        southSince = row->Time;
    }
    now.BzSouthMinutes = now.Bz < 0 ? AgeMinutes(southSince, field->Time) : 0;
    return now;
}
