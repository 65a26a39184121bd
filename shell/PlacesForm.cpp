// The window side of places and local time: the site editor and its buttons, the first-start
// question, the local clock lines, and the lines that show the age of the forecast.
#include "shell/TForm1.h"

#include "forecast/AssumedKpNote.h"
#include "places/Gazetteer.h"
#include "places/LocalTime.h"
#include "places/ZoneGrid.h"
#include "shell/SiteEditor.h"
#include "shell/StageText.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>
#include <utility>



namespace {

TTextItem *AddSiteButton(TStage *stage, const QString &name)
{
    TTextItem *button = AddText(stage, name, {166, 120, 96, 20}, 12);
    button->SetText("Change place…");
    button->SetAlignment(Qt::AlignCenter);
    button->SetBackground(QColor(0xC0303438));
    button->SetInteractive(true);
    button->setZValue(20);
    return button;
}

// The largest town of the system's time zone, named after the zone's city when one is.
QString GuessFromSystemZone(const TGazetteer &gazetteer)
{
    const QString zone = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    const QString city = zone.section(u'/', -1).replace(u'_', u' ');
    const TPlace *largest = nullptr;
    for (const TPlace &place : gazetteer.Places) {
        if (gazetteer.ZoneOf(place) != zone)
            continue;
        if (place.Name == city)
            return place.Name;
        if (!largest)
            largest = &place;
    }
    return largest ? largest->Name : QString();
}

const QString UnambiguousDate = QStringLiteral("d MMM yyyy");

} // namespace

void TForm1::CreatePlaceElements()
{
    FirstStart = !QFile::exists(DataPath(DataFileName::Settings));
    ClockOrder = ReadClockOrderFile(DataPath(ClockOrderFileName));
    // The time wraps over its zone in the slider label's place.
    for (TTextItem *label : {ChosenTime3D, ChosenTimeSky})
        label->SetFontPixels(12);

    LocalClock3D = AddText(GlobeView, "LocalClock3D", {36, 52, 230, 16}, 11);
    LocalClockSky = AddText(Stage(TTab::Sky), "LocalClockSky", {120, 52, 160, 16}, 11);
    SiteButton3D = AddSiteButton(GlobeView, "SiteButton3D");
    SiteButtonSky = AddSiteButton(Stage(TTab::Sky), "SiteButtonSky");
    connect(SiteButton3D, &TViewItem::clicked, this, &TForm1::OpenSiteEditor);
    connect(SiteButtonSky, &TViewItem::clicked, this, &TForm1::OpenSiteEditor);

    // Under the site button: the Kp the globe's ovals are drawn for, when it is assumed.
    OvalKpLine3D = AddText(GlobeView, "OvalKpLine3D", {160, 142, 116, 14}, 10);
    OvalKpLine3D->SetAlignment(Qt::AlignCenter);
    OvalKpLine3D->SetColor(QColor::fromRgba(AssumedKpColour));
    OvalKpLine3D->setVisible(false);
    ForecastAge3D = AddText(GlobeView, "ForecastAge3D", {4, 384, 120, 28}, 10, Qt::AlignLeft | Qt::AlignBottom);
    ForecastAgeSky = AddText(Stage(TTab::Sky), "ForecastAgeSky", {8, 392, 276, 16}, 11, Qt::AlignLeft | Qt::AlignBottom);
    ForecastAgeFcst = AddText(Stage(TTab::Forecast), "ForecastAgeFcst", {8, 436, 276, 16}, 11, Qt::AlignLeft | Qt::AlignBottom);

    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    key->setObjectName("SiteEditorKey");
    connect(key, &QShortcut::activated, this, &TForm1::OpenSiteEditor);

    if (FirstStart && Options.AskWhereAtFirstStart) {
        // After the globe's first frame, which the search of the town list would only hold up;
        // a second after the start at the latest.
        const auto ask = [this, asked = std::make_shared<bool>(false)] {
            if (std::exchange(*asked, true))
                return;
            OpenSiteEditor();
            SiteEditor->setWindowTitle("Where are you?");
            // The editor's search takes the same gazetteer, still held here.
            SiteEditor->SetSearchText(GuessFromSystemZone(*BuiltInGazetteer()));
        };
        connect(this, &TForm1::SceneFrameDrawn, this, ask, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        QTimer::singleShot(1000, this, ask);
    }
}

void TForm1::OpenSiteEditor()
{
    if (SiteEditor) {
        SiteEditor->raise();
        SiteEditor->activateWindow();
        return;
    }
    SiteEditor = new TSiteEditor(Place.Sites, ComboBoxSite->currentIndex(), ClockOrder, this);
    SiteEditor->setAttribute(Qt::WA_DeleteOnClose);
    connect(SiteEditor, &TSiteEditor::sitesChanged, this, &TForm1::TakeEditedSites);
    connect(SiteEditor, &TSiteEditor::siteChosen, this, &TForm1::ChooseSite);
    connect(SiteEditor, &TSiteEditor::clockOrderChosen, this, &TForm1::SetClockOrder);
    SiteEditor->show();
}

void TForm1::TakeEditedSites(const TSiteList &sites)
{
    // The home site stays selected where it went, renamed or not; deleted, none is.
    Place.Sites = sites;
    const QSignalBlocker bracket(ComboBoxSite);
    ComboBoxSite->clear();
    int selected = -1;
    for (const Station_rec &site : Place.Sites) {
        ComboBoxSite->addItem(site.Name);
        if (selected < 0 && site.latitude == Place.HomeSite.latitude && site.Longitude == Place.HomeSite.Longitude)
            selected = site.Index - 1;
    }
    ComboBoxSite->setCurrentIndex(selected);
    if (selected >= 0)
        Place.HomeSite = Place.Sites[size_t(selected)];
    WriteSitesFile(DataPath(DataFileName::Sites), Place.Sites);
}

void TForm1::ChooseSite(int index)
{
    if (index < 0 || index >= ComboBoxSite->count())
        return;
    ComboBoxSite->setCurrentIndex(index);
    ComboSiteBoxChange(nullptr);
    GotoButtonClick(nullptr);
    ShowClockTexts();
}

QTimeZone TForm1::TrackPointZone() const
{
    return SiteTimeZone(TimeZoneAt(Place.TrackPoint.Latitude, Place.TrackPoint.Longitude));
}

void TForm1::ShowLocalClock()
{
    const QTimeZone zone = TrackPointZone();
    const QDateTime local = ToQDateTime(Cycle.ViewTime).toTimeZone(zone);
    const QString line = local.toString(UnambiguousDate) + ' ' + FormatLocalClock(Cycle.ViewTime, zone);
    LocalClock3D->SetText(line);
    LocalClockSky->SetText(line);
}

void TForm1::SetClockOrder(TClockOrder order)
{
    ClockOrder = order;
    WriteClockOrderFile(DataPath(ClockOrderFileName), order);
    ShowClockTexts();
    ShowForecastAge();
    MakeSunMoonElevationplot();
    Make3DayKpPlot();
}

QTimeZone TForm1::FirstClockZone() const
{
    return ClockOrder == TClockOrder::UtFirst ? QTimeZone::utc() : TrackPointZone();
}

QString TForm1::FirstClock(TDateTime t) const { return FormatFirstClock(t, TrackPointZone(), ClockOrder); }

QString TForm1::ClockPair(TDateTime t) const { return FormatClockPair(t, TrackPointZone(), ClockOrder); }
