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

QPoint toPixel(float x, float y) {
    return QPoint(twips::toPixels(x), twips::toPixels(y));
}

// The pixels from one corner to the other, both included, whichever way round they come.
QRect spanning(const QPoint& a, const QPoint& b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
quint32 opaque(ColourValue colour) {
    const quint32 value = quint32(colour);
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}
} // namespace

RasterSurface::RasterSurface(const Settings& settings)
    : DrawingSurface(settings), m_layer(innerPixelSize(), QImage::Format_ARGB32_Premultiplied), m_font(surfaceFont()),
      m_layerSize(m_layer.size()), m_stride(m_layer.bytesPerLine() / qsizetype(sizeof(quint32))) {
    m_layer.setDotsPerMeterX(kDotsPerMeter);
    m_layer.setDotsPerMeterY(kDotsPerMeter);
    m_layer.fill(Qt::transparent);
}

QSize RasterSurface::outerPixelSize() {
    return twips::size(int(DrawingSurface::kWidth), int(DrawingSurface::kHeight));
}

QSize RasterSurface::innerPixelSize() {
    return outerPixelSize() - QSize(2 * kBorderPixels, 2 * kBorderPixels);
}

QFont RasterSurface::surfaceFont() {
    QFont font = controlFont(12.0);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int RasterSurface::addPicture(const QImage& image, int leftTwips, int topTwips) {
    m_pictures.push_back({image, twips::point(leftTwips, topTwips), true});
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
    return QRect(picture.topLeft, picture.image.size());
}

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
            painter.drawImage(picture.topLeft, picture.image);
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
    pen.setWidth(penWidth());
    pen.setCapStyle(penWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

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

// Points and boxes are axis-parallel and by far the most numerous primitives (a wave step
// draws 81 of each, an emission step 505), so they are written straight into the layer.
// A box is drawn from the current position, which is nearly always the point just set.
QPoint RasterSurface::pixelOf(float x, float y) {
    if (x != m_lastX || y != m_lastY) {
        m_lastX = x;
        m_lastY = y;
        m_lastPixel = toPixel(x, y);
    }
    return m_lastPixel;
}

void RasterSurface::paintPoint(float x, float y, ColourValue colour) {
    const QPoint centre = pixelOf(x, y);
    const QRect dot = stroked(QRect(centre, centre));
    fillPixels(reinterpret_cast<quint32*>(m_layer.bits()), dot.left(), dot.top(), dot.right(), dot.bottom(),
               opaque(colour));
    markDirty(dot.left(), dot.top(), dot.right(), dot.bottom());
}

void RasterSurface::paintLine(float x1, float y1, float x2, float y2, ColourValue colour) {
    const QPoint from = toPixel(x1, y1);
    const QPoint to = toPixel(x2, y2);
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
    const QRect outline = stroked(spanning(pixelOf(x1, y1), toPixel(x2, y2)));
    const int width = penWidth();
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
    const QPoint centre = toPixel(x, y);
    const int r = int(std::lround(double(radius) / twips::kPerPixel));
    QPainter painter(&m_layer);
    painter.setPen(pen(colour));
    painter.setBrush(solidFill() ? QBrush(colours::toQColor(fillColour())) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, r, r);
    const int reach = r + kRasterMargin;
    markDirty(stroked(QRect(centre, centre)).adjusted(-reach, -reach, reach, reach));
}

void RasterSurface::paintText(float x, float y, const QString& text, ColourValue colour) {
    const QPoint topLeft = toPixel(x, y);
    const QFontMetrics metrics(m_font, &m_layer);
    QPainter painter(&m_layer);
    painter.setFont(m_font);
    painter.setPen(colours::toQColor(colour));
    painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    markDirty(QRect(topLeft, QSize(metrics.horizontalAdvance(text) + 2, metrics.height())).adjusted(-2, 0, 2, 0));
}

void RasterSurface::paintClear() {
    m_layer.fill(Qt::transparent);
    markDirty(m_layer.rect());
}

float RasterSurface::lineHeight() const {
    const QFontMetrics metrics(m_font, &m_layer);
    return float(twips::fromPixels(metrics.height()));
}
