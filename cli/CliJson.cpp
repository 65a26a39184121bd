/*
 * Builds JSON values and prints them without spaces, keeping members in insertion order. Arrays
 * and objects hold child values in m_items, and objects keep a parallel m_keys, so insert() must
 * grow both together. Qt formats the scalars and keys, while ToCompact recurses through the
 * children and writes the brackets and commas itself.
 */
#include "cli/CliJson.h"
#include "places/LocalTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <cstdlib>

void CliJson::append(CliJson item) { m_items.push_back(std::move(item)); }

void CliJson::insert(const QString &key, CliJson value)
{
    m_keys.push_back(key);
    m_items.push_back(std::move(value));
}

QByteArray CliJson::ToCompact() const
{
    // QJsonDocument takes only an array or object at the top, so the scalar is wrapped and the
    // brackets cut off: [4.5] becomes 4.5. Keys go through it too and get their quotes and
    // escapes.
    const auto scalarText = [](const QJsonValue &v) {
        const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    };
    if (m_kind == Kind::Scalar)
        return scalarText(m_scalar);
    QByteArray text(1, m_kind == Kind::Array ? '[' : '{');
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            text += ',';
        if (m_kind == Kind::Object)
            text += scalarText(m_keys[i]) + ':';
        text += m_items[i].ToCompact();
    }
    text += m_kind == Kind::Array ? ']' : '}';
    return text;
}

CliObject::CliObject(std::initializer_list<std::pair<QString, CliJson>> members)
{
    // Without this the kind stays Scalar and ToCompact would print null, ignoring the items.
    // CliObject adds no fields of its own, so copying one into a CliJson loses nothing.
    m_kind = Kind::Object;
    for (const auto &[key, value] : members)
        insert(key, value);
}

CliArray::CliArray(std::initializer_list<CliJson> items)
{
    m_kind = Kind::Array;
    for (const CliJson &item : items)
        append(item);
}

CliJson CliTime(TDateTime t) { return FormatIsoUtc(t); }

CliJson CliTime(const std::optional<TDateTime> &t) { return t ? CliTime(*t) : CliJson(); }

CliJson CliLocalTime(TDateTime t, const QTimeZone &zone) { return FormatIsoLocal(t, zone); }

// The mask drops the alpha byte: 0xFF12AB34 gives "#12AB34".
CliJson CliColor(quint32 argb) { return QString::asprintf("#%06X", argb & 0xFFFFFFu); }

CliJson CliText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? CliJson() : CliJson(trimmed);
}
