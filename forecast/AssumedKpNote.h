#pragma once
// The note a Kp picture carries when no forecast holds the moment it shows: the Kp it is drawn
// for is assumed, not forecast.
#include <QRectF>
#include <QRgb>
#include <QString>

class QPainter;

inline constexpr QRgb AssumedKpColour = 0xFFFFB040; // amber, as the forecast age lines

// "assumed Kp 3.0".
QString AssumedKpText(double kp);

// The note in amber on a dark plate, centred in box, its letters sized to the box's height.
void DrawAssumedKpNote(QPainter &painter, const QRectF &box, double kp);
