#include "raster_surface.h"

#include "control_font.h"
#include "twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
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
} // namespace

RasterSurface::RasterSurface(const Settings& settings)
    : DrawingSurface(settings), m_layer(innerPixelSize(), QImage::Format_ARGB32_Premultiplied), m_font(surfaceFont()) {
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

void RasterSurface::markDirty(const QRect& area) {
    if (m_dirty)
        m_dirty(area.intersected(m_layer.rect()));
}

QPen RasterSurface::pen(ColourValue colour) const {
    QPen pen(colours::toQColor(colour));
    pen.setWidth(penWidth());
    pen.setCapStyle(penWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void RasterSurface::paintPoint(float x, float y, ColourValue colour) {
    const int width = penWidth();
    const QPoint centre = toPixel(x, y);
    const QRect dot(centre.x() - width / 2, centre.y() - width / 2, width, width);
    QPainter painter(&m_layer);
    painter.fillRect(dot, colours::toQColor(colour));
    markDirty(dot);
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
    const int margin = penWidth() + 1;
    markDirty(spanning(from, to).adjusted(-margin, -margin, margin, margin));
}

void RasterSurface::paintBox(float x1, float y1, float x2, float y2, ColourValue colour) {
    const QRect box = spanning(toPixel(x1, y1), toPixel(x2, y2));
    QPainter painter(&m_layer);
    painter.setPen(pen(colour));
    painter.setBrush(solidFill() ? QBrush(colours::toQColor(fillColour())) : QBrush(Qt::NoBrush));
    // QRect's width counts both edges; drawRect wants the distance between them.
    painter.drawRect(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)));
    const int margin = penWidth() + 1;
    markDirty(box.adjusted(-margin, -margin, margin, margin));
}

void RasterSurface::paintCircle(float x, float y, float radius, ColourValue colour) {
    const QPoint centre = toPixel(x, y);
    const int r = int(std::lround(double(radius) / twips::kPerPixel));
    QPainter painter(&m_layer);
    painter.setPen(pen(colour));
    painter.setBrush(solidFill() ? QBrush(colours::toQColor(fillColour())) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, r, r);
    const int margin = r + penWidth() + 1;
    markDirty(QRect(centre, centre).adjusted(-margin, -margin, margin, margin));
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
