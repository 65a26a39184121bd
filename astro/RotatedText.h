#pragma once
// Chart texts: turned about an anchor point (the vertical axis titles) and placed by a point.
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Alignment of the text box to the anchor, along and across the text.
enum TTextAlign : int { AlignCentre = 0, AlignLeading = 1, AlignTrailing = 2 };

// Writes text with the painter's font and pen, rotated by angle (radians, clockwise on screen)
// about anchor; hAlign and vAlign place the text box relative to the anchor.
void DrawRotatedText(QPainter &canvas, QPointF anchor, double angle, const QString &text,
                     TTextAlign hAlign, TTextAlign vAlign);

// Text in a box as wide as the text and as high as "T", centred on a point.
void DrawCentredText(QPainter &canvas, QPointF centre, const QString &text);
// Text starting at x, its box vertically centred on y.
void DrawTextFrom(QPainter &canvas, QPointF leftCentre, const QString &text);

// The charts' bold font of the given pixel size.
QFont ChartFont(int pixels);
