#pragma once
// A position as text in degrees, minutes and seconds: N69°30'00".
#include <QString>

struct TLatLonString {
    QString latitude;
    QString Longitude;
};

// The angle is rounded to the nearest whole second, halves to even, and the rounding carries
// into minutes and degrees (69°59'59.6" is written N70°00'00").
TLatLonString Convert2DegMinSec(double latitude, double longitude);
