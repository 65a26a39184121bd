#pragma once
// The observing sites and the site file "VLKRLOCA.txt": five lines per site.
#include <QString>
#include <vector>

class TDataFileReader;

struct Station_rec {
    QString Name;
    double latitude = 0;      // degrees, north positive
    double Longitude = 0;     // degrees, east positive
    double Altitude = 0;      // metres
    double ViewAltitude = 0;  // camera z when the view flies to the site (negative)
    int Index = 0;            // 1-based position in the list and the site box
};

// The sites in file order.
using TSiteList = std::vector<Station_rec>;

// The camera's z range, nearest first: the zoom keeps the camera within it.
inline constexpr double MinCameraDistance = -5;
inline constexpr double MaxCameraDistance = -100;

// As many sites as the file holds; a group cut short gives 0 or empty fields. Missing file: none.
// A field outside its sensible range takes the value an unreadable line gives (the far view
// -25 for the view altitude) and sets *repaired.
TSiteList ReadSitesFile(const QString &path, bool *repaired = nullptr);
// The same from a reader, such as one over bytes already in memory.
TSiteList ReadSitesFile(TDataFileReader &in, bool *repaired = nullptr);
bool WriteSitesFile(const QString &path, const TSiteList &sites);

// The camera z kept as a site's view altitude: exactly -5 is kept as -25.
double StoredViewAltitude(double cameraZ);
// The site of the selected site-box entry (0-based) takes the camera's z as its view altitude.
void StoreCameraAltitude(TSiteList &sites, int boxIndex, double cameraZ);
