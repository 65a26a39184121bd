// The SKY tab's window side: the sky view and its layers, picking, turning, zooming, the reset
// and the constellation-line switch.
#include "shell/TForm1.h"

#include "shell/Layout.h"

#include "astro/EphemerisSeen.h"
#include "astro/TimeAngle.h"
#include "catalog/StarNames.h"
#include "core/ProgramFormat.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "sky/SkyColor.h"
#include "sky/SkyView.h"
#include "sky/SkyViewMotion.h"

#include <QApplication>
#include <QGraphicsView>
#include <QTabWidget>
#include <cmath>

namespace {

constexpr qreal SkyViewZ = 0;      // the daylight disc lies below, the oval layer above
constexpr qreal BackdropZ = -3;
constexpr qreal InstrumentZ = 5;
constexpr qreal MinimumSkySize = 100; // zooming out stops here
constexpr double VisibleShift = 0.5;  // screen pixels the sky view's objects move before it is drawn again

// Clockwise angle of a point around the centre of an item, from straight up, 0 … 360.
double AngleAroundCentre(const TViewItem *item, QPointF at)
{
    // Works in the item's own coordinates, so for a turned item the angle is relative to the item
    // and not to the screen. y grows downward, hence −dy: a point right of the centre gives 90.
    const double dx = at.x() - item->Width() / 2;
    const double dy = at.y() - item->Height() / 2;
    return Rev(std::atan2(dx, -dy) * RadToDeg, 360);
}

QString SignedMagnitude(double m)
{
    return (m > 0 ? "+" : "") + FormatFixed(m, 3, 1);
}

QString Degrees(double value)
{
    return FormatFixed(value, 15, 1) + QChar(0xB0);
}

// The elevation shown is the one seen through the air, lifted near the horizon.
QString DirectionText(const SkyProjection::TSkyDirection &d)
{
    // TSkyFrame may give a negative azimuth; Rev turns −90 into 270 for display.
    return "AZ " + Degrees(Rev(d.Azimuth, 360)) + " EL " + Degrees(ApparentElevation(d.Elevation));
}

// Screen pixels of one sky-view picture pixel: the view's share of the picture, its scale and the stage's.
double ScreenPixelsPerPicturePixel(const TViewItem *sky)
{
    // Falls back to a stage scale of 1 while the item has no scene or view. An item 320 wide at
    // scale 1 on a stage scaled by 2 gives 320 × 2 / 640 = 1.
    const QList<QGraphicsView *> views = sky->scene() ? sky->scene()->views() : QList<QGraphicsView *>();
    const double stageScale = views.isEmpty() ? 1 : views.front()->transform().m11();
    return sky->Width() * sky->scale() * stageScale / SkyProjection::Size;
}

void SetCentredSize(TViewItem *item, QSizeF size, QPointF centre)
{
    // The transform origin has to move with the size. If it stayed behind, a turned item would
    // swing about a point beside its middle.
    item->SetSize(size);
    item->setTransformOriginPoint(size.width() / 2, size.height() / 2);
    item->setPos(centre - QPointF(size.width() / 2, size.height() / 2));
}

// The site button keeps off the disc as it grows or shrinks.
void FollowSkyDisc(TForm1 &form)
{
    // Called after a change of size. TurnSkyView does not need it, since a turn about the centre
    // leaves the disc in place.
    PlaceSkySiteButton(form.SiteButtonSky, form.SkyBackground->Size(), form.ButtonColumnSky->AbsoluteWidth(),
                       QRectF(form.SkyViewImage->pos(), form.SkyViewImage->Size()));
}

} // namespace

