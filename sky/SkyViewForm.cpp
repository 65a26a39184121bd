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

#include <QApplication>
#include <QGraphicsView>
#include <QTabWidget>
#include <cmath>

namespace {

constexpr qreal SkyViewZ = 0;      // the daylight disc lies below, the oval layer above
constexpr qreal BackdropZ = -3;
constexpr qreal InstrumentZ = 5;
constexpr qreal MinimumSkySize = 100; // zooming out stops here

// Clockwise angle of a point around the centre of an item, from straight up, 0 … 360.
double AngleAroundCentre(const TViewItem *item, QPointF at)
{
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
    return "AZ " + Degrees(Rev(d.Azimuth, 360)) + " EL " + Degrees(ApparentElevation(d.Elevation));
}

void SetCentredSize(TViewItem *item, QSizeF size, QPointF centre)
{
    item->SetSize(size);
    item->setTransformOriginPoint(size.width() / 2, size.height() / 2);
    item->setPos(centre - QPointF(size.width() / 2, size.height() / 2));
}

} // namespace

void TForm1::CreateSkyElements()
{
    TStage *sky = Stage(2);
    Image13 = sky->Add(new TImageItem("Image13", {320, 320}));
    Image13->SetImage(MakeSkyBackdropImage());
    Image13->setPos(0, 56);
    Image13->setOpacity(0.4);
    Image13->setZValue(BackdropZ);
    Image13->setVisible(false);

    Image6 = sky->Add(new TImageItem("Image6", {320, 320}));
    Image6->setPos(0, 56);
    Image6->setTransformOriginPoint(160, 160);
    Image6->setZValue(SkyViewZ);
    Image6->SetInteractive(true);
    Image6->setCursor(Qt::CrossCursor);

    // The label box stays upright above the sky and its layers.
    Rectangle1 = sky->Add(new TRectItem("Rectangle1", {10, 10}, QColor(0xB0202830)));
    Rectangle1->SetCornerRadius(4);
    Rectangle1->setZValue(InstrumentZ);
    Rectangle1->setVisible(false);
    Text6 = new TTextItem("Text6", {}, 12, Rectangle1);
    Text6->SetAutoSize(true);
    Text6->SetBold(true);
    Text6->setPos(4, 2);

    // The compass rose with its dial on top, the view's angle beside it, the artificial horizon below.
    constexpr qreal rose = 72;
    Image13a = sky->Add(new TImageItem("Image13a", {rose, rose}));
    Image13a->SetDesignPlace({16, 46});
    Image13a->setTransformOriginPoint(rose / 2, rose / 2);
    Image13a->setOpacity(0.7);
    Image13a->setZValue(InstrumentZ);
    ArcDial1 = sky->Add(new TViewItem("ArcDial1", {rose, rose}));
    ArcDial1->SetDesignPlace({16, 46});
    ArcDial1->SetInteractive(true);
    ArcDial1->setZValue(InstrumentZ + 1);
    Text13 = sky->Add(new TTextItem("Text13", {28, 12}, 10));
    Text13->SetDesignPlace({76, 86}); // beside the rose, clear of the sky's "30°" label
    Text13->SetAlignment(Qt::AlignCenter);
    Text13->SetText(QString(" 0") + QChar(0xB0));
    Text13->setZValue(InstrumentZ);
    Image62 = sky->Add(new TImageItem("Image62", {40, 40}));
    Image62->SetDesignPlace({32, 116});
    Image62->setZValue(InstrumentZ);

    RecText1 = sky->Add(new TTextItem("RecText1", {230, 16}, 11));
    RecText1->SetDesignPlace({36, 34});
    RecText1->setZValue(10);

    Image5 = sky->Add(new TImageItem("Image5", {49, 49}));
    Image5->setVisible(false);

    Image10 = Viewport3D1->Add(new TImageItem("Image10", {125, 125}));
    Image10->SetDesignPlace({30, 54});
    Image10->setOpacity(0.7);
    Image10->setZValue(15);
    Image10->SetInteractive(true);
    Image10->setVisible(false);
    Text9 = new TTextItem("Text9", {125, 20}, 9, Image10);
    Text9->setPos(0, 52.5);
    Text9->SetBold(true);
    Text9->SetAlignment(Qt::AlignCenter);

    // A SKY stage that gets its size only when it shows starts from the home layout too.
    connect(sky, &TStage::resized, this, [this] {
        if (StartPhase >= 0)
            Image12Click(nullptr);
    });
    connect(Image6, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton) { Image6MouseDown(at); });
    connect(Image6, &TViewItem::moved, this, [this](QPointF at) { Image6MouseMove(at); });
    connect(Image6, &TViewItem::released, this, [this] { Image6MouseUp(); });
    connect(Image6, &TViewItem::wheelTurned, this, [this](QPointF, int delta) { Image6MouseWheel(delta); });
    connect(ArcDial1, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton) { ArcDial1MouseDown(at); });
    connect(ArcDial1, &TViewItem::moved, this, [this](QPointF at, Qt::MouseButtons b) {
        if (b & Qt::LeftButton)
            ArcDial1Change(at);
    });
    connect(ArcDial1, &TViewItem::clicked, this, [this] { ArcDial1Click(ArcDial1); });
    connect(Image10, &TViewItem::clicked, this, [this] { Image10Click(Image10); });
    const auto onClick = [this](const char *name, void (TForm1::*handler)(QObject *)) {
        if (TViewItem *item = Element(name))
            connect(item, &TViewItem::clicked, this, [this, item, handler] { (this->*handler)(item); });
    };
    onClick("Image20", &TForm1::Image20Click);
    onClick("Image21", &TForm1::Image21Click);
    onClick("Image52", &TForm1::Image52Click);

    // Over the reset button and the dial the oval layer steps back.
    const auto dimOval = [this](TViewItem *item) {
        connect(item, &TViewItem::entered, this, [this] {
            if (Image65)
                Image65->setOpacity(0.5);
        });
        connect(item, &TViewItem::left, this, [this] {
            if (Image65)
                Image65->setOpacity(OvalSkyOpacity);
        });
    };
    dimOval(ArcDial1);
    if (TViewItem *reset = Element("Image12"))
        dimOval(reset);
}

