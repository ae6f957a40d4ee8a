// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <QtMath>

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

// A rectangle of a widget in the device pixels that belong to it, for painting that lies on whole
// device pixels at any device pixel ratio, and the width in device pixels that one pixel of the
// widget becomes, rounded and at least one. At ratio 1 it is the rectangle itself, one pixel wide.
struct DevicePixelArea {
    QRect rect;
    int pixelWidth;
};

// Switches the painter to device pixels and gives the area that the rectangle, in the painter's
// coordinates until then, takes there. The painter stays switched until it is restored.
inline DevicePixelArea switchToDevicePixels(QPainter& painter, const QRect& rectangle) {
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    // Rounded as Qt rounds a widget's area to the device pixels it may paint: its corner and its
    // size each to the nearest. A widget whose corner falls on half a device pixel paints from
    // the next whole one.
    const QPointF corner = toDevice.map(QPointF(rectangle.topLeft()));
    const QRect area(qRound(corner.x()), qRound(corner.y()), qRound(rectangle.width() * ratio),
                     qRound(rectangle.height() * ratio));
    painter.setWorldTransform(toDevice.inverted(), true);
    return {area, qMax(1, qRound(ratio))};
}

// One ring of a bevel, `width` pixels wide: as many rings of one pixel, inwards.
inline void drawBevelRing(QPainter& painter, const QRect& ring, const QColor& topLeft, const QColor& bottomRight,
                          int width) {
    for (int inset = 0; inset < width; ++inset)
        drawBevelRing(painter, ring.adjusted(inset, inset, -inset, -inset), topLeft, bottomRight);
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
