// The window side of the laser: the switch, the shot at a catalog star, the star target of the
// laser target line and the beam and figure lines drawn with the globe.
#include "shell/TForm1.h"

#include "scene/LaserShot.h"
#include "astro/TimeAngle.h"
#include "catalog/StarNames.h"
#include "core/ProgramFormat.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

namespace {

TSpherePoint Point(const TLidar &lidar)
{
    return {lidar.X, lidar.Y, lidar.Z};
}

TLidar Lidar(const TSpherePoint &p, const QString &caption)
{
    // TLidar holds floats, and brace initialisation refuses to narrow a double silently, hence the
    // casts.
    return {float(p.x), float(p.y), float(p.z), caption};
}

// "Betelgeuse · α Ori  m+0.5 RA 05h55'10\" DEC 7.4°".
QString StarCaption(const BSCrec &star)
{
    // The catalog keeps magnitudes in hundredths: 50 becomes 0.5 and is given a plus sign, while
    // zero and negative values get none here.
    const double mv = star.mv / 100.0;
    const QString magnitude = ("m" + QString(mv > 0 ? "+" : "") + FormatFixed(mv, 3, 1)).trimmed();
    return StarLabel(star) + "  " + magnitude + " " +
           FormatRA(star.ar / 1e5) + " DEC " + FormatFixed(star.de / 1e5, 4, 1) + QStringLiteral("°");
}

} // namespace

void TForm1::CreateLaserControls()
{
    connect(LaserButton, &TViewItem::clicked, this, [this] { LaserButtonClick(LaserButton); });
}

void TForm1::HideHint()
{
    HintText->hide();
    HintText->SetText("");
}

bool TForm1::LaserOn() const
{
    // The button's tag is the switch's state, and it is inverted: 0 means on, 1 means off.
    return LaserButton->Tag() == 0;
}

void TForm1::SetLaserOn(bool on)
{
    LaserButton->SetTag(on ? 0 : 1);
}

void TForm1::LaserButtonClick(QObject *)
{
    HideHint();
    SetLaserOn(!LaserOn());
    // The switch has just been flipped, so this tests the new state. Switching off leaves the
    // selection as it was; its star or body beam vanishes because the constellation sphere is
    // hidden.
    if (!LaserOn()) {
        SpeakMessage("Laser off");
        ShowStarSpheres(false);
        return;
    }
    ShowStarSpheres(true);
    // The catalog is read at the first switch-on; until it is loaded, ShootWithLaser ignores
    // clicks.
    if (!Catalog.Loaded)
        LoadStarCatalog();
    Refresh.Mark(TChange::Selection);
    RedrawStale();
    SpeakMessage("Laser on");
    RequestRefreshStep();
}

// Gives the star's place for the sidereal time of the call, so a target has to be aimed again once
// View.GmstDeg has moved on. A number that FindStar doesn't find gives nullopt.
std::optional<TLidar> TForm1::StarTarget(int hd) const
{
    const Stars_rec *star = FindStar(Catalog.Stars, hd);
    if (!star)
        return std::nullopt;
    return Lidar(StarSpherePoint(star->Info, View.GmstDeg, Globe.state[Globe.ids.aster].scale.x() / 2),
                 StarCaption(star->Info));
}

// A kind of -1 stands for no target; the star and body numbers stay as they were.
void TForm1::SelectNothing() { Selection.LaserTargetKind = -1; }

// Records the choice only. The beam's end point is set separately, by AimLaserAtStar.
void TForm1::SelectStar(int hd)
{
    Selection.LaserStarHd = hd;
    Selection.LaserTargetKind = 1;
}

void TForm1::SelectBody(int body)
{
    Selection.SelectedBody = body;
    Selection.LaserTargetKind = 2;
}

// Writes the four values unchecked and computes no beam points; LIDAR and LIDAR2 keep their old
// contents until one of the Aim methods is called.
void TForm1::RestoreSelection(int kind, int starHd, int selectedBody, int laserBody)
{
    Selection.LaserTargetKind = kind;
    Selection.LaserStarHd = starHd;
    Selection.SelectedBody = selectedBody;
    Selection.LaserBody = laserBody;
}