void TForm1::ShowInfo(float X, float Y, const QString &Txt)
{
    Text6->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text6->SetText(QString(Txt).replace('\r', '\n'));
    Rectangle1->SetSize(Text6->Size() + QSizeF(8, 4));
    Rectangle1->setPos(Image6->mapToScene(X, Y + 8));
}

void TForm1::MakeSkyView()
{
    ComputeSunPosition();
    ZenithSkyColor = SkyColor({SunElevation, SunAzimuth, 90, 0});
    MakeCompassHorizon();

    try {
        const THorizontal moon = SeenFromTrackPoint(BodyMoon);
        MoonPhaseNameStep();
        MakeMoonSymbol();

        TSkyViewInput input;
        input.Latitude = TrackPoint.Latitude;
        input.Longitude = TrackPoint.Longitude;
        input.GmstDeg = GmstDeg;
        input.CurrentKp = CurrentKp;
        input.SunAzimuth = SunAzimuth;
        input.SunElevation = SunElevation;
        input.MoonAzimuth = moon.Azimuth;
        input.MoonElevation = moon.Elevation;
        input.MoonSymbol = Image5->Image();
        input.MoonLitOnTheRight = MoonWaxing == 1;
        input.Stars = StarList;
        input.Asterisms = AsterismList;
        input.Bodies = &OrbitalTable;
        input.TargetKind = TSkyTarget(LaserTargetKind);
        input.TargetStarHd = LaserStarHd;
        input.TargetBody = SelectedBody;
        const TViewItem *lines = Element("Image52");
        input.LinesShown = lines && lines->Tag() == 0;

        const TSkyViewPicture picture = MakeSkyViewPicture(input);
        if (picture.Image.isNull())
            return;

        for (std::size_t i = 0; i < StarList.size(); ++i) {
            StarList[i].X = picture.StarPixels[i].x();
            StarList[i].Y = picture.StarPixels[i].y();
        }
        for (int i = 0; i < BodyCount; ++i) {
            OrbitalTable[i].X = picture.BodyPixels[i].x();
            OrbitalTable[i].Y = picture.BodyPixels[i].y();
        }
        QString figureText;
        if (picture.SelectedFigure >= 0) {
            const AST_REC &figure = AsterismList[picture.SelectedFigure];
            figureText = figure.Name + "\r" + figure.Name_EN;
            SelectedAsterismData = figure.Data;
        }

        const QPointF label(picture.TargetPixel.x() / (SkyProjection::Size - 1) * (Image6->Width() - 1),
                            picture.TargetPixel.y() / (SkyProjection::Size - 1) * (Image6->Height() - 1));
        if (LaserTargetKind == 1 && picture.SelectedStar >= 0) {
            const BSCrec &star = StarList[picture.SelectedStar].Info;
            // The status follows the selection, also below the horizon.
            RecText5->SetText(StarLabel(star) + "  " + ("m" + SignedMagnitude(star.mv / 100.0)).trimmed() + " " +
                              DirectionText(picture.TargetDirection));
            if (picture.TargetDrawn)
                ShowInfo(float(label.x()), float(label.y()),
                         StarLabel(star) + (figureText.isEmpty() ? QString() : "\r" + figureText));
            if (const std::optional<TLidar> target = StarTarget(star.hd)) {
                LIDAR = *target;
                Text1->SetText(LIDAR.target);
            }
        }
        if (LaserTargetKind == 2 && SelectedBody >= 0 && SelectedBody < BodyCount) {
            const TOrbital_Elements &body = OrbitalTable[SelectedBody];
            QString text = body.Name + " m" + SignedMagnitude(body.Mv) + " " + DirectionText(picture.TargetDirection);
            if (SelectedBody == BodyMoon)
                text += " " + FormatFixed(body.Phase, 15, 1) + "%";
            RecText5->SetText(text);
            if (picture.TargetDrawn)
                ShowInfo(float(label.x()), float(label.y()), body.Name);
            LaserBody = SelectedBody;
            LIDAR2.X = float(body.X1);
            LIDAR2.Y = float(body.Y1);
            LIDAR2.Z = float(body.Z1);
        }

        const QString conditions = QString(ApparentElevation(SunElevation) >= 0 ? "Sun up" : "Sun down") + " - " +
                                   TwilightName(SunElevation) + " - " +
                                   (ApparentElevation(moon.Elevation) >= 0 ? "Moon up" : "Moon down") +
                                   " - " + MoonPhaseText;
        if (conditions != Rectext6->Text()) {
            Rectext6->SetText(conditions);
            if (Stage(2)->isVisible())
                LayoutTab(2); // centres the longer or shorter edge text again
        }
        if (!picture.TargetDrawn)
            Rectangle1->setVisible(false);
        Image6->SetImage(picture.Image);
        Rectangle2->update();
    } catch (const std::exception &) {
        Text1->SetText("Failed to update Skyview");
    }
}

