// The window side of the FCST tab's chart: its view element, its inputs, the tap on a bar and
// the status line under it.
#include "shell/TForm1.h"

#include "forecast/KpChart.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QTimeZone>
#include <QTimer>

namespace {

// The device pixels of a view element as the stage shows it.
QSize ShownPixels(const TViewItem &item, double devicePixelRatio)
{
    return (item.Size() * item.scale() * devicePixelRatio).toSize();
}

// The observed values whose intervals began in the last 24 hours, oldest first.
std::vector<TKpObserved> ObservedLastDay(const TObservedKp &kp, TDateTime now)
{
    // The window is open at its old end: a value that began exactly 24 hours ago is left out, one
    // that begins now is kept. The order is that of kp.Values.
    std::vector<TKpObserved> values;
    for (const TObservedKpValue &value : kp.Values)
        if (value.Time > now - 1 && value.Time <= now)
            values.push_back({value.Time, value.Kp});
    return values;
}

} // namespace

void TForm1::CreateKpChartElements()
{
    TStage *stage = Stage(TTab::Forecast);
    KpChartImage = stage->Add(new TImageItem("Image58", {320, 480}));
    KpChartImage->SetInteractive(true);
    CreateSolarWindPanel();
    // The press position is passed on in the element's own units, which PickKpChart sets against
    // the element's Width and Height.
    connect(KpChartImage, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton button) {
        KpChartImageMouseDown(KpChartImage, button, at.x(), at.y());
    });
    ForecastStatusLine->SetInteractive(true);
    connect(ForecastStatusLine, &TViewItem::clicked, this, [this] { ForecastStatusLineClick(ForecastStatusLine); });
    // After the stage's layout (connected before) has given the chart its new size.
    connect(stage, &TStage::resized, this, [this] {
        // Redraws only a chart that has been drawn before, and only when its size in device pixels
        // really differs, as a resize may leave the chart as it was.
        if (!KpChartImage->Image().isNull() && KpChartImage->Image().size() != ShownPixels(*KpChartImage, devicePixelRatioF()))
            Make3DayKpPlot();
    });
}

void TForm1::ForecastStatusLineClick(QObject *)
{
    if (Forecast.Valid)
        TickerButtonClick(nullptr);
}

void TForm1::Make3DayKpPlot()
{
    TKpChartInput input;
    input.Series = Forecast.Series;
    input.CurrentKpIndex = Forecast.Selection.CurrentKpIndex;
    // Looked up afresh at each drawing, whereas the selected index is the stored one, so the
    // highlighted bars can move on while the outline stays.
    input.PresentIndex = Find3DKpIndexNow();
    input.KpAhead = Forecast.Selection.KpAhead;
    input.KpForecastMax = Forecast.Selection.KpForecastMax;
    input.KpForecastMin = Forecast.Selection.KpForecastMin;
    input.StormIntervalCount = Forecast.Selection.StormIntervalCount;
    input.ForecastIssueTime = Forecast.IssueTime;
    input.Zone = TrackPointZone();
    input.UtFirst = ClockOrder == TClockOrder::UtFirst;
    // KpChartImageMouseDown passes this same condition to PickKpChart. The two must agree, or taps
    // would be matched against bars of another width and position.
    input.ObservedStrip = SpaceWeather.Live.Kp.Last.Source.Complete;
    input.Observed = ObservedLastDay(SpaceWeather.Live.Kp.Last, ReadClock());
    const QImage chart = MakeKpChartImage(input, ShownPixels(*KpChartImage, devicePixelRatioF()), devicePixelRatioF());
    // A failed drawing keeps the previous picture; the accessible table is renewed either way.
    if (!chart.isNull())
        KpChartImage->SetImage(chart);
    KpChartImage->SetAccessibleTable(KpForecastTable());
}

void TForm1::KpChartImageMouseDown(QObject *, Qt::MouseButton, double X, double Y)
{
    const TKpChartTap tap = PickKpChart(X, Y, KpChartImage->Width(), KpChartImage->Height(),
                                         SpaceWeather.Live.Kp.Last.Source.Complete);
    if (!tap.InPlot)
        return;
    // Any tap in the plot stops the timer and redraws, even one on a bar's edge that chooses no
    // interval.
    TickTimer->stop();
    if (tap.Bar)
        ChooseKpInterval(*tap.Bar);
    Make3DayKpPlot();
}

void TForm1::ChooseKpInterval(int i)
{
    // i must be a valid entry, as it indexes the series unchecked. The spoken text comes last
    // because it reads the Kp and the view time that the steps before it have set.
    Forecast.Selection.CurrentKpIndex = i;
    ChooseViewTime(Forecast.Series.StartTime[i]);
    Forecast.Selection.CurrentKp = Forecast.Series.Kp[i];
    KpIndexChange();
    KpChartImage->SetTag(1);
    UpdateDisplaysNoTimer();
    ForecastCentreButton->setOpacity(1);
    SetSlidersToViewTime();
    SpeakMessage(KpTapSpokenText(Forecast.Selection.CurrentKp, Cycle.ViewTime,
                                 ClockOrder == TClockOrder::UtFirst ? std::nullopt : std::optional(TrackPointZone())));
}
