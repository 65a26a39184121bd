/*
 * Tracks which layers are out of date. New layers start stale, marking only sets flags, and
 * RedrawStale draws in the order of registration.
 */
#include "shell/RefreshRegistry.h"

void TRefreshRegistry::Register(TRefreshLayer layer) { m_layers.push_back({std::move(layer), true}); }

void TRefreshRegistry::Mark(TChanges changed)
{
    for (TEntry &e : m_layers)
        if (e.Layer.DependsOn & changed)
            e.Stale = true;
}

void TRefreshRegistry::MarkTab(TTab tab)
{
    for (TEntry &e : m_layers)
        if (e.Layer.Tabs.contains(tab))
            e.Stale = true;
}

void TRefreshRegistry::RedrawStale(TTab shown, const TViewContext &view)
{
    for (TEntry &e : m_layers) {
        // A layer on another tab or not yet ready stays stale and is drawn in a later pass.
        if (!e.Stale || !e.Layer.Tabs.contains(shown) || (e.Layer.Ready && !e.Layer.Ready()))
            continue;
        // Cleared before drawing, so that a mark set during Draw is kept.
        e.Stale = false;
        e.Layer.Draw(view);
    }
}
