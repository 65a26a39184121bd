/*
 * Keeps the site list as five lines per site, a name and four numbers, read and written in the
 * same order. The site's Index is not stored.
 */
#include "shell/core/SiteFile.h"

#include "shell/core/DataFileIO.h"
#include "shell/core/ProgramFormat.h"

TSiteList ReadSitesFile(const QString &path)
{
    TSiteList sites;
    TDataFileReader in(path);
    while (in.isOpen() && !in.AtEnd()) {
        Station_rec site;
        site.Name = in.ReadText();
        site.latitude = in.ReadNumberText();
        site.Longitude = in.ReadNumberText();
        site.Altitude = in.ReadNumberText();
        site.ViewAltitude = in.ReadNumberText();
        // Counts from 1 in file order, so it is one more than the zero-based boxIndex that
        // StoreCameraAltitude compares it with.
        site.Index = int(sites.size()) + 1;
        sites.push_back(site);
    }
    return sites;
}

bool WriteSitesFile(const QString &path, const TSiteList &sites)
{
    QStringList lines;
    for (const Station_rec &site : sites) {
        lines << site.Name << FormatFixed(site.latitude, 10, 6) + ' '
              << FormatFixed(site.Longitude, 10, 6) + ' ' << FormatFixed(site.Altitude, 4, 1) + ' '
              << FormatFixed(site.ViewAltitude, 4, 1) + ' ';
    }
    return WriteDataFile(path, lines);
}

// Exactly -5 is stored as -25; every other height passes unchanged.
double StoredViewAltitude(double cameraZ) { return cameraZ == -5.0 ? -25.0 : cameraZ; }

// A boxIndex that matches no site, such as -1 for a list numbered from 1, changes nothing.
void StoreCameraAltitude(TSiteList &sites, int boxIndex, double cameraZ)
{
    for (Station_rec &site : sites) {
        if (site.Index == boxIndex + 1)
            site.ViewAltitude = StoredViewAltitude(cameraZ);
    }
}
