/*
 * Turns a product's bytes into a JSON document, then into column positions and checked cell
 * values. Failures come back in the returned structs rather than as exceptions, so a reader can
 * stop at the first one.
 */
#include "spaceweather/ProductJson.h"

#include <cmath>

TProductJson ParseProductJson(const QByteArray &bytes)
{
    QJsonParseError error{};
    TProductJson json{QJsonDocument::fromJson(bytes, &error), {}};
    if (error.error != QJsonParseError::NoError)
        json.Error = QStringLiteral("not a JSON document (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    return json;
}

TNumberCell ReadNumberCell(const QJsonValue &cell)
{
    if (cell.isNull())
        return {true, std::nullopt};
    if (cell.isDouble())
        return {true, cell.toDouble()};
    if (!cell.isString())
        return {};
    bool ok = false;
    const double number = cell.toString().trimmed().toDouble(&ok);
    // The text parser also accepts "nan" and "inf", which must not pass as measurements. An empty
    // string fails here too: only a JSON null means a missing value.
    if (!ok || !std::isfinite(number))
        return {};
    return {true, number};
}

THeaderColumns FindColumns(const QJsonArray &header, const QStringList &wanted)
{
    THeaderColumns found;
    for (const QString &name : wanted) {
        qsizetype column = -1;
        for (qsizetype i = 0; i < header.size(); ++i) {
            // The search runs to the end, so of two equal names the later column wins.
            if (header[i].toString() == name)
                column = i;
        }
        if (column < 0) {
            found.Error = QStringLiteral("no \"%1\" column in the header").arg(name);
            found.Columns.clear();
            return found;
        }
        found.Columns.push_back(column);
    }
    return found;
}
