#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// One ring of a bevel, one pixel wide along the edge of the rectangle: a raised edge is light
// above and left and dark below and right, a sunken one the other way round.
inline void drawBevelRing(QPainter& painter, const QRect& ring, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(ring.topLeft(), ring.topRight());
    painter.drawLine(ring.topLeft(), ring.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(ring.bottomLeft(), ring.bottomRight());
    painter.drawLine(ring.topRight(), ring.bottomRight());
}
