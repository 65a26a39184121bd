// The window side of the Kp series: the two Kp indicators, a Kp of the user's own from a dial,
// the choice of the interval in force and the hourly freshness check.
#include "shell/TForm1.h"

#include "forecast/ForecastFreshness.h"
#include "forecast/KpDial.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QTabWidget>
#include <QTimer>

namespace {

constexpr qreal DialSize = 100; // dial units: the ring spans radius 5 … 50 around the centre

struct TKpIndicatorItems {
    TImageItem *dial;
    TImageItem *needle;
    TTextItem *text;
};

// A dial with its needle and Kp text as children, so that they fade and move with it.
TKpIndicatorItems AddKpIndicator(TStage *stage, const QString &dial, const QString &needle,
                                 const QString &text, QPointF place)
{
    // The picture is 200 pixels wide for 100 dial units, twice the design size. ShowKpAssumed
    // takes the width for its redrawn dial from this image.
    const TKpDialPicture picture{int(2 * DialSize)};
    auto *dialItem = stage->Add(new TImageItem(dial, {DialSize, DialSize}));
    dialItem->SetImage(MakeKpDialImage(picture));
    dialItem->SetDesignPlace(place, Qt::AlignLeft | Qt::AlignBottom);
    dialItem->SetInteractive(true);
    dialItem->setOpacity(0.6);
    dialItem->setZValue(15);
    dialItem->setVisible(false);

    auto *needleItem = new TImageItem(needle, {DialSize, DialSize}, dialItem);
    needleItem->SetImage(MakeKpNeedleImage(picture));
    // Items turn about their top left corner by default; the origin (50, 50) makes the needle turn
    // about the dial's centre.
    needleItem->setTransformOriginPoint(DialSize / 2, DialSize / 2);

    auto *textItem = new TTextItem(text, {DialSize, 16}, 12, dialItem);
    textItem->setPos(0, DialSize / 2 + 4);
    textItem->SetBold(true);
    textItem->SetAlignment(Qt::AlignCenter);
    return {dialItem, needleItem, textItem};
}

} // namespace

void TForm1::CreateForecastElements()
{
    // The log has to be in memory before a download is logged, because logging writes the whole
    // log back and would otherwise replace the earlier entries in the file.
    Forecast.Log = ReadForecastLogFile(DataPath(ForecastLogFileName));
    const TKpIndicatorItems sight = AddKpIndicator(GlobeView, "Image7", "Image8", "Text5", {24, 312});
    KpDial3D = sight.dial, KpNeedle3D = sight.needle, KpText3D = sight.text;
    const TKpIndicatorItems sky = AddKpIndicator(Stage(TTab::Sky), "Image9", "Image11", "Text4", {24, 312});
    KpDialSky = sky.dial, KpNeedleSky = sky.needle, KpTextSky = sky.text;
    CreateKpChartElements();

    using TMove = void (TForm1::*)(QObject *, Qt::MouseButtons, double, double);
    using TUp = void (TForm1::*)(QObject *, Qt::MouseButton, double, double);
    // The signals bring only a point and buttons, so the lambdas capture the dial and pass it on
    // as Sender; SetKpFromDial needs it for the size. The captures are copies, since the
    // parameters are gone when a signal arrives.
    const auto connectDial = [this](TImageItem *dial, TMove move, TUp up) {
        connect(dial, &TViewItem::moved, this, [this, dial, move](QPointF at, Qt::MouseButtons buttons) {
            (this->*move)(dial, buttons, at.x(), at.y());
        });
        connect(dial, &TViewItem::released, this, [this, dial, up](QPointF at, Qt::MouseButton button) {
            (this->*up)(dial, button, at.x(), at.y());
        });
    };
    connectDial(KpDial3D, &TForm1::KpDial3DMouseMove, &TForm1::KpDial3DMouseUp);
    connectDial(KpDialSky, &TForm1::KpDialSkyMouseMove, &TForm1::KpDialSkyMouseUp);
    // Runs after both indicators are made, as it writes to their needles and texts.
    KpIndexChange();
}

// Brings both tabs and the storm line in step with Selection.CurrentKp. Code that changes the Kp
// sets it first and then calls this; SelectKpIntervalAt leaves the call to its caller.
void TForm1::KpIndexChange()
{
    const TKpIndicator shown = KpIndicatorFor(Forecast.Selection.CurrentKp);
    KpNeedle3D->setRotation(shown.NeedleAngle);
    KpNeedleSky->setRotation(shown.NeedleAngle);
    StormLevelLine->SetText(shown.StormText);
    KpText3D->SetText(shown.KpText);
    KpTextSky->SetText(shown.KpText);
}

