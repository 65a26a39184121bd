// The window side of the FCST tab's chart: its view element, its inputs, the tap on a bar and
// the status line under it.
#include "shell/TForm1.h"

#include "forecast/KpChart.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QTimeZone>

#include <QTimer>

void TForm1::CreateKpChartElements()
{
    TStage *stage = Stage(4);
    Image58 = stage->Add(new TImageItem("Image58", {320, 480}));
    Image58->SetInteractive(true);
    connect(Image58, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton button) {
        Image58MouseDown(Image58, button, at.x(), at.y());
    });
    Text17->SetInteractive(true);
    connect(Text17, &TViewItem::clicked, this, [this] { Text17Click(Text17); });
}

void TForm1::Text17Click(QObject *)
{
    if (ForecastValid)
        Image45Click(nullptr);
}

void TForm1::Make3DayKpPlot()
{
    TKpChartInput input;
    input.Series = KpForecast;
    input.CurrentKpIndex = CurrentKpIndex;
    input.PresentIndex = Find3DKpIndexNow();
    input.KpAhead = KpAhead;
    input.KpForecastMax = KpForecastMax;
    input.KpForecastMin = KpForecastMin;
    input.StormIntervalCount = StormIntervalCount;
    input.ForecastIssueTime = ForecastIssueTime;
    input.Zone = TrackPointZone();
    const QImage chart = MakeKpChartImage(input);
    if (!chart.isNull())
        Image58->SetImage(chart);
    Image58->SetAccessibleCells(KpForecastCells());
}

void TForm1::Image58MouseDown(QObject *, Qt::MouseButton, double X, double Y)
{
    const TKpChartTap tap = PickKpChart(X, Y, Image58->Width(), Image58->Height());
    if (!tap.InPlot)
        return;
    Timer1->stop();
    if (tap.Bar)
        ChooseKpInterval(*tap.Bar);
    Make3DayKpPlot();
}

void TForm1::ChooseKpInterval(int i)
{
    CurrentKpIndex = i;
    ViewTime = KpForecast.StartTime[i];
    CurrentKp = KpForecast.Kp[i];
    KpIndexChange();
    Image58->SetTag(1);
    UpdateDisplaysNoTimer();
    Image68->setOpacity(1);
    SetSlidersToViewTime();
    SpeakMessage(KpTapSpokenText(CurrentKp, ViewTime));
}