void TForm1::CreateSkyElements()
{
    TStage *sky = Stage(TTab::Sky);
    // Has the same place and size as SkyViewImage; ZoomSkyView and SkyResetButtonClick change the
    // two together.
    SkyBackdrop = sky->Add(new TImageItem("Image13", {320, 320})); // its picture: SkyBackdropLayer
    SkyBackdrop->setPos(0, 56);
    SkyBackdrop->setOpacity(0.4);
    SkyBackdrop->setZValue(BackdropZ);
    SkyBackdrop->setVisible(false);

    SkyViewImage = sky->Add(new TImageItem("Image6", {320, 320}));
    SkyViewImage->setPos(0, 56);
    // The middle of the 320 square, where the picture has the zenith, so that turning the item
    // turns the sky about the zenith.
    SkyViewImage->setTransformOriginPoint(160, 160);
    SkyViewImage->setZValue(SkyViewZ);
    SkyViewImage->SetInteractive(true);
    SkyViewImage->setCursor(Qt::CrossCursor);

    // The label box stays upright above the sky and its layers.
    SkyLabelBox = sky->Add(new TRectItem("Rectangle1", {10, 10}, QColor(0xB0202830)));
    SkyLabelBox->SetCornerRadius(4);
    SkyLabelBox->setZValue(InstrumentZ);
    SkyLabelBox->setVisible(false);
    // A child of the box, so it moves and hides with it. Its offset of 4, 2 is the margin that
    // ShowInfo adds twice to the box size.
    SkyLabel = new TTextItem("Text6", {}, 12, SkyLabelBox);
    SkyLabel->SetAutoSize(true);
    SkyLabel->SetBold(true);
    SkyLabel->setPos(4, 2);

    // The compass rose with its dial on top, the view's angle beside it, the artificial horizon below.
    constexpr qreal rose = 72;
    CompassRose = sky->Add(new TImageItem("Image13a", {rose, rose}));
    CompassRose->SetDesignPlace({16, 46});
    CompassRose->setTransformOriginPoint(rose / 2, rose / 2);
    CompassRose->setOpacity(0.7);
    CompassRose->setZValue(InstrumentZ);
    // A separate item over the rose because the rose turns and the dial does not: pointer angles
    // on the dial stay in a fixed frame while the rose follows the drag.
    ArcDial1 = sky->Add(new TViewItem("ArcDial1", {rose, rose}));
    ArcDial1->SetDesignPlace({16, 46});
    ArcDial1->SetInteractive(true);
    ArcDial1->setZValue(InstrumentZ + 1);
    SkyAngleText = sky->Add(new TTextItem("Text13", {28, 12}, 10));
    SkyAngleText->SetDesignPlace({76, 86}); // beside the rose, clear of the sky's "30°" label
    SkyAngleText->SetAlignment(Qt::AlignCenter);
    SkyAngleText->SetText(QString(" 0") + QChar(0xB0));
    SkyAngleText->setZValue(InstrumentZ);
    ArtificialHorizon = sky->Add(new TImageItem("Image62", {40, 40}));
    ArtificialHorizon->SetDesignPlace({32, 116});
    ArtificialHorizon->setZValue(InstrumentZ);

    SkyPlaceLine = sky->Add(new TTextItem("RecText1", {230, 16}, 11));
    SkyPlaceLine->SetDesignPlace({36, 34});
    SkyPlaceLine->setZValue(10);

    MoonPhaseSymbol = sky->Add(new TImageItem("Image5", {49, 49}));
    MoonPhaseSymbol->setVisible(false);

    AuroraCompass = GlobeView->Add(new TImageItem("Image10", {125, 125}));
    AuroraCompass->SetDesignPlace({30, 54});
    AuroraCompass->setOpacity(0.7);
    AuroraCompass->setZValue(15);
    AuroraCompass->SetInteractive(true);
    AuroraCompass->setVisible(false);
    // In the middle, on two lines inside the ring.
    SkyCoverText = new TTextItem("Text9", {54, 26}, 9, AuroraCompass);
    // Centres the 54 × 26 text in the 125 square: (125 − 54) / 2 = 35.5 and (125 − 26) / 2 = 49.5.
    SkyCoverText->setPos(35.5, 49.5);
    SkyCoverText->SetBold(true);
    SkyCoverText->SetAlignment(Qt::AlignCenter);

    // A SKY stage that gets its size only when it shows starts from the home layout too.
    connect(sky, &TStage::resized, this, [this] {
        // A later resize passes here as well and gives up the current turn and zoom.
        if (Cycle.StartPhase >= 0)
            SkyResetButtonClick(nullptr);
    });
    connect(SkyViewImage, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton) { SkyViewMouseDown(at); });
    connect(SkyViewImage, &TViewItem::moved, this, [this](QPointF at) { SkyViewMouseMove(at); });
    connect(SkyViewImage, &TViewItem::released, this, [this] { SkyViewMouseUp(); });
    connect(SkyViewImage, &TViewItem::wheelTurned, this, [this](QPointF, int delta) { SkyViewMouseWheel(delta); });
    connect(ArcDial1, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton) { ArcDial1MouseDown(at); });
    // The dial keeps no pressed flag as the sky view does, so moves without the left button are
    // filtered out here.
    connect(ArcDial1, &TViewItem::moved, this, [this](QPointF at, Qt::MouseButtons b) {
        if (b & Qt::LeftButton)
            ArcDial1Change(at);
    });
    connect(ArcDial1, &TViewItem::clicked, this, [this] { ArcDial1Click(ArcDial1); });
    connect(AuroraCompass, &TViewItem::clicked, this, [this] { AuroraCompassClick(AuroraCompass); });
    // Connects a button found by name and hands the item itself to the handler as sender. A name
    // that is not found is passed over.
    const auto onClick = [this](const char *name, void (TForm1::*handler)(QObject *)) {
        if (TViewItem *item = Element(name))
            connect(item, &TViewItem::clicked, this, [this, item, handler] { (this->*handler)(item); });
    };
    onClick("Image20", &TForm1::ZoomOutButtonSkyClick);
    onClick("Image21", &TForm1::ZoomInButtonSkyClick);
    onClick("Image52", &TForm1::ConstellationLinesButtonClick);

    // Over the reset button and the dial the oval layer steps back.
    const auto dimOval = [this](TViewItem *item) {
        // The layer pointer is tested when the pointer enters or leaves, not when the signal is
        // connected, so the layer may be created later.
        connect(item, &TViewItem::entered, this, [this] {
            if (OvalSkyLayer)
                OvalSkyLayer->setOpacity(0.5);
        });
        connect(item, &TViewItem::left, this, [this] {
            if (OvalSkyLayer)
                OvalSkyLayer->setOpacity(Sky.OvalSkyOpacity);
        });
    };
    dimOval(ArcDial1);
    if (TViewItem *reset = Element("Image12"))
        dimOval(reset);
}

