/*
 * Formats the assumed Kp and paints it on a centred plate, restoring the painter's state
 * afterwards.
 */
#include "forecast/AssumedKpNote.h"

#include "core/ProgramFormat.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

QString AssumedKpText(double kp) { return "assumed Kp " + FormatFixed(kp, 3, 1); }

void DrawAssumedKpNote(QPainter &painter, const QRectF &box, double kp)
{
    painter.save();
    QFont font = painter.font();
    // Qt refuses a pixel size of 0 or less, so a tiny box still gets 1.
    font.setPixelSize(std::max(1, int(box.height() * 0.7)));
    font.setBold(true);
    painter.setFont(font);
    const QString text = AssumedKpText(kp);
    // The plate hugs the text with 0.3 of the height spare at each end, but is never wider than
    // the box.
    const double width = std::min(box.width(), QFontMetricsF(font).horizontalAdvance(text) + box.height() * 0.6);
    const QRectF plate(box.center().x() - width / 2, box.top(), width, box.height());
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0101418));
    painter.drawRoundedRect(plate, box.height() * 0.25, box.height() * 0.25);
    painter.setPen(QColor::fromRgba(AssumedKpColour));
    painter.drawText(plate, Qt::AlignCenter, text);
    painter.restore();
}
