// The window side of the 3D tab's camera: turning by mouse and pan, zooming by wheel and pinch,
// the track point under the camera, the flight to a site and the picking of bodies.
#include "shell/TForm1.h"

#include "core/DegMinSec.h"
#include "scene/ViewportInput.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QGestureEvent>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace {

// Milliseconds. The three animations of a flight share this duration, so they arrive together.
constexpr int FlightMs = 1000;

// Whether a view element that takes pointer input lies over the 3D view at p.
bool ElementAt(const TStage *stage, QPointF p)
{
    // Tests items at any depth. One that accepts no mouse button does not count, so a click on it
    // still reaches the globe.
    for (const QGraphicsItem *item : stage->items(p.toPoint()))
        if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton)
            return true;
    return false;
}

TSceneGesture GestureInfo(const QGesture &gesture, QPointF location)
{
    TSceneGesture info;
    info.location = location;
    // A cancelled gesture counts as ended too; otherwise GestureActive would stay set after it.
    info.phase = gesture.state() == Qt::GestureStarted    ? GesturePhase::Begin
                 : gesture.state() == Qt::GestureFinished ||
                           gesture.state() == Qt::GestureCanceled
                     ? GesturePhase::End
                     : GesturePhase::Update;
    return info;
}

bool HandleViewportEvent(TForm1 &form, QEvent *event)
{
    TStage *stage = form.GlobeView;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (ElementAt(stage, e->position()))
            return false;
        // A hit on a body or moon ends the press here. VMouseDown stays false, so the same press
        // neither turns the camera nor fires the laser on release.
        if (e->button() == Qt::LeftButton &&
            form.SceneNodeMouseDown(form.PickSceneNode(e->position().x(), e->position().y())))
            return false;
        form.Viewport3DMouseDown(stage, e->button(), e->position().x(), e->position().y());
        return false;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        form.Viewport3DMouseMove(stage, e->buttons(), e->position().x(), e->position().y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        // Skips releases whose press was not taken as a drag start, or whose drag a gesture has
        // since cancelled.
        if (form.Camera.VMouseDown)
            form.Viewport3DMouseUp(stage, e->button(), e->position().x(), e->position().y());
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(event);
        const int node = form.PickSceneNode(e->position().x(), e->position().y());
        // A negative node is a miss and must not match, whatever value ball2 holds.
        if (node >= 0 && node == form.Globe.ids.ball2)
            form.Ball2DblClick(stage);
        return false;
    }
    case QEvent::Wheel: {
        auto *e = static_cast<QWheelEvent *>(event);
        if (ElementAt(stage, e->position()))
            return false;
        if (e->angleDelta().y() == 0) // a sideways scroll turns no wheel
            return true;
        form.Viewport3DMouseWheel(stage, e->angleDelta().y());
        return true;
    }
    case QEvent::Gesture: {
        auto *e = static_cast<QGestureEvent *>(event);
        // One event can carry both gestures. ViewPortGesture sets this to true but never back to
        // false, so one handled gesture is enough.
        bool handled = false;
        if (auto *pinch = static_cast<QPinchGesture *>(e->gesture(Qt::PinchGesture))) {
            TSceneGesture info =
                GestureInfo(*pinch, stage->viewport()->mapFromGlobal(pinch->centerPoint()));
            info.kind = TSceneGesture::Kind::Zoom;
            // The total scale since the pinch began, in thousandths: 1.25 becomes 1250.
            info.distance = int(pinch->totalScaleFactor() * 1000);
            form.ViewPortGesture(stage, info, handled);
        }
        if (auto *pan = static_cast<QPanGesture *>(e->gesture(Qt::PanGesture))) {
            // The pan's offset is its whole movement since it began, so adding it to the hot spot
            // gives a point that follows the fingers.
            TSceneGesture info =
                GestureInfo(*pan, stage->viewport()->mapFromGlobal(pan->hotSpot()) + pan->offset());
            info.kind = TSceneGesture::Kind::Pan;
            form.ViewPortGesture(stage, info, handled);
        }
        return handled;
    }
    default:
        return false;
    }
}

void ShowTrackPointText(TForm1 &form)
{
    const TLatLonString position =
        Convert2DegMinSec(form.Place.TrackPoint.Latitude, form.Place.TrackPoint.Longitude);
    const QString text = position.latitude + ' ' + position.Longitude;
    form.PlaceLine3D->SetText(text);
    // The sky view's line is looked up by name and may be missing, in which case only PlaceLine3D
    // changes.
    if (auto *skyLine = form.Element<TTextItem>("RecText1"))
        skyLine->SetText(text);
}

// PlaceLine3D names the body the camera was flown to.
void ShowTargetBodyName(TForm1 &form)
{
    if (form.Selection.SelectedBody >= 0 && form.Selection.SelectedBody < BodyCount)
        form.PlaceLine3D->SetText(form.Ephemeris.OrbitalTable[size_t(form.Selection.SelectedBody)].Name);
}

