/*
 * Installs itself on the watched object and lets the handler swallow its events.
 */
#include "scene/ViewportInput.h"

TViewportInput::TViewportInput(QObject *watched, THandler handler)
    : QObject(watched), m_handler(std::move(handler))
{
    watched->installEventFilter(this);
}

bool TViewportInput::eventFilter(QObject *, QEvent *event)
{
    return m_handler(event);
}
