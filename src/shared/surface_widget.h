#pragma once

#include "clickable_widget.h"
#include "raster_surface.h"

class QPainter;

// The picture box on screen: a fixed single border around the drawing area of a
// RasterSurface. Only the part a drawing call touched is repainted. A window shown again
// after it was hidden shows its drawing area blank, as retained drawing is off.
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
    void paintBorder(QPainter& painter) const;

    RasterSurface m_surface;
    bool m_windowWasHidden = false;
};