void TForm1::ForecastChange()
{
    KpIndexChange();
}

// Returns false, with the selection unchanged, when Sender is no view item or the point yields no
// Kp. The dial's own size goes along with the point, so the reading follows the item's scale.
bool TForm1::SetKpFromDial(QObject *Sender, double X, double Y)
{
    const auto *dial = qobject_cast<const TViewItem *>(Sender);
    if (!dial)
        return false;
    const std::optional<double> kp = KpFromDialPoint(X, Y, dial->Width(), dial->Height());
    if (!kp)
        return false;
    ChooseKp(*kp);
    return true;
}

// CurrentKpIndex stays as it was, so after a choice by hand it need not match the Kp.
void TForm1::ChooseKp(double kp)
{
    Forecast.Selection.CurrentKp = kp;
    KpIndexChange();
}

void TForm1::KpDial3DMouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y)
{
    // Tested before the timer is touched, so mere hovering does not stop the ticking.
    if (!(Shift & Qt::LeftButton))
        return;
    // Stopped before the point is read: even a drag that misses the ring halts the timer, and
    // nothing in this handler starts it again.
    TickTimer->stop();
    SetKpFromDial(Sender, X, Y);
}

void TForm1::KpDialSkyMouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y)
{
    KpDial3DMouseMove(Sender, Shift, X, Y);
}

// Ends a drag or a click. The slower follow-up, display update, speech and layout, runs once here
// and not on each move, and is skipped when the point gives no Kp. The button is not looked at, so
// releasing any of them counts.
void TForm1::KpDial3DMouseUp(QObject *Sender, Qt::MouseButton, double X, double Y)
{
    TickTimer->stop();
    if (!SetKpFromDial(Sender, X, Y))
        return;
    UpdateDisplaysNoTimer();
    SpeakMessage(KpSpokenText(Forecast.Selection.CurrentKp));
    FormResize();
}

void TForm1::KpDialSkyMouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y)
{
    KpDial3DMouseUp(Sender, Button, X, Y);
}

int TForm1::Find3DKpIndex(TDateTime aDateTime) const
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes one argument, and the call would not compile.
    return ::Find3DKpIndex(Forecast.Series, aDateTime);
}

// When t lies in no interval, the negative index is recorded but the Kp keeps its last value. Does
// nothing without a valid forecast.
void TForm1::SelectKpIntervalAt(TDateTime t)
{
    if (!Forecast.Valid)
        return;
    Forecast.Selection.CurrentKpIndex = Find3DKpIndex(t);
    if (Forecast.Selection.CurrentKpIndex >= 0)
        Forecast.Selection.CurrentKp = Forecast.Series.Kp[Forecast.Selection.CurrentKpIndex];
}

// Unlike SelectKpIntervalAt, a miss here leaves the index alone too, and a hit also refreshes the
// indicators. An invalid forecast counts as a miss.
void TForm1::FollowKpIntervalAt(TDateTime t)
{
    const int i = Forecast.Valid ? Find3DKpIndex(t) : -1;
    if (i < 0)
        return;
    Forecast.Selection.CurrentKpIndex = i;
    Forecast.Selection.CurrentKp = Forecast.Series.Kp[i];
    KpIndexChange();
}

int TForm1::Find3DKpIndexNow()
{
    return ::Find3DKpIndexNow(Forecast.Series, ReadClock());
}

bool TForm1::GetCurrentKp3Day()
{
    return ::GetCurrentKp3Day(Forecast.Series, ReadClock(), Forecast.Selection);
}

void TForm1::GetKp3DayButtonClick(QObject *)
{
    // While this is false, WriteForecast and the interval selection do nothing. Within this method
    // only the stored branch sets it again; after Wait it stays false.
    Forecast.Valid = false;
    switch (DecideForecastCheck(ReadClock(), Forecast.IssueTime)) {
    case TForecastCheck::Download:
        Download3DayAnonymeousNOAA();
        break;
    case TForecastCheck::Wait:
        break;
    case TForecastCheck::UseStored:
        ForecastStatusLine->SetText("3-day forecast is up to date");
        Tabs->setTabEnabled(int(TTab::Forecast), true);
        Make3DayKpPlot();
        // Set before NowButton3DClick, since selecting an interval returns early without it.
        Forecast.Valid = true;
        NowButton3DClick(nullptr);
        break;
    }
}
