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

// A rectangle of a widget in the device pixels it covers, for painting that lies on whole device
// pixels at any device pixel ratio: every device pixel the rectangle touches, and the width in
// device pixels that one pixel of the widget becomes, rounded and at least one. At ratio 1 it is
// the rectangle itself, one pixel wide.
struct DevicePixelArea {
    QRect rect;
    int pixelWidth;
};

// Switches the painter to device pixels and gives the area the rectangle, in the painter's
// coordinates until then, covers there. The painter stays switched until it is restored.
inline DevicePixelArea switchToDevicePixels(QPainter& painter, const QRect& rectangle) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(rectangle));
    // The rounding error of the mapping must not make a whole pixel's edge a partly covered one.
    constexpr qreal kSlack = 1e-6;
    const QPoint topLeft(qFloor(mapped.left() + kSlack), qFloor(mapped.top() + kSlack));
    const QPoint bottomRight(qCeil(mapped.right() - kSlack) - 1, qCeil(mapped.bottom() - kSlack) - 1);
    painter.setWorldTransform(toDevice.inverted(), true);
    return {QRect(topLeft, bottomRight), qMax(1, qRound(toDevice.m11()))};
}

// One ring of a bevel, `width` pixels wide: as many rings of one pixel, inwards.
inline void drawBevelRing(QPainter& painter, const QRect& ring, const QColor& topLeft, const QColor& bottomRight,
                          int width) {
    for (int inset = 0; inset < width; ++inset)
        drawBevelRing(painter, ring.adjusted(inset, inset, -inset, -inset), topLeft, bottomRight);
}