// A press starts turning; only a press released without a drag picks.
void TForm1::Image6MouseDown(QPointF at)
{
    FMouseDown = true;
    SkyDragged = false;
    SkyPressPoint = at;
    SkyGrabAngle = float(AngleAroundCentre(Image6, at));
}

void TForm1::PickSkyViewObject(QPointF at)
{
    Rectangle1->setVisible(false);
    // One picture pixel on the screen: the view's share of the picture, its scale and the stage's.
    const QList<QGraphicsView *> views = Image6->scene() ? Image6->scene()->views() : QList<QGraphicsView *>();
    const double stageScale = views.isEmpty() ? 1 : views.front()->transform().m11();
    const double screenPerPixel = Image6->Width() * Image6->scale() * stageScale / SkyProjection::Size;
    const TSkyPick pick =
        PickSkyObject(StarList, OrbitalTable, SkyPixelFromView(at, Image6->Size()), SkyPickReach(screenPerPixel));
    if (pick.Inside) {
        LaserTargetKind = -1;
        Image16->setVisible(false);
        Image17->setVisible(false);
        if (pick.Star < 0 && pick.Body < 0)
            RecText5->SetText(QString());
        if (pick.Star >= 0) {
            Rectangle1->setVisible(true);
            const BSCrec &star = StarList[pick.Star].Info;
            LaserStarHd = star.hd;
            LaserTargetKind = 1;
            QString page;
            for (const AST_REC &figure : AsterismList)
                if (AsterismHasStar(LaserStarHd, figure.Data))
                    page = EncyclopediaBase() + figure.www;
            SpeakMessage(StarAnnouncement(star, AsterismList));
            Image22->setOpacity(1);
            EncyclopediaLink = page;
        }
        if (pick.Body >= 0) {
            Rectangle1->setVisible(true);
            SelectedBody = pick.Body;
            LaserTargetKind = 2;
            Image22->setOpacity(1);
            EncyclopediaLink = OrbitalTable[pick.Body].www;
            SpeakMessage(OrbitalTable[pick.Body].Name);
            Image16->setVisible(true);
            Image17->setVisible(true);
        }
    }
    if (StarCatalogLoaded)
        MakeSkyView();
}

