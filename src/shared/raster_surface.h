// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

// The drawing surface on pixels. The drawings live in a transparent layer above the
// background and the pictures that lie inside the surface, so clearing the drawings never
// touches a picture. Everything is drawn aliased: drawing the same thing again in the
// background colour removes it to the last pixel.
//
// The layer holds device pixels: on a screen with a device pixel ratio of 1.5 it has 1.5 times
// as many each way, so lines and text come out as sharp as the controls beside them. Drawing
// calls keep their twips and their pen widths in pixels; one rule turns places and widths into
// device pixels for every primitive, so erasing stays exact at every ratio. Layer pixels,
// changed areas and picture places below are all device pixels (at ratio 1, pixels).
class RasterSurface : public DrawingSurface {
public:
    // The surface's border, inside its outer size: the drawing area starts this far in.
    static constexpr int kBorderPixels = 2;

    explicit RasterSurface(const Settings& settings, double devicePixelRatio = 1.0);

    // Outer size in pixels (border included) and the size of the drawing area inside it.
    static QSize outerPixelSize();
    static QSize innerPixelSize();
    // The drawing area in device pixels at a ratio.
    static QSize layerSize(double devicePixelRatio);

    double devicePixelRatio() const { return m_ratio; }
    // A screen of another ratio: the layer starts again, blank, at that resolution, as when
    // the window is shown again (retained drawing is off). Pictures and settings stay.
    void setDevicePixelRatio(double ratio);

    // A picture inside the surface, placed in twips relative to the drawing area and shown at
    // its own size in pixels. Pictures added later lie in front of earlier ones.
    int addPicture(const QImage& image, int leftTwips, int topTwips);
    void setPictureVisible(int index, bool visible);
    bool isPictureVisible(int index) const;
    QRect pictureRect(int index) const;

    // Retained drawing is off: what was drawn is lost, as when a hidden window shows again.
    void forgetDrawings();

    // The drawing area as a person sees it: background, visible pictures, drawings.
    QImage composite() const;
    // Paints that part of the drawing area on a painter whose units are the layer's pixels.
    void paintArea(class QPainter& painter, const QRect& area) const;
    const QImage& drawingLayer() const { return m_layer; }

    // The part of the layer changed since the last call, then forgotten.
    QRect takeDirtyArea();
    // Called when a change comes after takeDirtyArea() left nothing to repaint: a drawing step
    // makes hundreds of calls, and its repaint is asked for once.
    void setDirtyHandler(std::function<void()> handler) { m_dirty = std::move(handler); }

    // The face and size the surface prints in, as a label would show it.
    static QFont surfaceFont();

protected:
    void paintPoint(float x, float y, ColourValue colour) override;
    void paintLine(float x1, float y1, float x2, float y2, ColourValue colour) override;
    void paintBox(float x1, float y1, float x2, float y2, ColourValue colour) override;
    void paintCircle(float x, float y, float radius, ColourValue colour) override;
    void paintText(float x, float y, const QString& text, ColourValue colour) override;
    void paintClear() override;
    float lineHeight() const override;

private:
    struct Picture {
        QImage image;
        QPoint topLeftTwips;
        bool visible = true;
        // The picture at the layer's resolution and its place there.
        QImage shown;
        QPoint topLeft;
    };

    void markDirty(const QRect& area) { markDirty(area.left(), area.top(), area.right(), area.bottom()); }
    void markDirty(int left, int top, int right, int bottom) {
        const bool wasClean = m_dirtyLeft > m_dirtyRight;
        m_dirtyLeft = std::min(m_dirtyLeft, left);
        m_dirtyTop = std::min(m_dirtyTop, top);
        m_dirtyRight = std::max(m_dirtyRight, right);
        m_dirtyBottom = std::max(m_dirtyBottom, bottom);
        if (wasClean && m_dirty)
            m_dirty();
    }
    void makeLayer();
    void placePicture(Picture& picture) const;
    // Fills the pixels from left, top to right, bottom, both included, clipped to the layer.
    void fillPixels(quint32* pixels, int left, int top, int right, int bottom, quint32 pixel) const;
    // The pen width in device pixels: the width in pixels at the ratio, rounded, at least 1.
    int strokeWidth() const {
        return m_ratio == 1.0 ? penWidth() : std::max(1, int(double(penWidth()) * m_ratio + 0.5));
    }
    // The pixels a stroke of the pen width covers, centred on each pixel of `centres`: for
    // stroke width w and centre c, c − w/2 … c − w/2 + w − 1.
    QRect stroked(const QRect& centres) const {
        const int width = strokeWidth();
        return centres.adjusted(-(width / 2), -(width / 2), width - 1 - width / 2, width - 1 - width / 2);
    }
    QPen pen(ColourValue colour) const;
    QPoint toDevice(float x, float y) const;
    // The device pixel of a place in twips, remembered for the next call.
    QPoint pixelOf(float x, float y);

    double m_ratio;
    QImage m_layer;
    // The surface font at the layer's resolution.
    QFont m_font;
    // The height of a printed line in twips and the height of its letters above the baseline
    // in pixels, as the surface font has them on the usual screen.
    float m_lineHeight;
    int m_ascent;
    QSize m_layerSize;
    qsizetype m_stride = 0;
    float m_lastX = 0.0f, m_lastY = 0.0f;
    QPoint m_lastPixel{0, 0};
    std::vector<Picture> m_pictures;
    std::function<void()> m_dirty;
    // Nothing pending: an empty span that the first change replaces, whatever its place.
    static constexpr int kCleanLow = std::numeric_limits<int>::max();
    static constexpr int kCleanHigh = std::numeric_limits<int>::min();
    int m_dirtyLeft = kCleanLow, m_dirtyTop = kCleanLow, m_dirtyRight = kCleanHigh, m_dirtyBottom = kCleanHigh;
};
