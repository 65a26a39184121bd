#pragma once
// Reading the JSON products cell by cell: every value is checked, nothing is guessed.
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The document of a product, or why the bytes are not one (an HTML page, a cut-off body).
struct TProductJson {
    QJsonDocument Document;
    QString Error;
};
TProductJson ParseProductJson(const QByteArray &bytes);

// A cell holding a number as a JSON number or a numeric string, or null.
struct TNumberCell {
    bool Valid = false;           // false: neither a number nor null
    std::optional<double> Number; // empty for null
};
TNumberCell ReadNumberCell(const QJsonValue &cell);

// The columns of the wanted names in a header row of strings; Error names the first missing one.
struct THeaderColumns {
    std::vector<qsizetype> Columns;
    QString Error;
};
THeaderColumns FindColumns(const QJsonArray &header, const QStringList &wanted);