// Takes a point in the sky view's own coordinates. mapToScene applies the view's turn and size, so
// the box lands beside the object while staying upright. Carriage returns in the text become line
// breaks. The box is not made visible here; PickSkyViewObject does that.
void TForm1::ShowInfo(float X, float Y, const QString &Txt)
{
    SkyLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SkyLabel->SetText(QString(Txt).replace('\r', '\n'));
    SkyLabelBox->SetSize(SkyLabel->Size() + QSizeF(8, 4));
    SkyLabelBox->setPos(SkyViewImage->mapToScene(X, Y + 8));
}

// The backdrop's picture is made when the SKY tab first shows.
TRefreshLayer SkyBackdropLayer(TForm1 &form)
{
    return {"SkyBackdrop", {}, {TTab::Sky}, {}, [&form](const TViewContext &) {
                if (form.SkyBackdrop->Image().isNull())
                    form.SkyBackdrop->SetImage(MakeSkyBackdropImage());
            }};
}

// Looked at on every tick while the SKY tab shows, the catalog is in memory and no gesture runs.
TRefreshLayer SkyViewLayer(TForm1 &form)
{
    // Running this often costs little, because MakeSkyView decides for itself whether the picture
    // has to be painted again.
    return {"SkyView", TChange::Time | TChange::Site | TChange::Kp | TChange::Catalog | TChange::Selection,
            {TTab::Sky}, [&form] { return form.Catalog.Loaded && !form.Camera.GestureActive; },
            [&form](const TViewContext &view) { form.MakeSkyView(view); }};
}

