// The window's pictures and layers, each made in the file of its subsystem. A new one is its
// file and one line here; the order here is the order they are drawn in.
#include "shell/TForm1.h"

#include <QTabWidget>

TRefreshLayer OvalIconLayer(TForm1 &form);
TRefreshLayer OvalSkyPictureLayer(TForm1 &form);
TRefreshLayer NowcastSkyPictureLayer(TForm1 &form);
TRefreshLayer DaylightDiscLayer(TForm1 &form);
TRefreshLayer SkyBackdropLayer(TForm1 &form);
TRefreshLayer SkyViewLayer(TForm1 &form);
TRefreshLayer SunChartLayer(TForm1 &form);
TRefreshLayer SolarWindPanelLayer(TForm1 &form);

namespace {

// The FCST chart is made when its tab appears; a new forecast or a tap on the chart redraws it.
TRefreshLayer KpChartLayer(TForm1 &form)
{
    return {"KpChart", {}, {TTab::Forecast},
            [&form] { return form.Tabs->isTabEnabled(int(TTab::Forecast)) && form.Forecast.Valid; },
            [&form](const TViewContext &) { form.Make3DayKpPlot(); }};
}

} // namespace

void TForm1::RegisterRefreshLayers()
{
    for (const auto layer : {OvalIconLayer, OvalSkyPictureLayer, NowcastSkyPictureLayer, DaylightDiscLayer,
                             SkyBackdropLayer, SkyViewLayer, SunChartLayer, KpChartLayer, SolarWindPanelLayer})
        Refresh.Register(layer(*this));
    connect(this, &TForm1::OvalGeometryChanged, this, [this] { Refresh.Mark(TChange::Oval); });
}
