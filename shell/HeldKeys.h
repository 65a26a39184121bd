#pragma once
// The keys held down on the widgets it watches. A held key's repeats are not new presses, and
// a widget that loses the focus holds none.
#include <QObject>
#include <QSet>

class QWidget;

class THeldKeys : public QObject {
public:
    using QObject::QObject;
    void Watch(QWidget *widget);
    bool Any() const { return !m_held.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<int> m_held;
};
