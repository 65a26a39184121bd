#pragma once
// Accessible interfaces of a tab widget's tab row and pages that leave out the hidden tabs, so
// that a screen reader lists only the tabs a user can see.
#include <QAccessibleInterface>

// The interface for a QTabBar, or for the page stack of a QTabWidget; none for other objects.
QAccessibleInterface *TabAccessible(const QString &className, QObject *object);