// Gathers the input, repaints the picture when it is stale, and then brings the selection's status
// text, the laser and the conditions line up to date, even when the old picture stays.
void TForm1::MakeSkyView(const TViewContext &view)
{
    MakeCompassHorizon(view);

    try {
        TSkyViewInput input;
        input.Latitude = view.TrackPoint.Latitude;
        input.Longitude = view.TrackPoint.Longitude;
        input.GmstDeg = view.GmstDeg;
        input.CurrentKp = Forecast.Selection.CurrentKp;
        input.SunAzimuth = view.Sun.Azimuth;
        input.SunElevation = view.Sun.Elevation;
        input.MoonAzimuth = view.Moon.Azimuth;
        input.MoonElevation = view.Moon.Elevation;
        input.MoonSymbol = view.MoonSymbol;
        input.MoonLitOnTheRight = view.MoonWaxing == 1;
        input.Stars = Catalog.Stars;
        input.Asterisms = Catalog.Asterisms;
        // A pointer to the live table, just as the star and figure lists are views and not copies,
        // so the input kept in Sky.ViewDrawn holds no snapshot of them.
        input.Bodies = &Ephemeris.OrbitalTable;
        input.TargetKind = TSkyTarget(Selection.LaserTargetKind);
        input.TargetStarHd = Selection.LaserStarHd;
        input.TargetBody = Selection.SelectedBody;
        const TViewItem *lines = Element("Image52");
        // Tag 0 on the button means that the lines are shown; ConstellationLinesButtonClick flips
        // it. Without the button no lines are drawn.
        input.LinesShown = lines && lines->Tag() == 0;
        input.AssumedKp = AssumedKp;

        const TSkyViewMotion motion = SkyViewMotionOf(input);
        // Repaints when nothing has been drawn yet, when the inputs differ, or when the objects
        // moved visibly. In a view 320 wide on an unscaled stage a shift of 1 picture pixel is 0.5
        // screen pixels and just enough. The first test must stay first, as the others read the
        // kept drawing.
        const bool stale = !Sky.ViewDrawn || SkyViewInputsDiffer(Sky.ViewDrawn->Input, input) ||
                           SkyViewShift(Sky.ViewDrawn->Motion, motion) * ScreenPixelsPerPicturePixel(SkyViewImage) >=
                               VisibleShift;
        // A failed drawing returns before Sky.ViewDrawn is replaced, so the new state is not
        // recorded as drawn.
        if (stale && !DrawSkyViewPicture(input))
            return;
        if (stale)
            Sky.ViewDrawn = TSkyViewDrawn{input, motion};

        // The selection's direction follows the moment between pictures too.
        const TSkyTargetSeen target = SkyTargetOf(input);
        if (Selection.LaserTargetKind == 1 && target.Star >= 0) {
            const BSCrec &star = Catalog.Stars[target.Star].Info;
            // The status follows the selection, also below the horizon.
            StatusLineSky->SetText(StarLabel(star) + "  " + ("m" + SignedMagnitude(star.mv / 100.0)).trimmed() + " " +
                              DirectionText(*target.Direction));
            AimLaserAtStar(star.hd);
        }
        // The index is checked before it is used on the orbital table, since the selection may
        // hold no body.
        if (Selection.LaserTargetKind == 2 && Selection.SelectedBody >= 0 && Selection.SelectedBody < BodyCount &&
            target.Direction) {
            const TOrbital_Elements &body = Ephemeris.OrbitalTable[Selection.SelectedBody];
            QString text = body.Name + " m" + SignedMagnitude(body.Mv) + " " + DirectionText(*target.Direction);
            if (Selection.SelectedBody == BodyMoon)
                text += " " + FormatFixed(body.Phase, 15, 1) + "%";
            StatusLineSky->SetText(text);
            AimLaserAtBody(Selection.SelectedBody, float(body.X1), float(body.Y1), float(body.Z1));
        }

        // Up and down follow the elevation lifted by the air, so the Sun can count as up while its
        // geometric elevation is slightly negative. The twilight name takes the geometric
        // elevation.
        const QString conditions = QString(ApparentElevation(view.Sun.Elevation) >= 0 ? "Sun up" : "Sun down") +
                                   " - " + TwilightName(view.Sun.Elevation) + " - " +
                                   (ApparentElevation(view.Moon.Elevation) >= 0 ? "Moon up" : "Moon down") +
                                   " - " + view.MoonPhaseText;
        // Compared first, so the text and the tab's layout are touched only when the wording
        // changes and not on each run.
        if (conditions != SkyConditionsText->Text()) {
            SkyConditionsText->SetText(conditions);
            if (Stage(TTab::Sky)->isVisible())
                LayoutTab(TTab::Sky); // centres the longer or shorter edge text again
        }
    } catch (const std::exception &) {
        StatusLine3D->SetText("Failed to update Skyview");
    }
}

