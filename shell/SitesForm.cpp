// The window side of the observing sites: the site box, the selected site, the flight to it,
// and the track marker's "my location is here".
#include "shell/TForm1.h"

#include "aurora/Globe.h"
#include "core/DataFileIO.h"
#include "core/DataFolder.h"
#include "core/DegMinSec.h"
#include "core/SiteFile.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "speech/Speaker.h"

#include <QComboBox>
#include <QSignalBlocker>

void TForm1::CreateSiteElements()
{
    // The settings tab is never shown; the box only keeps the selection.
    ComboBoxSite = new QComboBox(this);
    ComboBoxSite->setObjectName("ComboBoxSite");
    ComboBoxSite->hide();
    connect(ComboBoxSite, &QComboBox::currentIndexChanged, this, [this] { ComboSiteBoxChange(ComboBoxSite); });
}

void TForm1::ReadSites(const QString &path)
{
    ReleaseSites();
    // A sites file that cannot be read whole is left as it is: read in part, it would be cut
    // at the next save.
    const TDataFileRefusal refusal = DataFileRefusal(DataPath(DataFileName::Sites));
    SitesFileKept = refusal == TDataFileRefusal::TooLarge || refusal == TDataFileRefusal::NotRegularFile;
    if (refusal == TDataFileRefusal::TooLarge)
        ShowInfoLine("Sites file larger than 1 MiB: not read, kept as it is", 8, 0.5);
    else if (refusal == TDataFileRefusal::NotRegularFile)
        ShowInfoLine("Sites file is not a regular file: not read", 8, 0.5);
    bool repaired = false;
    Sites = ReadSitesFile(path, &repaired);
    const QSignalBlocker bracket(ComboBoxSite);
    ComboBoxSite->clear();
    for (const Station_rec &site : Sites)
        ComboBoxSite->addItem(site.Name);
    ComboBoxSite->setCurrentIndex(-1);
    if (repaired)
        NoteWrite(WriteSitesFile(DataPath(DataFileName::Sites), Sites));
}

void TForm1::WriteSites()
{
    const int selected = ComboBoxSite->currentIndex();
    StoreCameraAltitude(Sites, selected, CameraZ());
    if (selected >= 0 && selected < int(Sites.size()))
        SiteViewAltitude = Sites[selected].ViewAltitude;
    if (!SitesFileKept)
        NoteWrite(WriteSitesFile(DataPath(DataFileName::Sites), Sites));
}

void TForm1::ReleaseSites() { Sites.clear(); }

void TForm1::ComboSiteBoxChange(QObject *)
{
    const int selected = ComboBoxSite->currentIndex();
    for (const Station_rec &site : Sites) {
        if (site.Index != selected + 1)
            continue;
        HomeSite = site;
        ComboBoxSite->setItemText(selected, site.Name);
        SiteViewAltitude = site.ViewAltitude;
        ShowWindowTitle();
        return;
    }
}

void TForm1::GotoButtonClick(QObject *)
{
    if (Speaker)
        SpeakMessage(Speaker->Pick(HomePhrases));
    const TSpherePoint p = PlaceOnSphere(HomeSite.latitude, HomeSite.Longitude, 1);
    MoveTrackPoint({HomeSite.latitude, HomeSite.Longitude});
    const TLatLonString position = Convert2DegMinSec(TrackPoint.Latitude, TrackPoint.Longitude);
    const QString text = position.latitude + ' ' + position.Longitude;
    PlaceLine3D->SetText(text);
    if (auto *skyLine = Element<TTextItem>("RecText1"))
        skyLine->SetText(text);
    Refresh.Mark(TChange::Site);
    RedrawStale();
    HintText->hide();
    HintText->SetText("");
    FlyToSite(SiteFlightTarget(HomeSite.latitude, p.x, p.z, SiteViewAltitude));
}

void TForm1::MoveTrackPoint(TLatLon point)
{
    TrackPoint = point;
    PlaceViewContext(View, point, OrbitalTable);
}

void TForm1::GoHome1(QObject *)
{
    HintText->hide();
    GestureActive = false;
    if (ReturnCameraToGlobe()) {
        if (QuizesListbox) {
            QuizesListbox->setCurrentIndex(10);
            QuizesListBoxChange();
        }
        SiteViewAltitude = -25;
    }
    GotoButtonClick(nullptr);
    EnableBodyPicking();
}

void TForm1::Ball2DblClick(QObject *)
{
    if (Sites.empty())
        return;
    Sites.front().latitude = TrackPoint.Latitude;
    Sites.front().Longitude = TrackPoint.Longitude;
    ComboBoxSite->setCurrentIndex(0);
    ComboSiteBoxChange(nullptr);
}
