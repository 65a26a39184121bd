/*
 * Joins a service's base address and fixed-decimal coordinates into a link; the paths start with a
 * slash, so the base must end without one.
 */
#include "core/WebLinks.h"

#include "core/ProgramFormat.h"

#include <QDir>
#include <QUrl>

QString WeatherMapLink(const QString &base, double latitude, double longitude)
{
    return base + "/en/map/weather/" + FormatFixed(latitude, 4, 3) + "," + FormatFixed(longitude, 4, 3);
}

QString ReverseGeocodingLink(const QString &base, double latitude, double longitude)
{
    return base + "/ui/reverse.html?format=html&lat=" + FormatFixed(latitude, 4, 5) +
           "&lon=" + FormatFixed(longitude, 4, 5) + "&zoom=10";
}

bool IsWebAddress(const QString &link)
{
    // Strict parsing rejects malformed text instead of mending it; a relative path has no scheme
    // and fails below.
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

QString SnapshotFileName(const QString &folder, int number)
{
    return QDir(folder).filePath("Screenshot_" + QString::number(number) + ".jpg");
}