// Paints the picture and takes over what belongs to it: the pixels for picking, the label and the
// image. Returns false, with the previous state untouched, when there is no picture.
bool TForm1::DrawSkyViewPicture(const TSkyViewInput &input)
{
    const TSkyViewPicture picture = MakeSkyViewPicture(input);
    if (picture.Image.isNull())
        return false;

    // Stored together with the image, so a pick is measured against what is on the screen and not
    // against newer positions.
    Sky.StarPixels = picture.StarPixels;
    Sky.BodyPixels = picture.BodyPixels;
    QString figureText;
    if (picture.SelectedFigure >= 0) {
        const AST_REC &figure = Catalog.Asterisms[picture.SelectedFigure];
        figureText = figure.Name + "\r" + figure.Name_EN;
        NoteSelectedFigure(figure.Data);
    }

    // The reverse of SkyPixelFromView, without rounding: picture pixel 320 in a view 320 wide
    // becomes 320 / 639 × 319 ≈ 159.7.
    const QPointF label(picture.TargetPixel.x() / (SkyProjection::Size - 1) * (SkyViewImage->Width() - 1),
                        picture.TargetPixel.y() / (SkyProjection::Size - 1) * (SkyViewImage->Height() - 1));
    if (picture.TargetDrawn && Selection.LaserTargetKind == 1 && picture.SelectedStar >= 0) {
        const BSCrec &star = Catalog.Stars[picture.SelectedStar].Info;
        ShowInfo(float(label.x()), float(label.y()),
                 StarLabel(star) + (figureText.isEmpty() ? QString() : "\r" + figureText));
    }
    if (picture.TargetDrawn && Selection.LaserTargetKind == 2 && Selection.SelectedBody >= 0 &&
        Selection.SelectedBody < BodyCount)
        ShowInfo(float(label.x()), float(label.y()), Ephemeris.OrbitalTable[Selection.SelectedBody].Name);
    // A target that has set, or no target, leaves nothing for the label to point at.
    if (!picture.TargetDrawn)
        SkyLabelBox->setVisible(false);
    SkyViewImage->SetImage(picture.Image);
    DescribeSkyView();
    return true;
}

// A press starts turning; only a press released without a drag picks.
void TForm1::SkyViewMouseDown(QPointF at)
{
    Sky.MouseDown = true;
    Sky.Dragged = false;
    Sky.PressPoint = at;
    // Measured in the item's own frame, which turns with the sky: this is the part of the picture
    // that was grabbed, and it stays the same for the whole drag.
    Sky.GrabAngle = float(AngleAroundCentre(SkyViewImage, at));
}

// Returns a copy of the catalogue stars with the pixels of the last picture in X and Y. The order
// is kept, so a picked index also fits Catalog.Stars.
TStars TForm1::StarsAsDrawn() const
{
    TStars stars = Catalog.Stars;
    // Bounded by both lists, as the catalogue and the last picture may differ in length.
    for (std::size_t i = 0; i < stars.size() && i < Sky.StarPixels.size(); ++i) {
        stars[i].X = Sky.StarPixels[i].x();
        stars[i].Y = Sky.StarPixels[i].y();
    }
    return stars;
}

TOrbitalTable TForm1::BodiesAsDrawn() const
{
    TOrbitalTable bodies = Ephemeris.OrbitalTable;
    for (int i = 0; i < BodyCount; ++i) {
        bodies[i].X = Sky.BodyPixels[i].x();
        bodies[i].Y = Sky.BodyPixels[i].y();
    }
    return bodies;
}