// Makes an animation that hands each value to `apply` and repaints, then calls `finish` at its
// end. The form owns it and is also the context of both connections.
QVariantAnimation *FloatAnimation(TForm1 *form, const QString &name,
                                  std::function<void(double)> apply,
                                  void (TForm1::*finish)())
{
    auto *animation = new QVariantAnimation(form);
    animation->setObjectName(name);
    animation->setDuration(FlightMs);
    QObject::connect(animation, &QVariantAnimation::valueChanged, form,
                     [form, apply](const QVariant &value) {
                         apply(value.toDouble());
                         form->Repaint3D();
                     });
    QObject::connect(animation, &QVariantAnimation::finished, form, [form, finish] {
        (form->*finish)();
    });
    return animation;
}

void Start(QVariantAnimation *animation, double from, double to, QEasingCurve curve)
{
    // Stopping early does not emit finished, so a flight replaced by another runs no finish
    // method; only the one that reaches its end does.
    animation->stop();
    animation->setEasingCurve(curve);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

} // namespace

void TForm1::CreateCameraControls()
{
    QWidget *viewport = GlobeView->viewport();
    viewport->grabGesture(Qt::PinchGesture);
    viewport->grabGesture(Qt::PanGesture);
    // Without tracking, Qt sends moves only while a button is held, and the hover branch of
    // Viewport3DMouseMove would not run.
    viewport->setMouseTracking(true);
    new TViewportInput(viewport, [this](QEvent *event) { return HandleViewportEvent(*this, event); });

    FloatAnimationX = FloatAnimation(this, "FloatAnimationX",
                                     [this](double v) { Camera.Rig.dummyXAngle = v; },
                                     &TForm1::FloatAnimationXFinish);
    FloatAnimationY = FloatAnimation(this, "FloatAnimationY",
                                     [this](double v) { Camera.Rig.dummyYAngle = v; },
                                     &TForm1::FloatAnimationYFinish);
    FloatAnimationZ = FloatAnimation(this, "FloatAnimationZ", [this](double v) { Camera.Rig.z = v; },
                                     &TForm1::FloatAnimationZFinish);
}

// Works on a copy of the rig and fills in the target from the node's present world position, so
// the view follows a body that has moved. Picking and KeepBodyCardClear use this same view and
// therefore agree on where a sphere is seen.
SceneView TForm1::CameraView() const
{
    TCameraRig rig = Camera.Rig;
    const QVector3D target = Globe.state.WorldPosition(Camera.Target);
    rig.target = {target.x(), target.y(), target.z()};
    return MakeGlobeView(rig, GlobeView->viewport()->size());
}

int TForm1::PickSceneNode(double X, double Y) const
{
    return HitTest(Globe.state, CameraView(), QPointF(X, Y));
}

void TForm1::Viewport3DMouseDown(QObject *, Qt::MouseButton Button, double X, double Y)
{
    if (Button != Qt::LeftButton)
        return;
    Camera.VMouseDown = true;
    // FDown moves along with the drag, while MDown keeps the press point for the click test on
    // release.
    Camera.FDown = Camera.MDown = QPointF(X, Y);
}

void TForm1::Viewport3DMouseMove(QObject *, Qt::MouseButtons Shift, double X, double Y)
{
    if ((Shift & Qt::LeftButton) && !Camera.GestureRunning && Camera.VMouseDown) {
        DragTurn(Camera.Rig, {Camera.FDown.x(), Camera.FDown.y()}, {X, Y});
        // Each move turns by its own step only: a press at x = 100 followed by moves to 110 and
        // 125 gives steps of 10 and 15.
        Camera.FDown = QPointF(X, Y);
        UpdateTrackPointFromCamera();
        ShowTrackPointText(*this);
        // This must follow ShowTrackPointText, which has just written the coordinates into the
        // same line. The sky view's line keeps them.
        if (Camera.Target != Globe.ids.sphereEarth)
            ShowTargetBodyName(*this);
        HideHint();
        Repaint3D();
    } else if (Camera.Target == Globe.ids.sphereEarth) {
        EnableBodyPicking();
    }
}

void TForm1::Viewport3DMouseUp(QObject *, Qt::MouseButton, double X, double Y)
{
    Camera.VMouseDown = false;
    // The site is marked before RedrawStale, so that call sees the change; during the drag the
    // view was only repainted.
    Refresh.Mark(TChange::Site);
    RedrawStale();
    KeepBodyCardClear();
    // A release exactly on the press point is a click and fires the laser; a single pixel of
    // difference makes it a drag.
    if (QPointF(X, Y) == Camera.MDown)
        ShootWithLaser(Camera.MDown.x(), Camera.MDown.y());
}

void TForm1::Viewport3DMouseWheel(QObject *, int WheelDelta)
{
    HideHint();
    WheelZoom(Camera.Rig, WheelDelta, Camera.ZoomStep);
    Repaint3D();
}

