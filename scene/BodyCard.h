#pragma once
// The card of a body picked in the 3D view: its name over a few lines of catalogue values,
// drawn as a small translucent panel for the 3D tab.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <vector>

struct TBodyCardInput {
    QString title;        // the body's name
    QStringList rows;     // one value per line; empty for a name card
    QColor accent = Qt::white; // the body's colour, as a dot before the name
    double pixelRatio = 1;
};

inline constexpr int BodyCardWidth = 136; // view units

// The panel, BodyCardWidth wide and as high as its lines need.
QImage DrawBodyCard(const TBodyCardInput &in);

// Where the card goes so that it hides none of the bodies (their discs on the screen): where it
// stands, when it covers none; else the nearest place in `area` that covers no body and no
// element, or failing that no body; where it stands when every place covers a body.
QPointF PlaceBodyCard(QRectF card, QRectF area, const std::vector<QRectF> &bodies,
                      const std::vector<QRectF> &elements);
