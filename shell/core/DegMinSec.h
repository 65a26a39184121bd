#pragma once
// A position as text in degrees, minutes and seconds: N69°30'00".
#include <QString>

struct TLatLonString {
    QString latitude;
    QString Longitude;
};

// Seconds are rounded to the nearest whole number, halves to even, without carrying into the
// minutes (59.6 s is written 60).
TLatLonString Convert2DegMinSec(double latitude, double longitude);
