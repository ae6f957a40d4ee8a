// SPDX-License-Identifier: GPL-2.0-or-later
#include "surface_widget.h"

#include "bevel.h"
#include "focus_mark.h"
#include "twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kBorder = RasterSurface::kBorderPixels;
const QEvent::Type kRequestUpdate = QEvent::Type(QEvent::registerEventType());

// Where the drawing area starts, in device pixels: the border's logical width at the ratio.
int insetAt(double ratio) {
    return int(std::lround(kBorder * ratio));
}
} // namespace

SurfaceWidget::SurfaceWidget(const DrawingSurface::Settings& settings, int leftTwips, int topTwips, QWidget* parent)
    : ClickableWidget(parent), m_surface(settings, devicePixelRatioF()) {
    setGeometry(QRect(twips::point(leftTwips, topTwips), RasterSurface::outerPixelSize()));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.setDirtyHandler([this] { QCoreApplication::postEvent(this, new QEvent(kRequestUpdate)); });
    if (parent)
        parent->window()->installEventFilter(this);
}

SurfaceWidget::DeviceFrame SurfaceWidget::deviceFrame(double ratio, const QSize& deviceSize) {
    const int inset = insetAt(ratio);
    const QRect drawingArea(QPoint(inset, inset), RasterSurface::layerSize(ratio));
    // The outer ring as wide as a pixel is on this screen, leaving the inner ring at least one
    // device pixel on every side.
    const int narrowest =
        std::min({inset, deviceSize.width() - 1 - drawingArea.right(), deviceSize.height() - 1 - drawingArea.bottom()});
    const int outerRing = std::max(1, std::min(int(std::lround(ratio)), narrowest - 1));
    return DeviceFrame{drawingArea, outerRing};
}

void SurfaceWidget::followScreen() {
    const double ratio = devicePixelRatioF();
    if (ratio == m_surface.devicePixelRatio())
        return;
    m_surface.setDevicePixelRatio(ratio);
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    followScreen();
    QPainter painter(this);
    painter.save();
    if (!paintInDevicePixels(painter, event->rect()))
        paintOnOtherScale(painter, event->rect());
    painter.restore();
    // Just inside the border, over the drawing's edge only while the surface has the focus.
    paintFocusMark(this, painter, QRect(QPoint(kBorder, kBorder), RasterSurface::innerPixelSize()));
}

bool SurfaceWidget::paintInDevicePixels(QPainter& painter, const QRect& asked) const {
    const double ratio = m_surface.devicePixelRatio();
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), ratio) ||
        !qFuzzyCompare(toDevice.m22(), ratio))
        return false;
    // From here on a unit is a device pixel, counted from the widget's first one, which is where
    // the toolkit rounds the widget's place to.
    const QPointF exact(toDevice.dx(), toDevice.dy());
    const QPoint first(qRound(exact.x()), qRound(exact.y()));
    const QPointF shift = (QPointF(first) - exact) / ratio;
    painter.setWorldTransform(QTransform(1.0 / ratio, 0.0, 0.0, 1.0 / ratio, shift.x(), shift.y()));
    const auto column = [&](int x) { return qRound(exact.x() + x * ratio) - first.x(); };
    const auto row = [&](int y) { return qRound(exact.y() + y * ratio) - first.y(); };
    const QSize deviceSize(column(width()), row(height()));
    const QRect area(QPoint(column(asked.left()), row(asked.top())),
                     QPoint(column(asked.right() + 1) - 1, row(asked.bottom() + 1) - 1));
    const DeviceFrame frame = deviceFrame(ratio, deviceSize);
    // Nearly every paint is a drawing step's changed area, well inside the border.
    if (!frame.drawingArea.contains(area))
        paintBorder(painter, deviceSize, frame);
    const QRect inner = area.intersected(frame.drawingArea).translated(-frame.drawingArea.topLeft());
    if (!inner.isEmpty()) {
        painter.translate(frame.drawingArea.topLeft());
        m_surface.paintArea(painter, inner);
    }
    return true;
}

// A sunken single border: dark above and left, light below and right.
void SurfaceWidget::paintBorder(QPainter& painter, const QSize& deviceSize, const DeviceFrame& frame) const {
    const QRect outer(QPoint(0, 0), deviceSize);
    const int ring = frame.outerRing;
    painter.fillRect(outer, palette().color(QPalette::Window));
    fillBevelRing(painter, outer, outer.adjusted(ring, ring, -ring, -ring), palette().color(QPalette::Mid),
                  palette().color(QPalette::Light));
    fillBevelRing(painter, outer.adjusted(ring, ring, -ring, -ring), frame.drawingArea,
                  palette().color(QPalette::Shadow), palette().color(QPalette::Window));
}

// Painted into something of another scale than the screen's (a picture taken of the widget at
// another size): the drawing area as a person sees it, scaled to its place.
void SurfaceWidget::paintOnOtherScale(QPainter& painter, const QRect& area) const {
    const QRect drawingArea(QPoint(kBorder, kBorder), RasterSurface::innerPixelSize());
    if (!drawingArea.contains(area)) {
        const QRect outer = rect();
        painter.fillRect(outer, palette().color(QPalette::Window));
        drawBevelRing(painter, outer, palette().color(QPalette::Mid), palette().color(QPalette::Light));
        drawBevelRing(painter, outer.adjusted(1, 1, -1, -1), palette().color(QPalette::Shadow),
                      palette().color(QPalette::Window));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(drawingArea), m_surface.composite());
}

QRect SurfaceWidget::logicalArea(const QRect& layerArea) const {
    const double ratio = m_surface.devicePixelRatio();
    if (layerArea.isEmpty() || ratio == 1.0)
        return layerArea.translated(kBorder, kBorder);
    // In the window's device pixels, where the toolkit rounds a logical place p to round(p × ratio).
    const QPoint place = mapTo(window(), QPoint(0, 0));
    const QPointF first(qRound(place.x() * ratio) + insetAt(ratio), qRound(place.y() * ratio) + insetAt(ratio));
    const QPointF from = (first + QPointF(layerArea.topLeft())) / ratio;
    const QPointF to = (first + QPointF(layerArea.bottomRight() + QPoint(1, 1))) / ratio;
    return QRect(QPoint(int(std::floor(from.x())), int(std::floor(from.y()))) - place,
                 QPoint(int(std::ceil(to.x())) - 1, int(std::ceil(to.y())) - 1) - place);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    ClickableWidget::mousePressEvent(event);
}

bool SurfaceWidget::event(QEvent* event) {
    if (event->type() == kRequestUpdate) {
        // Painted here and now: this request already waited for the step's last drawing call,
        // and asking for a paint later would cost the paced delay another turn of the pump.
        repaint(logicalArea(m_surface.takeDirtyArea()));
        return true;
    }
    if (event->type() == QEvent::ScreenChangeInternal)
        followScreen();
    return ClickableWidget::event(event);
}

bool SurfaceWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window()) {
        if (event->type() == QEvent::Hide) {
            m_windowWasHidden = true;
        } else if (event->type() == QEvent::Show && m_windowWasHidden) {
            m_windowWasHidden = false;
            m_surface.forgetDrawings();
        }
    }
    return ClickableWidget::eventFilter(watched, event);
}
