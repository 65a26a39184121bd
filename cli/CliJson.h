#pragma once
// JSON documents for velkaro-cli whose object members keep the order they were written in
// (Qt's objects sort their keys). Numbers, strings, booleans and null print as Qt prints them.
#include "astro/DateTime.h"
#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QTimeZone;

class CliJson {
public:
    CliJson() = default; // null
    template <class T>
        requires std::is_constructible_v<QJsonValue, T>
    CliJson(T &&scalar) : m_scalar(std::forward<T>(scalar))
    {
    }
    void append(CliJson item);                      // arrays: a last item
    void insert(const QString &key, CliJson value); // objects: a last member
    QByteArray ToCompact() const;

protected:
    enum class Kind { Scalar, Array, Object };
    Kind m_kind = Kind::Scalar;
    QJsonValue m_scalar;
    std::vector<CliJson> m_items;
    std::vector<QString> m_keys; // objects: the key of each item
};

struct CliObject : CliJson {
    CliObject(std::initializer_list<std::pair<QString, CliJson>> members = {});
};

struct CliArray : CliJson {
    CliArray(std::initializer_list<CliJson> items = {});
};

// The value forms every command shares: absent values are null, times UTC with Z and whole
// seconds, local times with the zone's offset, colours without alpha.
CliJson CliTime(TDateTime t);                                  // "2024-05-14T12:30:00Z"
CliJson CliTime(const std::optional<TDateTime> &t);            // null when absent
CliJson CliLocalTime(TDateTime t, const QTimeZone &zone);      // "2024-05-14T13:30:00+01:00"
CliJson CliColor(quint32 argb);                                // "#RRGGBB"
CliJson CliText(const QString &text);                          // trimmed; null when empty
