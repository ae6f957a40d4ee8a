// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "clickable_widget.h"
#include "raster_surface.h"

class QPainter;

// The picture box on screen: a fixed single border around the drawing area of a
// RasterSurface. Only the part a drawing call touched is repainted. A window shown again
// after it was hidden shows its drawing area blank, as retained drawing is off.
//
// The surface draws at the device pixel ratio of the widget's screen, and the widget copies its
// pixels one to one onto the screen's; the border, too, is painted in whole device pixels.
class SurfaceWidget : public ClickableWidget {
    Q_OBJECT
public:
    SurfaceWidget(const DrawingSurface::Settings& settings, int leftTwips, int topTwips, QWidget* parent);

    RasterSurface& surface() { return m_surface; }
    const RasterSurface& surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where the drawing area and the two rings of the border lie at a ratio, in device pixels
    // from the widget's first one, for a widget `deviceSize` device pixels large.
    // The inner ring fills what the outer ring leaves up to the drawing area.
    struct DeviceFrame {
        QRect drawingArea;
        int outerRing;
    };
    static DeviceFrame deviceFrame(double ratio, const QSize& deviceSize);

    void followScreen();
    // Paints on a painter of the surface's ratio; false, painting nothing, on any other.
    bool paintInDevicePixels(QPainter& painter, const QRect& asked) const;
    void paintBorder(QPainter& painter, const QSize& deviceSize, const DeviceFrame& frame) const;
    void paintOnOtherScale(QPainter& painter, const QRect& area) const;
    // The widget's rectangle that covers every device pixel of an area of the layer.
    QRect logicalArea(const QRect& layerArea) const;

    RasterSurface m_surface;
    bool m_windowWasHidden = false;
};
