// The window side of the body cards: a click on the Sun, the Moon or a planet shows its card,
// makes it the laser and rocket target and says its name; a click on one of the planets'
// moons shows and says the moon's name.
#include "shell/TForm1.h"

#include "scene/BodyCard.h"
#include "astro/TimeAngle.h"
#include "shell/LaserTarget.h"
#include "core/ProgramFormat.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QGraphicsScene>

namespace {

TBodyCardInput CardPicture(const TOrbital_Elements &b, int body, double pixelRatio)
{
    TBodyCardInput in;
    in.title = b.Name;
    // Becomes four lines on the card. The label of the last one has to fit what CaptionTail
    // returns for this body, hence the separate wording for the Moon.
    in.rows = {"Magnitude " + MagnitudeText(b.Mv), FormatRA(b.RA),
               "DEC " + FormatFixed(b.DEC, 4, 1) + QStringLiteral("°"),
               QString(body == BodyMoon ? "Illuminated " : "Distance ") + CaptionTail(b, body)};
    in.accent = QColor::fromRgba(b.Color);
    in.pixelRatio = pixelRatio;
    return in;
}

} // namespace

void TForm1::CreateBodyCardElements()
{
    // The height of 60 is provisional; ShowBodyCardPicture sets the size from each picture.
    BodyCard = GlobeView->Add(new TImageItem("BodyCard", {BodyCardWidth, 60}));
    // Between the Kp dial and the button column, above the time slider.
    BodyCard->SetDesignPlace({132, 318}, Qt::AlignLeft | Qt::AlignBottom);
    BodyCard->setZValue(10);
    BodyCard->setOpacity(0.9);
    BodyCard->SetInteractive(true);
    BodyCard->setVisible(false);
    connect(BodyCard, &TViewItem::clicked, this, &TForm1::HideBodyCard);
}

// The order matters: KeepBodyCardClear returns at once for a hidden card and measures the card
// where it stands, so the size must be set and the card shown before it is called.
void TForm1::ShowBodyCardPicture(const TBodyCardInput &in)
{
    const QImage picture = DrawBodyCard(in);
    // The size is in view units, not pixels: a picture 272 pixels wide at ratio 2 makes an item
    // 136 wide.
    BodyCard->SetSize(picture.deviceIndependentSize());
    BodyCard->SetImage(picture);
    BodyCard->show();
    KeepBodyCardClear();
}

// Collects the discs of the bodies and the other view elements as scene rectangles and moves the
// card by what PlaceBodyCard answers. It also runs after a drag and after a flight, when the discs
// have moved under a card that stood still.
void TForm1::KeepBodyCardClear()
{
    if (!BodyCard || !BodyCard->isVisible())
        return;
    const TGlobeNodes &id = Globe.ids;
    const SceneView view = CameraView();
    std::vector<int> spheres(id.bodies.begin(), id.bodies.end());
    spheres.insert(spheres.end(), {id.ganymede, id.callisto, id.europa, id.io, id.titan, id.triton});
    std::vector<QRectF> bodies;
    for (int node : spheres) {
        // The centre is the node's mapped origin. Half the length of the mapped unit vector is the
        // radius, so a node scaled by 10 gets radius 5.
        const QMatrix4x4 world = Globe.state.WorldMatrix(node);
        const QRectF disc = SphereOnView(view, world.map(QVector3D()),
                                         0.5f * world.mapVector(QVector3D(1, 0, 0)).length());
        if (Globe.state.IsShown(node) && !disc.isEmpty())
            bodies.push_back(GlobeView->mapToScene(disc.toAlignedRect()).boundingRect());
    }
    const QRectF area = GlobeView->mapToScene(GlobeView->viewport()->rect()).boundingRect();
    std::vector<QRectF> elements;
    // Only top-level items are listed; their children count through childrenBoundingRect, so a
    // group is one rectangle.
    for (const QGraphicsItem *item : GlobeView->scene()->items())
        if (item != BodyCard && !item->parentItem() && item->isVisible()) {
            const QRectF r = item->mapRectToScene(item->boundingRect() | item->childrenBoundingRect());
            // Something that covers half the view or more, such as a backdrop, would leave no free
            // place, so it is not an obstacle.
            if (r.width() * r.height() < area.width() * area.height() / 2)
                elements.push_back(r);
        }
    const QRectF card = BodyCard->sceneBoundingRect();
    // Adds the shift rather than setting the corner, since the item's position need not coincide
    // with the corner of its bounding rectangle. The search starts from where the card stands now,
    // not from its design place.
    BodyCard->setPos(BodyCard->pos() + PlaceBodyCard(card, area, bodies, elements) - card.topLeft());
}

