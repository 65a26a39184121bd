// What a screen reader finds on the stages: names and roles of the view elements that carry
// information, the forecast chart as a table of intervals, and the keys of the dials and charts.
#include "shell/TForm1.h"

#include "astro/DateTime.h"
#include "astro/TimeAngle.h"
#include "core/ProgramFormat.h"
#include "forecast/AssumedKpNote.h"
#include "forecast/KpDial.h"
#include "forecast/KpSeries.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "sky/Compass.h"

#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QTimeZone>
#include <QTimer>
#include <cmath>
#include <algorithm>

namespace {

constexpr double KpKeyStep = 1.0 / 3; // one third of a Kp unit, the forecast's own step
constexpr double SkyTurnKeyStep = 15;  // degrees

struct TAccessibleName {
    const char *element;
    QAccessible::Role role;
    const char *name;
};

// The element name is the lookup key in NameViewElements, and an entry whose element is not found
// is skipped without notice. Renaming an element therefore means changing its entry here too.
constexpr TAccessibleName InformationElements[] = {
    {"Text2", QAccessible::StaticText, "Place"},
    {"Text3", QAccessible::StaticText, "Clock"},
    {"RecText2", QAccessible::StaticText, "Clock"},
    {"LocalClock3D", QAccessible::StaticText, "Local date"},
    {"LocalClockSky", QAccessible::StaticText, "Local date"},
    {"Text15", QAccessible::StaticText, "Chosen time"},
    {"Text16", QAccessible::StaticText, "Chosen time"},
    {"Text1", QAccessible::StaticText, "Status"},
    {"RecText5", QAccessible::StaticText, "Status"},
    {"Text17", QAccessible::Button, "Forecast status"},
    {"Text10", QAccessible::StaticText, "Storm level"},
    {"Text5", QAccessible::StaticText, "Kp"},
    {"Text4", QAccessible::StaticText, "Kp"},
    {"Image7", QAccessible::Dial, "Kp dial"},
    {"Image9", QAccessible::Dial, "Kp dial"},
    {"SpaceWeatherText", QAccessible::StaticText, "Space weather"},
    {"NowcastSiteText", QAccessible::StaticText, "Nowcast at the site"},
    {"OvalSourceText", QAccessible::Button, "Source of the ovals"},
    {"Image10", QAccessible::Button, "Compass and sky cover: open the sky view"},
    {"Text9", QAccessible::StaticText, "Sky cover"},
    {"ArcDial1", QAccessible::Dial, "Sky view direction"},
    {"Text13", QAccessible::StaticText, "Sky view direction"},
    {"RecText1", QAccessible::StaticText, "Sky view place"},
    {"Rectext6", QAccessible::StaticText, "Sky conditions"},
    {"Text6", QAccessible::StaticText, "Sky label"},
    {"Image6", QAccessible::Graphic, "Sky view"},
    {"SolarWindPanel", QAccessible::Graphic, "Solar wind"},
    {"HintText", QAccessible::StaticText, "Hint"},
    {"Text7", QAccessible::StaticText, "Message line"},
    {"Text11", QAccessible::StaticText, "Forecast rationale"},
    {"TonightVerdict", QAccessible::StaticText, "Tonight"},
    {"TonightLook", QAccessible::StaticText, "Where to look tonight"},
    {"TonightHours", QAccessible::StaticText, "Dark hours tonight"},
    {"TonightAge", QAccessible::StaticText, "Forecast age"},
    {"TonightAlertSwitch", QAccessible::Button, "Tonight alert"},
    {"TonightAlertSettings", QAccessible::Button, "Tonight alert settings"},
    {"SiteButton3D", QAccessible::Button, "Change place"},
    {"SiteButtonSky", QAccessible::Button, "Change place"},
    {"Image59", QAccessible::Table, "Sun and Moon elevation chart"},
    {"Image58", QAccessible::Table, "3-day Kp forecast"},
    {"Label56", QAccessible::StaticText, "Help page"},
};

} // namespace

// Gives the elements their roles and names, then connects the keys. The dials, charts and sliders
// are used without a null check, so they must have been built before this runs.
void TForm1::NameViewElements()
{
    for (const TAccessibleName &entry : InformationElements)
        if (TViewItem *item = Element(entry.element))
            item->SetAccessible(entry.role, entry.name);
    // A dial is a picture, so the text item beside it is named as the source of its spoken value.
    KpDial3D->SetAccessibleValueSource(KpText3D);
    KpDialSky->SetAccessibleValueSource(KpTextSky);
    ArcDial1->SetAccessibleValueSource(SkyAngleText);

    // The position in this list is the TTab value, so the order must follow the tabs in
    // BuildWindow. The empty name belongs to the unused tab, which is hidden.
    static const char *const stageNames[] = {"Settings", "Globe", "Sky", "Sun and Moon", "Forecast", "Quiz", "", "Help"};
    for (int tab = 0; tab < int(std::size(stageNames)); ++tab)
        Stage(TTab(tab))->setAccessibleName(stageNames[tab]);
    TimeSlider3D->setAccessibleName("Time of day");
    TimeSliderSky->setAccessibleName("Time of day");
    ComboBoxSite->setAccessibleName("Site");
    for (QSlider *slider : {TimeSlider3D, TimeSliderSky}) {
        // The focus rule is appended, because setting it alone would drop the groove and handle
        // styles from AddTimeSlider.
        slider->setStyleSheet(slider->styleSheet() + "QSlider:focus { border: 1px solid #ffd23f; border-radius: 4px; }");
        // The slider's value counts seconds of the day; a screen reader gets the time as well.
        const auto describe = [slider] { slider->setAccessibleDescription(FormatHourMinute(slider->value() / 86400.0)); };
        // The value is passed on as a fraction of a day: 43200 / 86400 = 0.5 is noon.
        connect(slider, &QSlider::valueChanged, slider, describe);
        // valueChanged fires only on a change, so the starting value needs this call to be
        // described.
        describe();
    }

    // Arrow keys on a focused dial or chart.
    connect(KpDial3D, &TViewItem::stepped, this, [this](int step) { StepKp(step); });
    connect(KpDialSky, &TViewItem::stepped, this, [this](int step) { StepKp(step); });
    // Steps count from the picture's present rotation, and 24 of them ask for a full turn.
    connect(ArcDial1, &TViewItem::stepped, this,
            [this](int step) { TurnSkyView(SkyViewImage->rotation() + step * SkyTurnKeyStep); });
    connect(KpChartImage, &TViewItem::stepped, this, [this](int step) { StepKpInterval(step); });
}