// GestureRunning is true only while this method runs and GestureActive from begin to end. Over a
// view element the camera stays still and Handled is left alone, yet the flags are still updated,
// so an end there is not lost.
void TForm1::ViewPortGesture(QObject *, const TSceneGesture &EventInfo, bool &Handled)
{
    // Ends a mouse drag in progress, so that the same movement does not turn the camera twice.
    Camera.VMouseDown = false;
    Camera.GestureRunning = true;
    if (EventInfo.phase == GesturePhase::Begin)
        Camera.GestureActive = true;
    if (!ElementAt(GlobeView, EventInfo.location)) {
        if (EventInfo.kind == TSceneGesture::Kind::Zoom) {
            HideHint();
            // The zoom state travels through a local struct and must be copied back, since the
            // next update continues from it.
            TPinchState pinch{Camera.ZoomStep, Camera.FLastDistance};
            PinchZoom(Camera.Rig, pinch, EventInfo.phase, EventInfo.distance);
            Camera.ZoomStep = pinch.zoomStep;
            Camera.FLastDistance = pinch.lastDistance;
        } else {
            if (EventInfo.phase == GesturePhase::Begin) {
                HideHint();
            } else if (EventInfo.phase == GesturePhase::Update) {
                DragTurn(Camera.Rig, {Camera.FDown.x(), Camera.FDown.y()},
                         {EventInfo.location.x(), EventInfo.location.y()});
                UpdateTrackPointFromCamera();
                if (Camera.Target == Globe.ids.sphereEarth)
                    ShowTrackPointText(*this);
                else
                    ShowTargetBodyName(*this);
            }
            // At the begin phase this sets the starting point without turning. The first update
            // would otherwise jump from wherever the last drag or pan ended.
            Camera.FDown = EventInfo.location;
        }
        Handled = true;
        Repaint3D();
    }
    if (EventInfo.phase == GesturePhase::End)
        Camera.GestureActive = false;
    Camera.GestureRunning = false;
}

void TForm1::EndGesture() { Camera.GestureActive = false; }

// Belongs between the turn of the rig and the place text, which reads the track point from Place.
void TForm1::UpdateTrackPointFromCamera()
{
    const TGeoPoint g = TrackPointFromCamera(Camera.Rig);
    MoveTrackPoint({g.latitude, g.longitude});
}

void TForm1::EnableBodyPicking()
{
    for (int node : BodyPickTargets(Globe))
        Globe.state[node].hitTest = true;
}

void TForm1::DisableBodyPicking()
{
    for (int node : BodyPickTargets(Globe))
        Globe.state[node].hitTest = false;
}

// Starts the three animations from the camera's current values, so a flight begun during another
// continues without a jump. The laser origin moves to the globe at once, but Camera.Target stays
// as it is; ReturnCameraToGlobe changes that.
void TForm1::FlyToSite(const TSiteFlight &flight)
{
    HideHint();
    Globe.state[Globe.ids.light2].visible = false;
    Globe.state[Globe.ids.sunLight].visible = true;
    // Stays hidden during the flight; FloatAnimationZFinish shows it again.
    Globe.state[Globe.ids.ball4].visible = false;
    const QVector3D globe = Globe.state.WorldPosition(Globe.ids.sphereEarth);
    Camera.LaserOrigin = {globe.x(), globe.y(), globe.z()};
    const QEasingCurve curve(QEasingCurve::InOutQuad);
    Start(FloatAnimationX, Camera.Rig.dummyXAngle, flight.RotationX, curve);
    Start(FloatAnimationY, Camera.Rig.dummyYAngle, flight.RotationY, curve);
    Start(FloatAnimationZ, Camera.Rig.z, flight.CameraZ, curve);
}

double TForm1::CameraZ() const { return Camera.Rig.z; }

void TForm1::SetCameraZ(double z)
{
    Camera.Rig.z = z;
    Repaint3D();
}

// Returns false when the camera already has the globe as target, and true after moving it. The
// angles and the distance stay as they were; only the rig's position, the laser origin and the
// target change.
bool TForm1::ReturnCameraToGlobe()
{
    if (Camera.Target == Globe.ids.sphereEarth)
        return false;
    const QVector3D globe = Globe.state.WorldPosition(Globe.ids.sphereEarth);
    Camera.Rig.rigPosition = {globe.x(), globe.y(), globe.z()};
    Camera.LaserOrigin = Camera.Rig.rigPosition;
    Camera.Target = Globe.ids.sphereEarth;
    Repaint3D();
    return true;
}

void TForm1::FloatAnimationXFinish() {}

void TForm1::FloatAnimationYFinish() {}

// The closing steps hang on this one animation, so they run once per flight, not three times. The
// card is placed again because the bodies now stand elsewhere on the screen.
void TForm1::FloatAnimationZFinish()
{
    Globe.state[Globe.ids.ball4].visible = true;
    KeepBodyCardClear();
    Repaint3D();
}