// Selects the object under a click. The label goes in any case, but a click outside the disc
// leaves the selection alone. Inside it, the old selection is dropped first, so a click on empty
// sky deselects.
void TForm1::PickSkyViewObject(QPointF at)
{
    SkyLabelBox->setVisible(false);
    const TSkyPick pick = PickSkyObject(StarsAsDrawn(), BodiesAsDrawn(), SkyPixelFromView(at, SkyViewImage->Size()),
                                        SkyPickReach(ScreenPixelsPerPicturePixel(SkyViewImage)));
    if (pick.Inside) {
        SelectNothing();
        RocketButton3D->setVisible(false);
        RocketButtonSky->setVisible(false);
        if (pick.Star < 0 && pick.Body < 0)
            StatusLineSky->SetText(QString());
        if (pick.Star >= 0) {
            // Shown before its text is set; the redraw at the end fills and places it through
            // ShowInfo, or hides it if the target is not drawn.
            SkyLabelBox->setVisible(true);
            const BSCrec &star = Catalog.Stars[pick.Star].Info;
            SelectStar(star.hd);
            QString page;
            // When several figures hold the star, the last one gives the page; when none does, the
            // page stays empty.
            for (const AST_REC &figure : Catalog.Asterisms)
                if (AsterismHasStar(star.hd, figure.Data))
                    page = EncyclopediaBase() + figure.www;
            SpeakMessage(StarAnnouncement(star, Catalog.Asterisms));
            LinkButtonSky->setOpacity(1);
            PointEncyclopediaAt(page);
        }
        if (pick.Body >= 0) {
            SkyLabelBox->setVisible(true);
            SelectBody(pick.Body);
            LinkButtonSky->setOpacity(1);
            PointEncyclopediaAt(Ephemeris.OrbitalTable[pick.Body].www);
            SpeakMessage(Ephemeris.OrbitalTable[pick.Body].Name);
            // Both rocket buttons were hidden above and return for a body, but not for a star.
            RocketButton3D->setVisible(true);
            RocketButtonSky->setVisible(true);
        }
    }
    // The mark has to precede the redraw, which then brings the ring, the marker and the label for
    // the new selection.
    Refresh.Mark(TChange::Selection);
    RedrawStale();
}

