/*
 * Loads the observing sites, repairs values out of range and writes the list back. Unlike a strict
 * read, a bad value costs only itself and never the list; the caller learns of repairs through the
 * flag. StoreCameraAltitude updates the list in memory, so WriteSitesFile must follow to keep the
 * change.
 */
#include "core/SiteFile.h"

#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"
#include "core/ValueRanges.h"

namespace {
constexpr double FarViewAltitude = -25;

// A value outside its range is read as an unreadable line gives it; the view altitude, for
// which that 0 would put the camera inside the globe, becomes the far view.
bool MakeSensible(Station_rec &site)
{
    bool changed = false;
    const auto keep = [&changed](double &value, double low, double high, double instead) {
        if (!InRange(value, low, high)) {
            value = instead;
            changed = true;
        }
    };
    keep(site.latitude, -90, 90, 0);
    keep(site.Longitude, -360, 360, 0);
    keep(site.Altitude, -12000, 100000, 0);
    // Camera z is negative, so the farthest distance, -100, is the low limit and the nearest, -5,
    // the high one. A 0 falls outside and becomes -25.
    keep(site.ViewAltitude, MaxCameraDistance, MinCameraDistance, FarViewAltitude);
    return changed;
}
}

TSiteList ReadSitesFile(TDataFileReader &in, bool *repaired)
{
    TSiteList sites;
    bool changed = false;
    while (in.isOpen() && !in.AtEnd()) {
        Station_rec site;
        site.Name = in.ReadText();
        site.latitude = in.ReadNumberText();
        site.Longitude = in.ReadNumberText();
        site.Altitude = in.ReadNumberText();
        site.ViewAltitude = in.ReadNumberText();
        // Numbered by position, as the file holds no index; reordering the list later would break
        // the match with the site box.
        site.Index = int(sites.size()) + 1;
        // MakeSensible must stand first: after one repair, the short circuit would otherwise skip
        // the check of all later sites.
        changed = MakeSensible(site) || changed;
        sites.push_back(site);
    }
    if (repaired)
        *repaired = changed;
    return sites;
}

TSiteList ReadSitesFile(const QString &path, bool *repaired)
{
    TDataFileReader in(path);
    return ReadSitesFile(in, repaired);
}

bool WriteSitesFile(const QString &path, const TSiteList &sites)
{
    QStringList lines;
    for (const Station_rec &site : sites) {
        // Altitudes get four significant digits: 1234.5 is written 1235.0, and 20000 takes the
        // exponent form 2E4.
        lines << site.Name << FormatFixed(site.latitude, 10, 6) + ' '
              << FormatFixed(site.Longitude, 10, 6) + ' ' << FormatFixed(site.Altitude, 4, 1) + ' '
              << FormatFixed(site.ViewAltitude, 4, 1) + ' ';
    }
    return WriteDataFile(path, lines);
}

// Only the exact near limit is replaced; -5.01 is kept as it is.
double StoredViewAltitude(double cameraZ) { return cameraZ == -5.0 ? FarViewAltitude : cameraZ; }

void StoreCameraAltitude(TSiteList &sites, int boxIndex, double cameraZ)
{
    for (Station_rec &site : sites) {
        // The box counts from 0 and Index from 1, so a box index of -1, nothing selected, matches
        // no site numbered by ReadSitesFile.
        if (site.Index == boxIndex + 1)
            site.ViewAltitude = StoredViewAltitude(cameraZ);
    }
}
