#pragma once
// The part of an accessible interface without children or an object of its own (a tab of a
// tab row, a cell of a table) that is the same for all of them.
#include <QAccessibleInterface>

class TLeafAccessible : public QAccessibleInterface {
public:
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
};
