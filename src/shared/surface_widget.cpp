#include "surface_widget.h"

#include "twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kBorder = RasterSurface::kBorderPixels;
const QEvent::Type kRequestUpdate = QEvent::Type(QEvent::registerEventType());
} // namespace

SurfaceWidget::SurfaceWidget(const DrawingSurface::Settings& settings, int leftTwips, int topTwips, QWidget* parent)
    : QWidget(parent), m_surface(settings) {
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
}

// A sunken single border: dark above and left, light below and right.
void SurfaceWidget::paintBorder(QPainter& painter) const {
    const QRect outer = rect();
    painter.fillRect(outer, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(outer.topLeft() + QPoint(1, 1), outer.topRight() + QPoint(-1, 1));
    painter.drawLine(outer.topLeft() + QPoint(1, 1), outer.bottomLeft() + QPoint(1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

bool SurfaceWidget::event(QEvent* event) {
    if (event->type() == kRequestUpdate) {
        // Painted here and now: this request already waited for the step's last drawing call,
        // and asking for a paint later would cost the paced delay another turn of the pump.
        repaint(m_surface.takeDirtyArea().translated(kBorder, kBorder));
        return true;
    }
    return QWidget::event(event);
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
    return QWidget::eventFilter(watched, event);
}
