// SPDX-License-Identifier: GPL-2.0-or-later
#include "raster_surface.h"

#include "control_font.h"
#include "twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
// Lines and circles go through the toolkit's rasteriser, which may set a pixel beyond the
// stroke where a slanted edge is rounded.
constexpr int kRasterMargin = 1;

// 96 dots per inch, so that point sizes come out as on the usual screen.
constexpr int kDotsPerMeter = 3780;

// Printed text is laid out and covered as a label's antialiased text is; a pixel is inked
// where the glyphs cover at least half of it. So the letters stand where a label puts them,
// and the same text at the same place inks the same pixels whatever colour it is in.
constexpr int kInkedCoverage = 128;
// Room around a text's measured box for glyphs that reach beyond it.
constexpr int kTextMargin = 2;

// The pixels from one corner to the other, both included, whichever way round they come.
QRect spanning(const QPoint& a, const QPoint& b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
quint32 opaque(ColourValue colour) {
    const quint32 value = quint32(colour);
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}
int scaled(int pixels, double ratio) {
    return int(std::lround(double(pixels) * ratio));
}
bool isWhole(double ratio) {
    return ratio == std::floor(ratio);
}
QImage blankImage(const QSize& size, QImage::Format format) {
    QImage image(size, format);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

RasterSurface::RasterSurface(const Settings& settings, double devicePixelRatio)
    : DrawingSurface(settings), m_ratio(devicePixelRatio) {
    const QImage usualScreen = blankImage(QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(surfaceFont(), &usualScreen);
    m_lineHeight = float(twips::fromPixels(metrics.height()));
    m_ascent = metrics.ascent();
    makeLayer();
}

void RasterSurface::makeLayer() {
    m_layer = blankImage(layerSize(m_ratio), QImage::Format_ARGB32_Premultiplied);
    m_layerSize = m_layer.size();
    m_stride = m_layer.bytesPerLine() / qsizetype(sizeof(quint32));
    m_font = surfaceFont();
    m_font.setPointSizeF(m_font.pointSizeF() * m_ratio);
    m_lastPixel = toDevice(m_lastX, m_lastY);
}

void RasterSurface::setDevicePixelRatio(double ratio) {
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    makeLayer();
    for (Picture& picture : m_pictures)
        placePicture(picture);
    markDirty(m_layer.rect());
}

QSize RasterSurface::outerPixelSize() {
    return twips::size(int(DrawingSurface::kWidth), int(DrawingSurface::kHeight));
}

QSize RasterSurface::innerPixelSize() {
    return outerPixelSize() - QSize(2 * kBorderPixels, 2 * kBorderPixels);
}

QSize RasterSurface::layerSize(double devicePixelRatio) {
    const QSize inner = innerPixelSize();
    return QSize(scaled(inner.width(), devicePixelRatio), scaled(inner.height(), devicePixelRatio));
}

QFont RasterSurface::surfaceFont() {
    return controlFont(12.0);
}

void RasterSurface::placePicture(Picture& picture) const {
    picture.topLeft = toDevice(float(picture.topLeftTwips.x()), float(picture.topLeftTwips.y()));
    if (m_ratio == 1.0) {
        picture.shown = picture.image;
        return;
    }
    // At its own size on the screen; between whole ratios its pixels are blended, as the
    // toolkit shows pictures there, not repeated unevenly.
    const QSize size(scaled(picture.image.width(), m_ratio), scaled(picture.image.height(), m_ratio));
    picture.shown = picture.image.scaled(size, Qt::IgnoreAspectRatio,
                                         isWhole(m_ratio) ? Qt::FastTransformation : Qt::SmoothTransformation);
    picture.shown.setDevicePixelRatio(1.0);
}

int RasterSurface::addPicture(const QImage& image, int leftTwips, int topTwips) {
    Picture picture{image, QPoint(leftTwips, topTwips), true, {}, {}};
    placePicture(picture);
    m_pictures.push_back(std::move(picture));
    markDirty(pictureRect(int(m_pictures.size()) - 1));
    return int(m_pictures.size()) - 1;
}

void RasterSurface::setPictureVisible(int index, bool visible) {
    Picture& picture = m_pictures.at(std::size_t(index));
    if (picture.visible == visible)
        return;
    picture.visible = visible;
    markDirty(pictureRect(index));
}

bool RasterSurface::isPictureVisible(int index) const {
    return m_pictures.at(std::size_t(index)).visible;
}

QRect RasterSurface::pictureRect(int index) const {
    const Picture& picture = m_pictures.at(std::size_t(index));
    return QRect(picture.topLeft, picture.shown.size());
}

// Unlike clear, this leaves the current position where it is.
void RasterSurface::forgetDrawings() {
    m_layer.fill(Qt::transparent);
    markDirty(m_layer.rect());
}

void RasterSurface::paintArea(QPainter& painter, const QRect& area) const {
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, colours::toQColor(backgroundColour()));
    for (const Picture& picture : m_pictures) {
        if (picture.visible)
            painter.drawImage(picture.topLeft, picture.shown);
    }
    painter.drawImage(area.topLeft(), m_layer, area);
    painter.restore();
}

QImage RasterSurface::composite() const {
    QImage image(m_layer.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintArea(painter, image.rect());
    return image;
}

QRect RasterSurface::takeDirtyArea() {
    // Left beyond right means nothing has been marked. Marks are made from unclipped outlines and
    // may reach outside the layer, so they are cut back here.
    const QRect area =
        m_dirtyLeft > m_dirtyRight
            ? QRect()
            : QRect(QPoint(m_dirtyLeft, m_dirtyTop), QPoint(m_dirtyRight, m_dirtyBottom)).intersected(m_layer.rect());
    m_dirtyLeft = m_dirtyTop = kCleanLow;
    m_dirtyRight = m_dirtyBottom = kCleanHigh;
    return area;
}

QPen RasterSurface::pen(ColourValue colour) const {
    QPen pen(colours::toQColor(colour));
    const int width = strokeWidth();
    pen.setWidth(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The corners are inclusive. A rectangle wholly outside the layer ends up with an empty range
// after clamping and writes nothing.
void RasterSurface::fillPixels(quint32* pixels, int left, int top, int right, int bottom, quint32 pixel) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_layerSize.width() - 1);
    bottom = std::min(bottom, m_layerSize.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        quint32* row = pixels + qsizetype(y) * m_stride;
        for (int x = left; x <= right; ++x)
            row[x] = pixel;
    }
}

// Every primitive takes its places through here, so that drawing and erasing the same thing
// meet the same device pixels.
QPoint RasterSurface::toDevice(float x, float y) const {
    return QPoint(twips::toDevicePixels(x, m_ratio), twips::toDevicePixels(y, m_ratio));
}

// Points and boxes are axis-parallel and by far the most numerous primitives (a wave step
// draws 81 of each, an emission step 505), so they are written straight into the layer.
// A box is drawn from the current position, which is nearly always the point just set.
QPoint RasterSurface::pixelOf(float x, float y) {
    if (x != m_lastX || y != m_lastY) {
        m_lastX = x;
        m_lastY = y;
        m_lastPixel = toDevice(x, y);
    }
    return m_lastPixel;
}

void RasterSurface::paintPoint(float x, float y, ColourValue colour) {
    const QPoint centre = pixelOf(x, y);
    const QRect dot = stroked(QRect(centre, centre));
    // bits() detaches the layer if a copy shares its pixels, so the pointer is fetched anew for
    // each primitive and not kept.
    fillPixels(reinterpret_cast<quint32*>(m_layer.bits()), dot.left(), dot.top(), dot.right(), dot.bottom(),
               opaque(colour));
    markDirty(dot.left(), dot.top(), dot.right(), dot.bottom());
}

void RasterSurface::paintLine(float x1, float y1, float x2, float y2, ColourValue colour) {
    const QPoint from = toDevice(x1, y1);
    const QPoint to = toDevice(x2, y2);
    if (from == to) {
        // A line that starts where it ends leaves a dot of pen width.
        paintPoint(x1, y1, colour);
        return;
    }
    QPainter painter(&m_layer);
    painter.setPen(pen(colour));
    painter.drawLine(from, to);
    markDirty(stroked(spanning(from, to)).adjusted(-kRasterMargin, -kRasterMargin, kRasterMargin, kRasterMargin));
}

void RasterSurface::paintBox(float x1, float y1, float x2, float y2, ColourValue colour) {
    const QRect outline = stroked(spanning(pixelOf(x1, y1), toDevice(x2, y2)));
    const int width = strokeWidth();
    // The inner edges of the outline; under solid fill what lies between them is filled.
    const int innerLeft = outline.left() + width, innerRight = outline.right() - width;
    const int innerTop = outline.top() + width, innerBottom = outline.bottom() - width;
    const int left = std::max(outline.left(), 0), right = std::min(outline.right(), m_layerSize.width() - 1);
    const int top = std::max(outline.top(), 0), bottom = std::min(outline.bottom(), m_layerSize.height() - 1);
    quint32* const pixels = reinterpret_cast<quint32*>(m_layer.bits());
    const quint32 pixel = opaque(colour);
    const bool filled = solidFill();
    const quint32 fill = opaque(fillColour());
    // Row by row in one pass: an emission step draws 505 of these boxes.
    for (int y = top; y <= bottom; ++y) {
        quint32* const row = pixels + qsizetype(y) * m_stride;
        if (y < innerTop || y > innerBottom) {
            for (int x = left; x <= right; ++x)
                row[x] = pixel;
            continue;
        }
        const int leftEnd = std::min(innerLeft - 1, right), rightStart = std::max(innerRight + 1, left);
        for (int x = left; x <= leftEnd; ++x)
            row[x] = pixel;
        for (int x = rightStart; x <= right; ++x)
            row[x] = pixel;
        if (filled) {
            for (int x = std::max(innerLeft, left), end = std::min(innerRight, right); x <= end; ++x)
                row[x] = fill;
        }
    }
    markDirty(outline.left(), outline.top(), outline.right(), outline.bottom());
}

void RasterSurface::paintCircle(float x, float y, float radius, ColourValue colour) {
    const QPoint centre = toDevice(x, y);
    const int r = int(std::lround(double(radius) * m_ratio / twips::kPerPixel));
    QPainter painter(&m_layer);
    painter.setPen(pen(colour));
    painter.setBrush(solidFill() ? QBrush(colours::toQColor(fillColour())) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, r, r);
    const int reach = r + kRasterMargin;
    markDirty(stroked(QRect(centre, centre)).adjusted(-reach, -reach, reach, reach));
}

void RasterSurface::paintText(float x, float y, const QString& text, ColourValue colour) {
    const QFontMetrics metrics(m_font, &m_layer);
    // The glyphs' coverage in a box around the text, its baseline origin at `origin`.
    const QRect box = metrics.boundingRect(text)
                          .united(QRect(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()))
                          .adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
    QImage coverage = blankImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&coverage);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(-box.topLeft(), text);
    }
    // The baseline where a label on this screen has it: its place in pixels, scaled.
    const QPoint origin = toDevice(x, y) + QPoint(0, int(std::lround(m_ascent * m_ratio))) + box.topLeft();
    const int top = std::max(0, -origin.y()), bottom = std::min(box.height(), m_layerSize.height() - origin.y());
    const int left = std::max(0, -origin.x()), right = std::min(box.width(), m_layerSize.width() - origin.x());
    quint32* const pixels = reinterpret_cast<quint32*>(m_layer.bits());
    const quint32 pixel = opaque(colour);
    int inkedLeft = kCleanLow, inkedTop = kCleanLow, inkedRight = kCleanHigh, inkedBottom = kCleanHigh;
    for (int y = top; y < bottom; ++y) {
        const QRgb* const covered = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        quint32* const row = pixels + qsizetype(origin.y() + y) * m_stride + origin.x();
        for (int x = left; x < right; ++x) {
            if (qAlpha(covered[x]) >= kInkedCoverage) {
                row[x] = pixel;
                inkedLeft = std::min(inkedLeft, x);
                inkedRight = std::max(inkedRight, x);
                inkedTop = std::min(inkedTop, y);
                inkedBottom = y;
            }
        }
    }
    // Exactly the pixels inked: the box the font reports may end above a descender.
    if (inkedLeft <= inkedRight)
        markDirty(origin.x() + inkedLeft, origin.y() + inkedTop, origin.x() + inkedRight, origin.y() + inkedBottom);
}

void RasterSurface::paintClear() {
    m_layer.fill(Qt::transparent);
    markDirty(m_layer.rect());
}

float RasterSurface::lineHeight() const {
    return m_lineHeight;
}
