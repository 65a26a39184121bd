#pragma once
// Data files as the tests write and read them: lines with CR LF ends, whole files as bytes.
#include <QFile>
#include <QStringList>
#include <QTest>

inline QByteArray Crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The settings file as the program brings it.
inline const QStringList BuiltInSettings = {"0", "3.0", "44131.778010", "3.0", "3.0", "3.0", "0", "12533",
                                            "3", "0", "639", "7", "11", "320", "542", "0", "0", "0", "1",
                                            "DeviceToken", "", ""};
