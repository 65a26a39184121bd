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
    // start() does nothing on a running animation, so an earlier flight has to be stopped for the
    // new one to begin at its start value.
    animation->stop();
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

} // namespace

void TForm1::RocketButton3DClick(QObject *)
{
    // Guards the table lookups below and in FlyToBody, which doesn't check the index itself.
    if (Selection.SelectedBody < 0 || Selection.SelectedBody >= BodyCount)
        return;
    DisableBodyPicking();
    Globe.state[Globe.ids.sunLight].visible = false;
    Globe.state[Globe.ids.light2].visible = true;
    FlyToBody(Selection.SelectedBody);
    PlaceLine3D->SetText(Ephemeris.OrbitalTable[size_t(Selection.SelectedBody)].Name);
    if (QuizesListbox)
        QuizesListbox->setCurrentIndex(Selection.SelectedBody);
    RocketButton3D->hide();
    RocketButtonSky->hide();
}

// Moves the rig to the body at once; the animations then change only its angles and distance,
// starting from their present values so that the view doesn't jump in them.
void TForm1::FlyToBody(int body)
{
    HideHint();
    const TBodyFlight &flight = BodyFlights[size_t(body)];
    const int node = Globe.ids.bodies[size_t(body)];
    const QVector3D position = Globe.state.WorldPosition(node);
    // Read before Camera.Target is replaced: the beam to the new body starts at the one being
    // left.
    const QVector3D target = Globe.state.WorldPosition(Camera.Target);
    Camera.Rig.rigPosition = {position.x(), position.y(), position.z()};
    Camera.LaserOrigin = {target.x(), target.y(), target.z()};
    Camera.Target = node;
    StartLinear(FloatAnimationX, Camera.Rig.dummyXAngle, flight.dummyXAngle);
    StartLinear(FloatAnimationY, Camera.Rig.dummyYAngle, 0);
    StartLinear(FloatAnimationZ, Camera.Rig.z, flight.z);
    EnableBodyPicking();
    // Has to follow EnableBodyPicking, so that the body flown to stays out of hit tests. Bodies
    // after the Moon are excluded through their atm node instead of their own.
    Globe.state[body <= BodyMoon ? node : Globe.ids.atm[size_t(body)]].hitTest = false;
    SpeakMessage2(BodyFacts[size_t(body)][size_t(SpeechRandom(int(BodyFacts[size_t(body)].size())))]);
    Repaint3D();
}
