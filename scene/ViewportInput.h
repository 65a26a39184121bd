#pragma once
// Hands the events of a widget to a function before the widget sees them.
#include <QObject>
#include <functional>

class TViewportInput : public QObject {
public:
    using THandler = std::function<bool(QEvent *)>; // true: the event is consumed

    TViewportInput(QObject *watched, THandler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    THandler m_handler;
};
