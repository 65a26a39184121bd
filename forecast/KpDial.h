#pragma once
// The Kp indicator: a half-ring dial with a needle, laid out like a speedometer.
#include <QImage>
#include <QString>
#include <optional>

// Needle rotation in degrees, clockwise on screen from straight up: Kp 0 left, 4.5 up, 9 right.
double KpNeedleAngle(double kp);

// Kp chosen by a point (x, y) on a dial of the given size in the dial's local units; nullopt when
// the point lies off the ring (closer than 5 or farther than 50 from the centre) or below the
// centre line.
std::optional<double> KpFromDialPoint(double x, double y, double width, double height);

// What both indicators show for a Kp.
struct TKpIndicator {
    double NeedleAngle = 0;
    QString KpText;    // "Kp = 3.7"
    QString StormText; // the storm level text from Kp 5 on, else empty
};
TKpIndicator KpIndicatorFor(double kp);

// "Kp 3.7", spoken after a Kp is chosen on a dial.
QString KpSpokenText(double kp);

// Dial and needle pictures: square, the dial's centre in the middle; 100 units span the picture.
struct TKpDialPicture {
    int SizePx = 200;
    std::optional<double> AssumedKp; // no forecast holds the moment: the ring pales, the note below says so
};
// Half ring over the upper half, coloured by the Kp scale: green at the left to red at the right.
QImage MakeKpDialImage(const TKpDialPicture &picture);
// Upright needle from the centre towards the top, for rotation about the centre.
QImage MakeKpNeedleImage(const TKpDialPicture &picture);