void TForm1::SkyViewMouseMove(QPointF at)
{
    // Moves also arrive without a press, and those must not turn the sky.
    if (!Sky.MouseDown)
        return;
    // Until the pointer has gone the platform's drag distance, a slightly unsteady click still
    // counts as a pick. Once a drag has begun the test is skipped, so moving back to the start
    // does not end it.
    if (!Sky.Dragged && (at - Sky.PressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!Sky.Dragged)
        SkyLabelBox->setVisible(false);
    Sky.Dragged = true;
    const double c = AngleAroundCentre(SkyViewImage, at);
    // The pointer angle is read in the turned frame, so its difference from GrabAngle is just what
    // is still to be turned. At rotation 10 with a grab angle of 40, a reading of 45 gives
    // rotation 15, after which the pointer reads 40 again.
    TurnSkyView(Rev(SkyViewImage->rotation() + (c - Sky.GrabAngle), 360));
}

void TForm1::SkyViewMouseUp()
{
    // Worked out before the flag is cleared. The pick uses the point of the press, not that of the
    // release.
    const bool pick = Sky.MouseDown && !Sky.Dragged;
    Sky.MouseDown = false;
    if (pick)
        PickSkyViewObject(Sky.PressPoint);
}

void TForm1::SkyViewMouseWheel(int WheelDelta)
{
    SkyLabelBox->setVisible(false);
    // One step of 25 for a wheel event, whatever the size of its delta.
    ZoomSkyView(WheelDelta > 0 ? 25 : -25);
}

void TForm1::ZoomOutButtonSkyClick(QObject *)
{
    EndGesture();
    SkyLabelBox->setVisible(false);
    ZoomSkyView(-25);
}

void TForm1::ZoomInButtonSkyClick(QObject *)
{
    EndGesture();
    SkyLabelBox->setVisible(false);
    ZoomSkyView(25);
}

void TForm1::ZoomSkyView(double d)
{
    // Refuses the step instead of clamping the size: from 320, steps of 25 lead down to 120, and
    // the next, to 95, is not taken.
    if (SkyViewImage->Width() + d < MinimumSkySize)
        return;
    // pos is the corner of the unturned square, as the transform origin is its middle, so this
    // gives the true centre at any rotation. Keeping it fixed lets the sky grow and shrink about
    // the zenith.
    const QPointF centre = SkyViewImage->pos() + QPointF(SkyViewImage->Width() / 2, SkyViewImage->Height() / 2);
    const QSizeF size = SkyViewImage->Size() + QSizeF(d, d);
    SetCentredSize(SkyViewImage, size, centre);
    SetCentredSize(SkyBackdrop, size, centre);
    if (DaylightDisc)
        FollowSkyView(DaylightDisc);
    if (OvalSkyLayer)
        FollowSkyView(OvalSkyLayer);
    FollowSkyDisc(*this);
}

// Sets the view's angle for the drag, the dial and the reset alike, so that picture, rose, layers
// and angle text agree. The backdrop is left out: its gradient depends only on the distance from
// the centre and looks the same at any angle.
void TForm1::TurnSkyView(double angle)
{
    SkyViewImage->setRotation(angle);
    CompassRose->setRotation(angle);
    if (DaylightDisc)
        FollowSkyView(DaylightDisc);
    if (OvalSkyLayer)
        FollowSkyView(OvalSkyLayer);
    SkyAngleText->SetText(" " + FormatInteger(std::lround(angle)) + QChar(0xB0));
    DescribeSkyView();
}

void TForm1::ArcDial1MouseDown(QPointF at)
{
    // The distance between the pointer and the rose's angle, kept so that the rose does not jump
    // to the pointer. Grabbed at 100 with the rose at 30, the offset is 70, and a move to 120
    // turns the sky to 50.
    Sky.DialGrabOffset = float(Rev(AngleAroundCentre(ArcDial1, at) - CompassRose->rotation(), 360));
}

void TForm1::ArcDial1Change(QPointF at)
{
    TurnSkyView(Rev(AngleAroundCentre(ArcDial1, at) - Sky.DialGrabOffset, 360));
}

void TForm1::ArcDial1Click(QObject *)
{
    // Takes the current roll and pitch as the new reference and sets the heading back to 0.
    Sky.ReferenceRoll = Sky.SensorRoll;
    Sky.ReferencePitch = Sky.SensorPitch;
    Sky.SensorHeading = 0;
}

// Brings the sky view and its backdrop back to the home square for the stage's present size,
// unturned and at scale 1.
void TForm1::SkyResetButtonClick(QObject *)
{
    EndGesture();
    const QRectF home = SkyDiscHome(SkyBackground->Width(), SkyBackground->Height());
    const double side = home.width();
    SkyViewImage->setScale(1);
    SkyViewImage->SetSize({side, side});
    SkyViewImage->setTransformOriginPoint(side / 2, side / 2);
    SkyViewImage->setPos(home.topLeft());
    SkyBackdrop->setScale(1);
    SkyBackdrop->SetSize(SkyViewImage->Size());
    SkyBackdrop->setTransformOriginPoint(SkyViewImage->transformOriginPoint());
    SkyBackdrop->setPos(SkyViewImage->pos());
    FollowSkyDisc(*this);
    Sky.DialGrabOffset = 0;
    // Comes after the size and position are set, because it makes the daylight disc and the oval
    // layer follow the view, and they have to find its final place.
    TurnSkyView(0);
    for (TViewItem *layer : {static_cast<TViewItem *>(DaylightDisc), static_cast<TViewItem *>(OvalSkyLayer)})
        if (layer)
            layer->update();
    SkyViewImage->update();
}

void TForm1::ConstellationLinesButtonClick(QObject *Sender)
{
    auto *lines = qobject_cast<TViewItem *>(Sender);
    if (!lines)
        lines = Element("Image52");
    // MakeSkyView reads this tag into LinesShown, so it has to change before the redraw below.
    lines->SetTag(lines->Tag() == 0 ? 1 : 0);
    const bool laserOn = LaserOn();
    ShowStarSpheres(laserOn);
    if (laserOn) {
        if (!Catalog.Loaded)
            LoadStarCatalog();
        RequestRefreshStep();
    }
    Refresh.Mark(TChange::Selection);
    RedrawStale();
}