void TForm1::Image6MouseMove(QPointF at)
{
    if (!FMouseDown)
        return;
    if (!SkyDragged && (at - SkyPressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!SkyDragged)
        Rectangle1->setVisible(false);
    SkyDragged = true;
    const double c = AngleAroundCentre(Image6, at);
    TurnSkyView(Rev(Image6->rotation() + (c - SkyGrabAngle), 360));
}

void TForm1::Image6MouseUp()
{
    const bool pick = FMouseDown && !SkyDragged;
    FMouseDown = false;
    if (pick)
        PickSkyViewObject(SkyPressPoint);
}

void TForm1::Image6MouseWheel(int WheelDelta)
{
    Rectangle1->setVisible(false);
    ZoomSkyView(WheelDelta > 0 ? 25 : -25);
}

void TForm1::Image20Click(QObject *)
{
    GestureActive = false;
    Rectangle1->setVisible(false);
    ZoomSkyView(-25);
}

void TForm1::Image21Click(QObject *)
{
    GestureActive = false;
    Rectangle1->setVisible(false);
    ZoomSkyView(25);
}

void TForm1::ZoomSkyView(double d)
{
    if (Image6->Width() + d < MinimumSkySize)
        return;
    const QPointF centre = Image6->pos() + QPointF(Image6->Width() / 2, Image6->Height() / 2);
    const QSizeF size = Image6->Size() + QSizeF(d, d);
    SetCentredSize(Image6, size, centre);
    SetCentredSize(Image13, size, centre);
    if (Image14)
        FollowSkyView(Image14);
    if (Image65)
        FollowSkyView(Image65);
}

void TForm1::TurnSkyView(double angle)
{
    Image6->setRotation(angle);
    Image13a->setRotation(angle);
    if (Image14)
        FollowSkyView(Image14);
    if (Image65)
        FollowSkyView(Image65);
    Text13->SetText(" " + FormatInteger(std::lround(angle)) + QChar(0xB0));
}

void TForm1::ArcDial1MouseDown(QPointF at)
{
    DialGrabOffset = float(Rev(AngleAroundCentre(ArcDial1, at) - Image13a->rotation(), 360));
}

void TForm1::ArcDial1Change(QPointF at)
{
    TurnSkyView(Rev(AngleAroundCentre(ArcDial1, at) - DialGrabOffset, 360));
}

void TForm1::ArcDial1Click(QObject *)
{
    ReferenceRoll = SensorRoll;
    ReferencePitch = SensorPitch;
    SensorHeading = 0;
}

void TForm1::Image12Click(QObject *)
{
    GestureActive = false;
    const QRectF home = SkyDiscHome(Rectangle2->Width(), Rectangle2->Height());
    const double side = home.width();
    Image6->setScale(1);
    Image6->SetSize({side, side});
    Image6->setTransformOriginPoint(side / 2, side / 2);
    Image6->setPos(home.topLeft());
    Image13->setScale(1);
    Image13->SetSize(Image6->Size());
    Image13->setTransformOriginPoint(Image6->transformOriginPoint());
    Image13->setPos(Image6->pos());
    DialGrabOffset = 0;
    TurnSkyView(0);
    for (TViewItem *layer : {static_cast<TViewItem *>(Image14), static_cast<TViewItem *>(Image65)})
        if (layer)
            layer->update();
    Image6->update();
}

void TForm1::Image52Click(QObject *Sender)
{
    auto *lines = qobject_cast<TViewItem *>(Sender);
    if (!lines)
        lines = Element("Image52");
    lines->SetTag(lines->Tag() == 0 ? 1 : 0);
    const bool laserOn = Image34->Tag() == 0;
    ShowStarSpheres(laserOn);
    if (laserOn) {
        if (!StarCatalogLoaded)
            LoadStarCatalog();
        if (StarCatalogLoaded)
            MakeSkyView();
        RefreshTickCount = 15;
    }
    if (StarCatalogLoaded)
        MakeSkyView();
}
