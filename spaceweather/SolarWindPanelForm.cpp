// The window side of the solar-wind panel: its view element on the FCST tab, drawn at the size
// it is shown from the live products and the clock.
#include "shell/TForm1.h"

#include "shell/Layout.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "spaceweather/SolarWindPanel.h"

#include <QTabWidget>

void TForm1::CreateSolarWindPanel()
{
    TStage *stage = Stage(TTab::Forecast);
    SolarWindPanel = stage->Add(new TImageItem("SolarWindPanel", {320, 120}));
    connect(stage, &TStage::resized, this, [this] {
        const QSize shown = (SolarWindPanel->Size() * SolarWindPanel->scale() * devicePixelRatioF()).toSize();
        if (SolarWindPanel->Image().size() != shown && ShownTab() == TTab::Forecast)
            MakeSolarWindPanel();
    });
}

void TForm1::MakeSolarWindPanel()
{
    const double ratio = devicePixelRatioF();
    const QSize pixels = (SolarWindPanel->Size() * SolarWindPanel->scale() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // The text grows with the window like the tab's other lines.
    const QSizeF stage = Stage(TTab::Forecast)->size();
    const double textScale = ComputeLayoutFactors(stage.width(), stage.height() + TabRowHeight).WidgetScale;
    const TLiveSpaceWeather &live = SpaceWeather.Live;
    const TSolarWindPanelInput input{live.Mag.Last, live.Plasma.Last, ReadClock()};
    const QImage panel = MakeSolarWindPanelImage(input, pixels, ratio, textScale);
    if (!panel.isNull())
        SolarWindPanel->SetImage(panel);
    SolarWindPanel->SetAccessibleValue(SolarWindWords(input).join(", "));
}

// The words age with the clock: the panel follows the refresh step while its tab shows.
TRefreshLayer SolarWindPanelLayer(TForm1 &form)
{
    return {"SolarWindPanel", TChange::Refresh, {TTab::Forecast},
            [&form] { return form.Tabs->isTabEnabled(int(TTab::Forecast)); },
            [&form](const TViewContext &) { form.MakeSolarWindPanel(); }};
}
