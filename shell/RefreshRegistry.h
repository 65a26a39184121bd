#pragma once
// The pictures and layers of the window with what they are drawn from and the tabs they show
// on. The window marks what changed; RedrawStale draws every stale layer of the shown tab.
#include "shell/Tabs.h"
#include "shell/ViewContext.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

enum class TChange : unsigned {
    Time = 1 << 0,      // the moment moved: each tick, a chosen time
    Refresh = 1 << 1,   // the periodic refresh step, the hourly check, a chosen time: what follows the Sun slowly
    Site = 1 << 2,      // the track point went to a site or the camera put it down
    Kp = 1 << 3,        // CurrentKp or the forecast
    Oval = 1 << 4,      // the ovals were rebuilt
    Catalog = 1 << 5,   // the star catalog came into memory
    Selection = 1 << 6, // the picked star or body, the laser switch, the figure lines
};
Q_DECLARE_FLAGS(TChanges, TChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TChanges)

struct TRefreshLayer {
    QString Name;
    TChanges DependsOn;
    QList<TTab> Tabs;                               // where it shows
    std::function<bool()> Ready;                    // empty: always; false keeps it stale
    std::function<void(const TViewContext &)> Draw;
};

class TRefreshRegistry {
public:
    void Register(TRefreshLayer layer);
    // Every layer that depends on one of these is stale.
    void Mark(TChanges changed);
    // Every layer of the tab is stale: a tab builds its views when it appears.
    void MarkTab(TTab tab);
    // Draws, in the order of registration, the stale layers that show on tab and are ready.
    void RedrawStale(TTab shown, const TViewContext &view);

private:
    struct TEntry {
        TRefreshLayer Layer;
        bool Stale = true;
    };
    std::vector<TEntry> m_layers;
};
