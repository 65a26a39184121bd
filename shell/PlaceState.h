#pragma once
// The observing sites and the ground point the views are for. Written only by the shell's
// site and place window code; the camera and the magnetic frame move them through the window.
#include "shell/ViewContext.h"
#include "core/SiteFile.h"

struct TPlaceState {
    TSiteList Sites;               // in file order; Index is the 1-based box position
    bool SitesFileKept = false;    // the sites file was refused and is not written back
    Station_rec HomeSite;          // copy of the selected site
    double SiteViewAltitude = -25; // camera z of the next flight to the site
    TLatLon TrackPoint;            // ground point under the globe's camera
};
