#pragma once
// The card of a body picked in the 3D view: its name over a few lines of catalogue values,
// drawn as a small translucent panel for the 3D tab.
#include <QColor>
#include <QImage>
#include <QStringList>

struct TBodyCardInput {
    QString title;        // the body's name
    QStringList rows;     // one value per line; empty for a name card
    QColor accent = Qt::white; // the body's colour, as a dot before the name
    double pixelRatio = 1;
};

inline constexpr int BodyCardWidth = 136; // view units

// The panel, BodyCardWidth wide and as high as its lines need.
QImage DrawBodyCard(const TBodyCardInput &in);