// Redraws an open card from the current table values. A moon's card has BodyCardBody at -1 and is
// left alone.
void TForm1::RefreshBodyCard()
{
    if (BodyCard && BodyCard->isVisible() && BodyCardBody >= 0 && BodyCardBody < BodyCount)
        ShowBodyCardPicture(CardPicture(Ephemeris.OrbitalTable[size_t(BodyCardBody)], BodyCardBody,
                                        GlobeView->devicePixelRatioF()));
}

void TForm1::HideBodyCard()
{
    if (BodyCard)
        BodyCard->hide();
}

// Returns true when the node belongs to a body or a moon and the click has been dealt with; the
// caller then starts no drag.
bool TForm1::SceneNodeMouseDown(int node)
{
    const TGlobeNodes &id = Globe.ids;
    // The Sun and the Moon are recognised by their own node, the planets by their entry in `atm`.
    for (int body = 0; body < BodyCount; ++body)
        if (node == (body <= BodyMoon ? id.bodies[size_t(body)] : id.atm[size_t(body)])) {
            BodyMouseDown(body);
            return true;
        }
    const std::pair<int, const char *> moons[] = {{id.callisto, "Callisto"}, {id.ganymede, "Canymede"},
                                                  {id.europa, "Europa"},     {id.io, "Io"},
                                                  {id.titan, "Titan"},       {id.triton, "Triton"}};
    for (const auto &[moon, name] : moons)
        if (node == moon) {
            MoonMouseDown(name);
            return true;
        }
    return false;
}

void TForm1::BodyMouseDown(int body)
{
    if (body < 0 || body >= BodyCount)
        return;
    const TOrbital_Elements &b = Ephemeris.OrbitalTable[size_t(body)];
    HideHint();
    Selection.LaserBody = body;
    StatusLine3D->SetText(BodyTargetCaption(b, body));
    Selection.SelectedBody = Selection.LaserBody;
    // The laser starts from whatever the camera is aimed at, which may itself be another body.
    const QVector3D target = Globe.state.WorldPosition(Camera.Target);
    Camera.LaserOrigin = {target.x(), target.y(), target.z()};
    const QVector3D sphere = Globe.state.WorldPosition(Globe.ids.bodies[size_t(body)]);
    Selection.LIDAR2.X = sphere.x();
    Selection.LIDAR2.Y = sphere.y();
    Selection.LIDAR2.Z = sphere.z();
    LinkButton3D->setOpacity(1);
    PointEncyclopediaAt(b.www);
    Selection.LaserTargetKind = 2;
    RocketButton3D->show();
    RocketButtonSky->show();
    // Remembered so that RefreshBodyCard knows which table entry to draw again.
    BodyCardBody = body;
    ShowBodyCardPicture(CardPicture(b, body, GlobeView->devicePixelRatioF()));
    SpeakMessage(body == BodySun ? "The Sun" : body == BodyMoon ? "The Moon" : b.Name);
    Repaint3D();
}

// Shows and says a name without touching Selection, so the laser and rocket target chosen earlier
// stays in force.
void TForm1::MoonMouseDown(const QString &name)
{
    HideHint();
    StatusLine3D->SetText(name);
    TBodyCardInput card;
    card.title = name;
    card.pixelRatio = GlobeView->devicePixelRatioF();
    // No table entry stands behind this card; a leftover index would let RefreshBodyCard replace
    // it with a planet's card.
    BodyCardBody = -1;
    ShowBodyCardPicture(card);
    SpeakMessage(StatusLine3D->Text());
}
