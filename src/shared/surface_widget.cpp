#include "surface_widget.h"

#include "bevel.h"
#include "focus_mark.h"
#include "twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kBorder = RasterSurface::kBorderPixels;
const QEvent::Type kRequestUpdate = QEvent::Type(QEvent::registerEventType());
} // namespace

SurfaceWidget::SurfaceWidget(const DrawingSurface::Settings& settings, int leftTwips, int topTwips, QWidget* parent)
    : ClickableWidget(parent), m_surface(settings) {
    setGeometry(QRect(twips::point(leftTwips, topTwips), RasterSurface::outerPixelSize()));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.setDirtyHandler([this] { QCoreApplication::postEvent(this, new QEvent(kRequestUpdate)); });
    if (parent)
        parent->window()->installEventFilter(this);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect drawingArea(QPoint(kBorder, kBorder), RasterSurface::innerPixelSize());
    // Nearly every paint is a drawing step's changed area, well inside the border.
    if (!drawingArea.contains(event->rect()))
        paintBorder(painter);
    const QRect inner = event->rect().intersected(drawingArea).translated(-kBorder, -kBorder);
    if (inner.isEmpty())
        return;
    painter.translate(kBorder, kBorder);
    m_surface.paintArea(painter, inner);
    // Just inside the border, over the drawing's edge only while the surface has the focus.
    paintFocusMark(this, painter, QRect(QPoint(0, 0), RasterSurface::innerPixelSize()));
}

// A sunken single border: dark above and left, light below and right.
void SurfaceWidget::paintBorder(QPainter& painter) const {
    const QRect outer = rect();
    painter.fillRect(outer, palette().color(QPalette::Window));
    drawBevelRing(painter, outer, palette().color(QPalette::Mid), palette().color(QPalette::Light));
    drawBevelRing(painter, outer.adjusted(1, 1, -1, -1), palette().color(QPalette::Shadow),
                  palette().color(QPalette::Window));
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    ClickableWidget::mousePressEvent(event);
}

bool SurfaceWidget::event(QEvent* event) {
    if (event->type() == kRequestUpdate) {
        // Painted here and now: this request already waited for the step's last drawing call,
        // and asking for a paint later would cost the paced delay another turn of the pump.
        repaint(m_surface.takeDirtyArea().translated(kBorder, kBorder));
        return true;
    }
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
