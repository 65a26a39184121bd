#pragma once
// The SKY tab's own state: the pointer on the sky view and the dial, the motion sensor's
// readings, what the horizon instrument shows, the worker pictures asked for and the oval
// layer's opacity. Written only by the sky window code.
#include "astro/Ephemeris.h"
#include "sky/SkyViewMotion.h"

#include <QPoint>
#include <QPointF>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

struct TSkyViewState {
    bool MouseDown = false;
    float GrabAngle = 0;        // pointer angle at the press, clockwise from up
    QPointF PressPoint;         // where the press on the sky view began
    bool Dragged = false;       // the press became a drag: no pick on release
    float DialGrabOffset = 0;
    // The motion sensor is never switched on: its readings stay 0.
    double SensorRoll = 0, SensorPitch = 0, SensorHeading = 0;
    double ReferenceRoll = 0, ReferencePitch = 0;
    // What ArtificialHorizon shows, so that an unchanged horizon is not drawn again on every tick.
    std::optional<std::array<double, 3>> HorizonShown;
    quint64 DaylightDiscRequests = 0; // worker pictures asked for; only the latest is shown
    quint64 DaylightBandRequests = 0;
    double OvalSkyOpacity = 0.1;      // opacity of OvalSkyLayer for the Sun's elevation
    // Where the last sky view drew each star of the catalog and each body; 0, 0 when not drawn.
    std::vector<QPoint> StarPixels;
    std::array<QPoint, BodyCount> BodyPixels{};
    std::optional<TSkyViewDrawn> ViewDrawn; // what SkyViewImage shows; none before the first
};
