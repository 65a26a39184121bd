/*
 * Reads the Kp table into one list of values, oldest first, whichever layout it arrives in. The
 * first element decides the layout, and both branches pass their cells through TakeValue, so the
 * same limits hold for both. A single bad row refuses the whole product, and values gathered
 * before it are dropped.
 */
#include "spaceweather/ObservedKp.h"
#include "spaceweather/ProductJson.h"

#include <QJsonObject>
#include <algorithm>

namespace {

TObservedKp Refused(const QString &reason)
{
    return RefusedProduct<TObservedKp>(ObservedKpProduct.Name + QStringLiteral(" refused: ") + reason);
}

// One row's time and Kp; false when either is not understood. A null Kp gives no value.
bool TakeValue(const QJsonValue &tag, const QJsonValue &kp, std::vector<TObservedKpValue> &values)
{
    // The time must be readable even where Kp is null. The negated range test turns away NaN along
    // with numbers outside 0 … 9.
    const auto time = ParseProductTime(tag.toString());
    const TNumberCell cell = ReadNumberCell(kp);
    if (!time || !cell.Valid || (cell.Number && !(*cell.Number >= 0 && *cell.Number <= 9)))
        return false;
    if (cell.Number)
        values.push_back({*time, *cell.Number});
    return true;
}

} // namespace

QString KpLayoutName(TKpLayout layout)
{
    return layout == TKpLayout::Rows ? QStringLiteral("rows") : QStringLiteral("objects");
}

TObservedKp ReadObservedKp(const QByteArray &json)
{
    const TProductJson parsed = ParseProductJson(json);
    if (!parsed.Error.isEmpty())
        return Refused(parsed.Error);
    // Qt gives an empty array for a document that is not one, so reading it before the isArray
    // check does no harm.
    const QJsonArray table = parsed.Document.array();
    if (!parsed.Document.isArray() || table.isEmpty())
        return Refused(QStringLiteral("not a table"));

    TObservedKp kp;
    if (table[0].isArray()) {
        kp.Layout = TKpLayout::Rows;
        const QJsonArray header = table[0].toArray();
        // Columns are found by name, so their order and any extra columns do not matter.
        const THeaderColumns columns = FindColumns(header, {QStringLiteral("time_tag"), QStringLiteral("Kp")});
        if (!columns.Error.isEmpty())
            return Refused(columns.Error);
        for (qsizetype i = 1; i < table.size(); ++i) {
            // Rows must be as long as the header, which keeps the column indices found there valid
            // for each row.
            const QJsonArray row = table[i].toArray();
            if (!table[i].isArray() || row.size() != header.size()
                || !TakeValue(row[columns.Columns[0]], row[columns.Columns[1]], kp.Values))
                return Refused(QStringLiteral("row %1 is not a time and a Kp of 0 … 9").arg(i));
        }
    } else {
        kp.Layout = TKpLayout::Objects;
        for (qsizetype i = 0; i < table.size(); ++i) {
            const QJsonObject row = table[i].toObject();
            // An absent Kp is refused here, while one given as null goes on to TakeValue and is
            // merely left out.
            if (!table[i].isObject() || !row.contains(QLatin1String("Kp"))
                || !TakeValue(row.value(QLatin1String("time_tag")), row.value(QLatin1String("Kp")), kp.Values))
                return Refused(QStringLiteral("entry %1 is not a time and a Kp of 0 … 9").arg(i + 1));
        }
    }
    // Reached when all values were null; the back() below needs at least one.
    if (kp.Values.empty())
        return Refused(QStringLiteral("no Kp value"));
    // Being stable, the sort keeps values with equal times in the product's order, so the later of
    // two newest ones stays last.
    std::stable_sort(kp.Values.begin(), kp.Values.end(),
                     [](const TObservedKpValue &a, const TObservedKpValue &b) { return a.Time < b.Time; });
    kp.Source = {true, {}, kp.Values.back().Time};
    return kp;
}