void TForm1::StepKp(int step)
{
    TickTimer->stop();
    // Rounding to whole thirds brings a value from between the steps back onto them: 4.4 plus one
    // step is 4.73, times 3 is 14.2, rounded 14, which gives 4.67. It also stops rounding errors
    // from adding up over many key presses. The clamp holds the ends, so a step up from 9 stays at
    // 9.
    ChooseKp(std::clamp(std::round((Forecast.Selection.CurrentKp + step * KpKeyStep) * 3) / 3, 0.0, 9.0));
    UpdateDisplaysNoTimer();
    // The value is read back from the selection, so what is spoken is what was stored.
    SpeakMessage(KpSpokenText(Forecast.Selection.CurrentKp));
    FormResize();
}

void TForm1::StepKpInterval(int step)
{
    if (!Forecast.Valid)
        return;
    // A negative index means that no interval is chosen. The step then starts from the present
    // interval, so the first key press lands on a neighbour of now.
    const int from = Forecast.Selection.CurrentKpIndex >= 0 ? Forecast.Selection.CurrentKpIndex : Find3DKpIndexNow();
    // The ends do not wrap: a step past the last interval chooses the last one again.
    const int to = std::clamp(from + step, 0, KpEntryCount - 1);
    TickTimer->stop();
    ChooseKpInterval(to);
    Make3DayKpPlot();
}

// Builds the chart's content as text, with one column for each day and one row for each three-hour
// interval. Without a valid forecast the table is empty, with no row or column names either.
TAccessibleTable TForm1::KpForecastTable() const
{
    TAccessibleTable table;
    if (!Forecast.Valid)
        return table;
    constexpr int IntervalsADay = 8;
    const QTimeZone zone = FirstClockZone();
    // The cells are appended day by day, so the entry's index fixes its place: i = 10 is column 10
    // / 8 = 1 and row 10 % 8 = 2, the third interval of the second day.
    for (int i = 0; i < KpEntryCount; ++i) {
        const TDateTime start = Forecast.Series.StartTime[size_t(i)];
        const QDateTime shown = ToQDateTime(start).toTimeZone(zone);
        // Times are in days, so 3.0 / 24 is the interval's length. Start and end must use the same
        // zone to agree.
        const QString hours = shown.toString("HH:mm") + "–" + FirstClock(start + 3.0 / 24);
        QString value = "Kp " + FormatFixed(Forecast.Series.Kp[size_t(i)], 3, 2);
        if (i == Forecast.Selection.CurrentKpIndex)
            value += ", chosen";
        // Each cell carries its own date and hours, so it makes sense when read without its
        // headings.
        table.Cells.append({shown.toString("ddd d MMM ") + hours, value});
        // The first eight entries name the rows, and each eighth entry from 0 on names a column.
        if (i < IntervalsADay)
            table.RowNames.append(hours);
        if (i % IntervalsADay == 0)
            table.ColumnNames.append(shown.toString("ddd d MMM"));
    }
    return table;
}

// Composes the spoken description of the sky picture from its current state. Nothing here follows
// later changes, so it has to be called again after the bodies, the rotation or the aurora layers
// change.
void TForm1::DescribeSkyView()
{
    QStringList up;
    // A null position marks a body that is not up. BodyPixels and OrbitalTable share one index, so
    // their order must stay the same.
    for (int i = 0; i < BodyCount; ++i)
        if (!Sky.BodyPixels[size_t(i)].isNull())
            up.append(Ephemeris.OrbitalTable[size_t(i)].Name);
    // The picture is the sky seen from below, turned clockwise: the azimuth at its top is the turn.
    QString text = "looking up, " + CompassPoint(Rev(SkyViewImage->rotation(), 360)) + " at the top, "
                   + (up.isEmpty() ? QString("no Sun, Moon or planet up") : "up: " + up.join(", "));
    // The nowcast takes precedence, and the oval is mentioned only when it is shown and has a
    // picture. Either layer may be null. An assumed Kp replaces the chosen one in the text, since
    // it then stands for the oval.
    if (NowcastSkyLayer && NowcastSkyLayer->isVisible())
        text += ", aurora nowcast";
    else if (OvalSkyLayer && OvalSkyLayer->isVisible() && !OvalSkyLayer->Image().isNull())
        text += ", aurora oval at " + (AssumedKp ? AssumedKpText(*AssumedKp) : KpSpokenText(Forecast.Selection.CurrentKp));
    SkyViewImage->SetAccessibleValue(text);
}
