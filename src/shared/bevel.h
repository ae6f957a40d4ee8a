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

// One ring of a bevel as the band inside `outside` around `inside`, filled in whole units of
// the painter, however wide each side is. Where the sides meet, below left and above right, the bottom-right colour
// lies over the top-left one, as with drawBevelRing; with sides one pixel wide it paints what
// drawBevelRing paints.
inline void fillBevelRing(QPainter& painter, const QRect& outside, const QRect& inside, const QColor& topLeft,
                          const QColor& bottomRight) {
    painter.fillRect(QRect(outside.left(), outside.top(), outside.width(), inside.top() - outside.top()), topLeft);
    painter.fillRect(QRect(outside.left(), outside.top(), inside.left() - outside.left(), outside.height()), topLeft);
    painter.fillRect(QRect(outside.left(), inside.bottom() + 1, outside.width(), outside.bottom() - inside.bottom()),
                     bottomRight);
    painter.fillRect(QRect(inside.right() + 1, outside.top(), outside.right() - inside.right(), outside.height()),
                     bottomRight);
}
