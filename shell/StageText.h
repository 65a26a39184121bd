#pragma once
// A text element at its place on the 320 x 480 design canvas of a tab's stage.
#include <QRectF>
#include <QString>

class TStage;
class TTextItem;

TTextItem *AddText(TStage *stage, const QString &name, QRectF place, qreal fontPixels,
                   Qt::Alignment anchor = Qt::AlignLeft | Qt::AlignTop);