void TForm1::NoteSelectedFigure(const TAsterismData &figure) { Selection.SelectedAsterismData = figure; }

// An unknown star leaves both the earlier aim and the status line untouched.
void TForm1::AimLaserAtStar(int hd)
{
    if (const std::optional<TLidar> target = StarTarget(hd)) {
        Selection.LIDAR = *target;
        StatusLine3D->SetText(Selection.LIDAR.target);
    }
}

// The body's point has its own field, so aiming at a body doesn't overwrite the star's point in
// LIDAR.
void TForm1::AimLaserAtBody(int body, float x, float y, float z)
{
    Selection.LaserBody = body;
    Selection.LIDAR2.X = x;
    Selection.LIDAR2.Y = y;
    Selection.LIDAR2.Z = z;
}

void TForm1::ShootWithLaser(double X, double Y)
{
    // The globe and the bodies stand in front of the stars.
    if (!Catalog.Loaded || !LaserOn() || PickSceneNode(X, Y) >= 0)
        return;
    // The same radius as in StarTarget, so that a star picked here and one aimed at by number land
    // on the same point.
    const std::optional<TStarHit> hit = PickStar(Catalog.Stars, CameraView(), QPointF(X, Y), View.GmstDeg,
                                                 Globe.state[Globe.ids.aster].scale.x() / 2);
    if (!hit)
        return;
    const BSCrec &star = Catalog.Stars[size_t(hit->index)].Info;
    Selection.LaserStarHd = star.hd;
    Selection.LaserTargetKind = 1;
    Selection.LIDAR = Lidar(hit->point, StarCaption(star));
    StatusLine3D->SetText(Selection.LIDAR.target);
    QString hint;
    SpeakMessage(StarAnnouncement(star, Catalog.Asterisms));
    // The loop doesn't stop at the first match: when several figures share the star, the last one
    // in the list supplies the hint, the drawn figure and the encyclopedia page.
    for (const AST_REC &figure : Catalog.Asterisms)
        if (AsterismHasStar(star.hd, figure.Data)) {
            hint = figure.Name + "\n" + figure.Name_EN;
            Selection.SelectedAsterismData = figure.Data;
            LinkButton3D->setOpacity(1);
            PointEncyclopediaAt(EncyclopediaBase() + figure.www);
            RocketButton3D->setVisible(false);
            RocketButtonSky->setVisible(false);
        }
    HideBodyCard();
    // The hit is in view units but the hint is placed in the view's scene coordinates; mapToScene
    // takes whole view pixels.
    HintText->setPos(GlobeView->mapToScene(hit->viewPoint.toPoint()));
    HintText->SetText(hint);
    HintText->SetTag(0);
    HintText->show();
    Repaint3D();
}

// Collects the present state for LaserLines. It runs at each background paint once the start phase
// is reached, to compare the lines with those of the kept frame, and again while the globe is
// rendered, so it must stay cheap and free of side effects.
std::vector<TMarkerLine> TForm1::LaserLineList() const
{
    TLaserLineInput in;
    in.asterShown = Globe.state[Globe.ids.aster].visible;
    in.laserOn = LaserOn();
    in.rocketShown = RocketButton3D->isVisible();
    in.target = Selection.LaserTargetKind == 1   ? TLaserTarget::Star
                : Selection.LaserTargetKind == 2 ? TLaserTarget::Body
                                       : TLaserTarget::None;
    in.star = Point(Selection.LIDAR);
    in.body = Point(Selection.LIDAR2);
    in.origin = Camera.LaserOrigin;
    if (in.target == TLaserTarget::Star)
        in.figure = Selection.SelectedAsterismData;
    in.gmstDeg = View.GmstDeg;
    // One unit inside the constellation sphere: a scale of 200 would put the figure at radius 99.
    in.figureRadius = Globe.state[Globe.ids.aster].scale.x() / 2 - 1;
    // The lines are handed to the Earth sphere's render hook, so scene points have to be taken
    // back into that node's own coordinates.
    in.sceneToGlobe = Globe.state.WorldMatrix(Globe.ids.sphereEarth).inverted();
    return LaserLines(in);
}
