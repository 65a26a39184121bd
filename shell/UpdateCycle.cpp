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

bool TForm1::ShowingTab(int tab) const
{
    return TabControl1->currentIndex() == tab;
}

void TForm1::Timer1Timer()
{
    if ((ShowingTab(1) && TimeOfDay1->isSliderDown()) || (ShowingTab(2) && TimeOfDay2->isSliderDown()))
        return;
    Timer1->stop();

    if (StartPhase == 0) {
        InitializeViews();
        StartPhase = 1;
        GotoButtonClick(nullptr);
        if (SoundOn())
            SpeakDirect("Welcome to Velkaro, Skyfarer");
        if (SaveProblem.isEmpty())
            ShowInfoLine("Hint: Rotate and zoom to click on planets or star signs with the laser", 6, 0.5);
        else
            ShowInfoLine(NothingSavedNotice(SaveProblem), 10, 0.5);
        StartPhase = 2;
    }

    ViewTime = ReadClock();
    SetSlidersToViewTime();

    if (ForecastValid) {
        const int i = Find3DKpIndex(ViewTime);
        if (i >= 0) {
            CurrentKpIndex = i;
            CurrentKp = KpForecast.Kp[i];
            KpIndexChange();
        }
    }

    ComputeEphemerisStep();
    MoonPhaseNameStep();
    ComputeViewTimeValues();

    const bool refresh = RefreshTickCount > 14;
    if (refresh) {
        PlaceBodies();
        if (ShowingTab(1))
            ShowLaserTargetLine();
    }

    ShowClockTexts();
    ShowForecastStatus();
    RefreshSpaceWeather();

    if (ForecastTickCount >= 3600) {
        GetKp3DayButtonClick(nullptr);
        MakeOvalIcon();
        MakeOvalSkyImage();
        MakePerezAllskyImage();
        ForecastTickCount = 0;
    }
    ++ForecastTickCount;

    if (refresh) {
        if (GetCurrentKp3Day())
            ForecastChange();
        RebuildOvals();
        MakeOvalIcon();
        MakeOvalSkyImage();
        MakePerezAllskyImage();
        RefreshTickCount = 0;
    }

    RedrawSkyViewIfShowing();
    ++RefreshTickCount;

    if (Image16->isVisible() && Image16->Tag() == 0) {
        ShowInfoLine("Rocket ready to launch!", 3, 0.5);
        Image16->SetTag(1);
    }
    Timer1->start();
}

void TForm1::InitializeViews()
{
    Text1->SetText("Initializes");
    InitOvalCoefficients();
    BuildMagFrames();
    RefreshTickCount = 13;
    ForecastTickCount = 3595;
    DownloadRunCount = 0;
    const bool laserOn = Image34->Tag() == 0;
    ShowStarSpheres(laserOn);
    if (laserOn && !StarCatalogLoaded)
        LoadStarCatalog();
    RebuildOvals();
    MakeOvalIcon();
    MakeOvalSkyImage();
    MakePerezAllskyImage();
    ForecastChange();
}

void TForm1::UpdateDisplaysNoTimer()
{
    ComputeEphemerisStep();
    MoonPhaseNameStep();
    ComputeViewTimeValues();
    ShowClockTexts();
    PlaceBodies();
    if (ShowingTab(1))
        ShowLaserTargetLine();
    ShowForecastStatus();
    RebuildOvals();
    MakeOvalIcon();
    MakeOvalSkyImage();
    MakePerezAllskyImage();
    RedrawSkyViewIfShowing();
}

void TForm1::ComputeViewTimeValues()
{
    ViewJulianDay = JulianDay(ViewTime);
    GmstDeg = SiderealTime(ViewJulianDay) * RadToDeg;
    AstDeg = ApparentSolarTime(GmstDeg, TrackPoint.Longitude, SunRaDeg);
}

void TForm1::SetSlidersToViewTime()
{
    m_settingSliders = true;
    TimeOfDay1->setValue(SecondOfDay(ViewTime));
    TimeOfDay2->setValue(SecondOfDay(ViewTime));
    m_settingSliders = false;
}

void TForm1::ShowClockTexts()
{
    ClockText = FormatDateTime(ViewTime) + " UT";
    const QString clock = ClockText + "\n" + FormatHMS(AstDeg) + " apparent solar time";
    Text3->SetText(clock);
    RecText2->SetText(clock);
    Text15->SetText(FormatHourMinute(ViewTime));
    Text16->SetText(FormatHourMinute(ViewTime));
    ShowLocalClock();
}

void TForm1::ShowForecastStatus()
{
    if (!ForecastValid)
        Text17->SetText(ForecastStatus);
    ShowForecastAge();
}

void TForm1::RedrawSkyViewIfShowing()
{
    if (StarCatalogLoaded && ShowingTab(2) && !GestureActive)
        MakeSkyView();
}

void TForm1::TimeOfDay1Click(QObject *Sender)
{
    Timer1->stop();
    if (Sender == TimeOfDay1) {
        m_settingSliders = true;
        TimeOfDay2->setValue(TimeOfDay1->value());
        m_settingSliders = false;
    }
    const TDateTime t = DatePart(ViewTime) + TimeOfDay1->value() / 86400.0;
    Text15->SetText(FormatHourMinute(t));
    Text16->SetText(FormatHourMinute(t));
    ViewTime = t;
    SelectKpIntervalAt(t);
    UpdateDisplaysNoTimer();
    KpIndexChange();
    ChosenTimeSpeech->start();
    FormResize();
}

void TForm1::SpeakChosenTime()
{
    if (SliderKeys->Any()) {
        ChosenTimeSpeech->start();
        return;
    }
    ChosenTimeSpeech->stop();
    SpeakMessage(Text15->Text() + " UT");
}

void TForm1::TimeOfDay2Click(QObject *Sender)
{
    if (Sender == TimeOfDay2) {
        m_settingSliders = true;
        TimeOfDay1->setValue(TimeOfDay2->value());
        m_settingSliders = false;
    }
    TimeOfDay1Click(Sender);
}

void TForm1::TimeOfDay1Tracking(QObject *)
{
    Text15->SetText(FormatHourMinute(DatePart(ViewTime) + TimeOfDay1->sliderPosition() / 86400.0));
}

void TForm1::TimeOfDay2Tracking(QObject *)
{
    Text16->SetText(FormatHourMinute(DatePart(ViewTime) + TimeOfDay2->sliderPosition() / 86400.0));
}

void TForm1::Image29Click(QObject *Sender)
{
    GestureActive = false;
    ForecastChange();
    HintText->setVisible(false);
    RefreshTickCount = 15;
    ChosenTimeSpeech->stop();
    if (Sender)
        SpeakMessage("Now");
    Timer1->start();
}

void TForm1::Image30Click(QObject *Sender)
{
    Image29Click(Sender);
}
