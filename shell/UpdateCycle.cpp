// The one-second update cycle, the time sliders and the "Now" buttons.
#include "shell/TForm1.h"

#include "astro/TimeAngle.h"
#include "core/DataFolderAccess.h"
#include "shell/HeldKeys.h"
#include "core/ProgramFormat.h"
#include "shell/view/ViewItems.h"

#include <QSlider>
#include <QTabWidget>
#include <QTimer>

bool TForm1::ShowingTab(TTab tab) const
{
    return ShownTab() == tab;
}

// The cast works because the pages of Tabs stand in the order of TTab. QTabWidget gives -1 when it
// has no current page, a value that matches no tab.
TTab TForm1::ShownTab() const
{
    return TTab(Tabs->currentIndex());
}

void TForm1::ShowTab(TTab tab)
{
    Tabs->setCurrentIndex(int(tab));
}

// One tick, in this order: the present moment and both sliders; the Kp of its forecast
// interval; the ephemeris and the view context; on a refresh step (every 15 ticks) the bodies
// and the laser target line; the clock texts and the forecast status; the live space weather;
// the hourly forecast check; the refresh step's forecast, ovals and pictures; then every
// stale picture of the shown tab at once (the sky view looked at every tick and drawn once its
// objects moved visibly, the aurora compass and both all-sky pictures after a refresh step or
// the check); the rocket's first call.
void TForm1::Tick()
{
    // A held slider skips the whole tick, because SetSlidersToViewTime would pull it back to the
    // present moment. The timer has not been stopped yet, so ticking goes on after the release.
    if ((ShowingTab(TTab::Globe) && TimeSlider3D->isSliderDown()) || (ShowingTab(TTab::Sky) && TimeSliderSky->isSliderDown()))
        return;
    // Stopped until the last line, so a slow step cannot pile up ticks. Any new early return below
    // this point must start the timer again, or the cycle ends.
    TickTimer->stop();

    if (Cycle.StartPhase == 0) {
        InitializeViews();
        Cycle.StartPhase = 1;
        GotoButtonClick(nullptr);
        if (SoundOn())
            SpeakDirect("Welcome to Velkaro, Skyfarer");
        if (SaveProblem.isEmpty())
            ShowInfoLine("Hint: Rotate and zoom to click on planets or star signs with the laser", 6, 0.5);
        else
            ShowInfoLine(NothingSavedNotice(SaveProblem), 10, 0.5);
        Cycle.StartPhase = 2;
    }

    // Overwrites any chosen time, which therefore lasts only while TickTimer is stopped.
    Cycle.ViewTime = ReadClock();
    SetSlidersToViewTime();

    FollowKpIntervalAt(Cycle.ViewTime);

    UpdateViewContext();

    // Decided once, so that both refresh blocks of this tick agree. The count goes from 0 to 1 in
    // the refresh tick itself, so the next step comes 15 ticks later.
    const bool refresh = Cycle.RefreshTickCount > 14;
    if (refresh) {
        PlaceBodies();
        if (ShowingTab(TTab::Globe))
            ShowLaserTargetLine();
    }

    ShowClockTexts();
    ShowForecastStatus();
    RefreshSpaceWeather();

    if (Cycle.ForecastTickCount >= 3600) {
        GetKp3DayButtonClick(nullptr);
        Refresh.Mark(TChange::Refresh | TChange::Kp);
        Cycle.ForecastTickCount = 0;
    }
    ++Cycle.ForecastTickCount;

    if (refresh) {
        if (GetCurrentKp3Day())
            ForecastChange();
        RebuildOvals();
        Refresh.Mark(TChange::Refresh);
        Cycle.RefreshTickCount = 0;
    }

    RedrawStale();
    ++Cycle.RefreshTickCount;

    // Tag 1 records that the call was made, so a visible rocket is not announced again on each
    // tick.
    if (RocketButton3D->isVisible() && RocketButton3D->Tag() == 0) {
        ShowInfoLine("Rocket ready to launch!", 3, 0.5);
        RocketButton3D->SetTag(1);
    }
    TickTimer->start();
}

void TForm1::InitializeViews()
{
    StatusLine3D->SetText("Initializes");
    InitOvalCoefficients();
    BuildMagFrames();
    // Both counters start near their limits: left alone, 13 gives the first refresh step on the
    // third tick, and 3595 the first forecast check on the sixth.
    Cycle.RefreshTickCount = 13;
    Cycle.ForecastTickCount = 3595;
    const bool laserOn = LaserOn();
    ShowStarSpheres(laserOn);
    if (laserOn && !Catalog.Loaded)
        LoadStarCatalog();
    RebuildOvals();
    Refresh.Mark(TChange::Refresh);
    RedrawStale();
    ForecastChange();
}

// Does the work of a refresh step at once for the time already in Cycle.ViewTime, without reading
// the clock, moving the sliders or touching the tick counters.
void TForm1::UpdateDisplaysNoTimer()
{
    UpdateViewContext();
    ShowClockTexts();
    PlaceBodies();
    if (ShowingTab(TTab::Globe))
        ShowLaserTargetLine();
    ShowForecastStatus();
    RebuildOvals();
    Refresh.Mark(TChange::Refresh | TChange::Kp);
    RedrawStale();
}

