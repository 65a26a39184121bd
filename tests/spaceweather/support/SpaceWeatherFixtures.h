#pragma once
// Products written for the tests, in the layouts the services endpoint has used.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

inline const QString RealOvationPath =
    QStringLiteral(VELKARO_TEST_DIR "/data/ovation_aurora_2025-01-12T2142Z.json");

inline QByteArray ReadFixtureBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A whole OVATION grid whose value at each point is percent(longitude, latitude), as JSON text.
inline QByteArray OvationProductText(const std::function<QByteArray(int, int)> &percent)
{
    QByteArray json = R"({"Observation Time": "2026-06-12T22:40:00Z", "Forecast Time": "2026-06-12T23:25:00Z", )"
                      R"("Data Format": "[Longitude, Latitude, Aurora]", "coordinates": [)";
    for (int lon = 0; lon < 360; ++lon) {
        for (int lat = -90; lat <= 90; ++lat) {
            const QByteArray value = percent(lon, lat);
            if (value.isEmpty())
                continue;
            json += '[' + QByteArray::number(lon) + ", " + QByteArray::number(lat) + ", " + value + "], ";
        }
    }
    json.chop(2);
    json += R"(], "type": "MultiPoint"})";
    return json;
}

inline const QByteArray MagHeader = R"(["time_tag","bx_gsm","by_gsm","bz_gsm","lon_gsm","lat_gsm","bt"])";
inline const QByteArray PlasmaHeader = R"(["time_tag","density","speed","temperature"])";

// A mag row at 22:MM on 12 June 2026 with the given Bz and Bt cells (JSON text: "\"-3.1\"" or null).
inline QByteArray MagRow(int minute, const QByteArray &bz, const QByteArray &bt)
{
    return QStringLiteral(R"(["2026-06-12 22:%1:00.000","1.20","-0.50",%2,"-20.1","-40.2",%3])")
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(bz), QString::fromLatin1(bt))
        .toLatin1();
}

inline QByteArray PlasmaRow(int minute, const QByteArray &density, const QByteArray &speed)
{
    return QStringLiteral(R"(["2026-06-12 22:%1:00.000",%2,%3,"101234"])")
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(density), QString::fromLatin1(speed))
        .toLatin1();
}

inline QByteArray Table(const QByteArray &header, const QList<QByteArray> &rows)
{
    QByteArray json = '[' + header;
    for (const QByteArray &row : rows)
        json += ',' + row;
    return json + ']';
}
