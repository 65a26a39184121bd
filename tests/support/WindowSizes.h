#pragma once
// Rows of window sizes for the layout tests: the phone, a laptop, a full HD and a tall window.
#include <QSize>
#include <QTest>

inline void AddWindowSizeRows()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("phone") << QSize(320, 542);
    QTest::newRow("laptop") << QSize(1280, 720);
    QTest::newRow("full HD") << QSize(1920, 1080);
    QTest::newRow("tall") << QSize(800, 1200);
}
