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
    // Each change of the index makes that site the home site, also when code sets it; a refill
    // that must not do so blocks the signals.
    connect(ComboBoxSite, &QComboBox::currentIndexChanged, this, [this] { ComboSiteBoxChange(ComboBoxSite); });
}

void TForm1::ReadSites(const QString &path)
{
    ReleaseSites();
    // A sites file that cannot be read whole is left as it is: read in part, it would be cut
    // at the next save.
    const TDataFileRefusal refusal = DataFileRefusal(DataPath(DataFileName::Sites));
    // Remembered for WriteSites, which then leaves the file alone for as long as this is set.
    Place.SitesFileKept = refusal == TDataFileRefusal::TooLarge || refusal == TDataFileRefusal::NotRegularFile;
    if (refusal == TDataFileRefusal::TooLarge)
        ShowInfoLine("Place.Sites file larger than 1 MiB: not read, kept as it is", 8, 0.5);
    else if (refusal == TDataFileRefusal::NotRegularFile)
        ShowInfoLine("Place.Sites file is not a regular file: not read", 8, 0.5);
    bool repaired = false;
    Place.Sites = ReadSitesFile(path, &repaired);
    // The first item added to an empty box becomes current; unblocked, filling would already
    // choose a home site.
    const QSignalBlocker bracket(ComboBoxSite);
    ComboBoxSite->clear();
    for (const Station_rec &site : Place.Sites)
        ComboBoxSite->addItem(site.Name);
    // With nothing selected, choosing row 0 later counts as a change and runs ComboSiteBoxChange.
    ComboBoxSite->setCurrentIndex(-1);
    if (repaired)
        NoteWrite(WriteSitesFile(DataPath(DataFileName::Sites), Place.Sites));
}

void TForm1::WriteSites()
{
    const int selected = ComboBoxSite->currentIndex();
    // The altitude is stored in the list first and then read back from it, so
    // Place.SiteViewAltitude agrees with the selected site. Without a valid selection it keeps its
    // value.
    StoreCameraAltitude(Place.Sites, selected, CameraZ());
    if (selected >= 0 && selected < int(Place.Sites.size()))
        Place.SiteViewAltitude = Place.Sites[selected].ViewAltitude;
    if (!Place.SitesFileKept)
        NoteWrite(WriteSitesFile(DataPath(DataFileName::Sites), Place.Sites));
}

void TForm1::ReleaseSites() { Place.Sites.clear(); }

void TForm1::ComboSiteBoxChange(QObject *)
{
    const int selected = ComboBoxSite->currentIndex();
    // Sites are matched by their 1-based Index: box row 0 takes the site with Index 1. Without a
    // match the home site stays.
    for (const Station_rec &site : Place.Sites) {
        if (site.Index != selected + 1)
            continue;
        // A copy: later changes to the list, as in MovePoleSites or Ball2DblClick, reach it only
        // when this function runs again.
        Place.HomeSite = site;
        ComboBoxSite->setItemText(selected, site.Name);
        Place.SiteViewAltitude = site.ViewAltitude;
        ShowWindowTitle();
        return;
    }
}

void TForm1::GotoButtonClick(QObject *)
{
    if (Speaker)
        SpeakMessage(Speaker->Pick(HomePhrases));
    const TSpherePoint p = PlaceOnSphere(Place.HomeSite.latitude, Place.HomeSite.Longitude, 1);
    // Must come before the text, which is made from Place.TrackPoint, and before the redraw, which
    // needs View at the new point.
    MoveTrackPoint({Place.HomeSite.latitude, Place.HomeSite.Longitude});
    const TLatLonString position = Convert2DegMinSec(Place.TrackPoint.Latitude, Place.TrackPoint.Longitude);
    const QString text = position.latitude + ' ' + position.Longitude;
    PlaceLine3D->SetText(text);
    if (auto *skyLine = Element<TTextItem>("RecText1"))
        skyLine->SetText(text);
    Refresh.Mark(TChange::Site);
    RedrawStale();
    HintText->hide();
    HintText->SetText("");
    FlyToSite(SiteFlightTarget(Place.HomeSite.latitude, p.x, p.z, Place.SiteViewAltitude));
}

// Setting Place.TrackPoint directly would leave View at the old point, and the pictures with it.
void TForm1::MoveTrackPoint(TLatLon point)
{
    Place.TrackPoint = point;
    PlaceViewContext(View, point, Ephemeris.OrbitalTable);
}

void TForm1::MovePoleSites(const TMagPoles &poles)
{
    // PoleSiteCoordinates tells by Index whether a site is a pole; the others get no value and
    // keep their coordinates. Only the list in memory changes here.
    for (Station_rec &site : Place.Sites)
        if (const std::optional<TGeoPoint> pole = PoleSiteCoordinates(site.Index, poles)) {
            site.latitude = pole->latitude;
            site.Longitude = pole->longitude;
        }
}

void TForm1::GoHome1(QObject *)
{
    HintText->hide();
    EndGesture();
    // True only when the camera was away from the globe; already there, the quiz choice and the
    // view altitude stay as they are.
    if (ReturnCameraToGlobe()) {
        if (QuizesListbox) {
            QuizesListbox->setCurrentIndex(10);
            QuizesListBoxChange();
        }
        // Set before GotoButtonClick, whose flight takes this altitude.
        Place.SiteViewAltitude = -25;
    }
    GotoButtonClick(nullptr);
    EnableBodyPicking();
}

void TForm1::Ball2DblClick(QObject *)
{
    if (Place.Sites.empty())
        return;
    // The first site takes over the track point's coordinates and keeps its name.
    Place.Sites.front().latitude = Place.TrackPoint.Latitude;
    Place.Sites.front().Longitude = Place.TrackPoint.Longitude;
    ComboBoxSite->setCurrentIndex(0);
    // setCurrentIndex emits nothing when row 0 was already selected, so the direct call makes sure
    // that the home site gets the new coordinates.
    ComboSiteBoxChange(nullptr);
}
