#pragma once
// End values of the camera flight to a site.

struct TSiteFlight {
    double RotationX = 0; // camera rig rotation about X, 0 … 360
    double RotationY = 0; // camera rig rotation about Y
    double CameraZ = 0;
};

// sceneX and sceneZ: the site's point on the unit globe in scene coordinates.
TSiteFlight SiteFlightTarget(double latitude, double sceneX, double sceneZ, double viewAltitude);
