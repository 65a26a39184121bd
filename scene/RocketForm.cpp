// The window side of the rocket: the flight of the camera to the body last picked. The way
// home is the home button of the sites.
#include "shell/TForm1.h"

#include "scene/BodyFlight.h"
#include "speech/Speaker.h"
#include "speech/SpeechFacts.h"
#include "shell/view/ViewItems.h"

#include <QComboBox>
#include <QVariantAnimation>

namespace {

void StartLinear(QVariantAnimation *animation, double from, double to)
{
    animation->stop();
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

} // namespace

void TForm1::RocketButton3DClick(QObject *)
{
    if (SelectedBody < 0 || SelectedBody >= BodyCount)
        return;
    DisableBodyPicking();
    Globe.state[Globe.ids.sunLight].visible = false;
    Globe.state[Globe.ids.light2].visible = true;
    FlyToBody(SelectedBody);
    PlaceLine3D->SetText(OrbitalTable[size_t(SelectedBody)].Name);
    if (QuizesListbox)
        QuizesListbox->setCurrentIndex(SelectedBody);
    RocketButton3D->hide();
    RocketButtonSky->hide();
}

void TForm1::FlyToBody(int body)
{
    HideHint();
    const TBodyFlight &flight = BodyFlights[size_t(body)];
    const int node = Globe.ids.bodies[size_t(body)];
    const QVector3D position = Globe.state.WorldPosition(node);
    const QVector3D target = Globe.state.WorldPosition(CameraTarget);
    CameraRig.rigPosition = {position.x(), position.y(), position.z()};
    LaserOrigin = {target.x(), target.y(), target.z()};
    CameraTarget = node;
    StartLinear(FloatAnimationX, CameraRig.dummyXAngle, flight.dummyXAngle);
    StartLinear(FloatAnimationY, CameraRig.dummyYAngle, 0);
    StartLinear(FloatAnimationZ, CameraRig.z, flight.z);
    EnableBodyPicking();
    Globe.state[body <= BodyMoon ? node : Globe.ids.atm[size_t(body)]].hitTest = false;
    SpeakMessage2(BodyFacts[size_t(body)][size_t(SpeechRandom(int(BodyFacts[size_t(body)].size())))]);
    Repaint3D();
}