void TForm1::ChooseViewTime(TDateTime t) { Cycle.ViewTime = t; }

// 15 passes the "> 14" test, so the next full tick is a refresh step.
void TForm1::RequestRefreshStep() { Cycle.RefreshTickCount = 15; }

void TForm1::UpdateViewContext()
{
    // Must come first, since the view context is built from Ephemeris.OrbitalTable.
    ComputeEphemerisStep();
    View = MakeViewContext(Cycle.ViewTime, Place.TrackPoint, Ephemeris.OrbitalTable, View);
    // Equal cache keys mean the same image, so the symbol is set only when it has changed.
    if (View.MoonSymbol.cacheKey() != MoonPhaseSymbol->Image().cacheKey())
        MoonPhaseSymbol->SetImage(View.MoonSymbol);
    Refresh.Mark(TChange::Time);
}

void TForm1::RedrawStale() { Refresh.RedrawStale(TTab(ShownTab()), View); }

void TForm1::SetSlidersToViewTime()
{
    // Qt emits valueChanged from inside setValue, so the flag has to be up around both calls to
    // mark these moves as the program's own.
    m_settingSliders = true;
    TimeSlider3D->setValue(SecondOfDay(Cycle.ViewTime));
    TimeSliderSky->setValue(SecondOfDay(Cycle.ViewTime));
    m_settingSliders = false;
}

void TForm1::ShowClockTexts()
{
    Cycle.ClockText = FormatDateTime(Cycle.ViewTime) + " UT";
    const QString clock = Cycle.ClockText + "\n" + FormatHMS(View.AstDeg) + " apparent solar time";
    ClockLine3D->SetText(clock);
    ClockLineSky->SetText(clock);
    ChosenTime3D->SetText(FirstClock(Cycle.ViewTime));
    ChosenTimeSky->SetText(FirstClock(Cycle.ViewTime));
    ShowLocalClock();
}

void TForm1::ShowForecastStatus()
{
    // A valid forecast leaves the status text as it is; the age is updated either way.
    if (!Forecast.Valid)
        ForecastStatusLine->SetText(Forecast.Status);
    ShowForecastAge();
}

// Shows the time chosen on either slider and leaves the tick timer stopped, so the clock does not
// replace it. TimeSlider3D is the one read: TimeSliderSkyClick copies its value there before
// calling this.
void TForm1::TimeSlider3DClick(QObject *Sender)
{
    TickTimer->stop();
    if (Sender == TimeSlider3D) {
        m_settingSliders = true;
        TimeSliderSky->setValue(TimeSlider3D->value());
        m_settingSliders = false;
    }
    // Slider seconds become a fraction of a day on the same date: 43200 / 86400.0 = 0.5, which is
    // noon.
    const TDateTime t = DatePart(Cycle.ViewTime) + TimeSlider3D->value() / 86400.0;
    ChosenTime3D->SetText(FirstClock(t));
    ChosenTimeSky->SetText(FirstClock(t));
    Cycle.ViewTime = t;
    SelectKpIntervalAt(t);
    UpdateDisplaysNoTimer();
    KpIndexChange();
    ChosenTimeSpeech->start();
    FormResize();
}

void TForm1::SpeakChosenTime()
{
    // While a slider key is held the time may still change, so speaking is put off by another
    // start.
    if (SliderKeys->Any()) {
        ChosenTimeSpeech->start();
        return;
    }
    ChosenTimeSpeech->stop();
    SpeakMessage(FirstClock(Cycle.ViewTime));
}

void TForm1::TimeSliderSkyClick(QObject *Sender)
{
    if (Sender == TimeSliderSky) {
        m_settingSliders = true;
        TimeSlider3D->setValue(TimeSliderSky->value());
        m_settingSliders = false;
    }
    TimeSlider3DClick(Sender);
}

// Previews the time in the text only; Cycle.ViewTime stays unchanged. sliderPosition follows the
// handle during a drag, even when value does not.
void TForm1::TimeSlider3DTracking(QObject *)
{
    ChosenTime3D->SetText(FirstClock(DatePart(Cycle.ViewTime) + TimeSlider3D->sliderPosition() / 86400.0));
}

void TForm1::TimeSliderSkyTracking(QObject *)
{
    ChosenTimeSky->SetText(FirstClock(DatePart(Cycle.ViewTime) + TimeSliderSky->sliderPosition() / 86400.0));
}

// Sets no time itself: the restarted timer's next tick reads the clock, and the count of 15 makes
// that tick a refresh step. A null Sender gives the same return to the present without speech.
void TForm1::NowButton3DClick(QObject *Sender)
{
    EndGesture();
    ForecastChange();
    HintText->setVisible(false);
    Cycle.RefreshTickCount = 15;
    ChosenTimeSpeech->stop();
    if (Sender)
        SpeakMessage("Now");
    TickTimer->start();
}

void TForm1::NowButtonSkyClick(QObject *Sender)
{
    NowButton3DClick(Sender);
}
