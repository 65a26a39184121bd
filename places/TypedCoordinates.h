#pragma once
// Latitude and longitude typed or pasted by the user, in the usual forms:
// "69.65, 18.96", "-42.88 147.33", "69°39'N 18°57'E", "N 69° 39.5' E 18° 57'", "42 52 48 S 147 19 48 E".
// Latitude comes first unless hemisphere letters say otherwise.
#include <QString>

struct TTypedCoordinates {
    bool Ok = false;
    double Latitude = 0, Longitude = 0; // degrees, north and east positive
    QString Error;                      // when not Ok: what is wrong, for the user
};

TTypedCoordinates ParseTypedCoordinates(const QString &text);
