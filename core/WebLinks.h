#pragma once
// The web addresses the window opens, built from the service settings and numbers alone.
#include <QByteArray>
#include <QString>

// Sent with every request the program makes (some services refuse requests without one).
inline const QByteArray ProgramUserAgent = QByteArrayLiteral("VelkaroSkyfarer/" VELKARO_VERSION);

inline constexpr char DefaultWeatherMapBase[] = "https://www.meteoblue.com";
inline constexpr char DefaultReverseGeocodingBase[] = "https://nominatim.openstreetmap.org";
inline constexpr char DefaultForecastCentreHome[] = "https://www.swpc.noaa.gov";

// The weather map centred on a point: base + "/en/map/weather/69.500,19.000".
QString WeatherMapLink(const QString &base, double latitude, double longitude);
// The reverse-geocoding page of a point at zoom 10.
QString ReverseGeocodingLink(const QString &base, double latitude, double longitude);
// True for an absolute http or https address with a host: the only kind the window opens.
bool IsWebAddress(const QString &link);
// folder + "/Screenshot_" + number + ".jpg".
QString SnapshotFileName(const QString &folder, int number);
