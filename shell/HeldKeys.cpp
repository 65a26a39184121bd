/*
 * Filters the events of the watched widgets and keeps one set of key codes for all of them, filled
 * by presses and emptied by releases.
 */
#include "shell/HeldKeys.h"

#include <QKeyEvent>
#include <QWidget>

void THeldKeys::Watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool THeldKeys::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat())
            break;
        if (event->type() == QEvent::KeyPress)
            m_held.insert(key->key());
        else
            m_held.remove(key->key());
        break;
    }
    case QEvent::FocusOut:
        // A key released after the focus has moved sends its release elsewhere and would otherwise
        // stay in the set.
        m_held.clear();
        break;
    default:
        break;
    }
    return false;
}
