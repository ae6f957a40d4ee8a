#include "form_window.h"

#include "control_font.h"
#include "twips.h"

#include <QCloseEvent>
#include <QMouseEvent>

FormWindow::FormWindow(const QString& title, int clientWidthTwips, int clientHeightTwips, int leftTwips, int topTwips)
    : QWidget(nullptr) {
    setWindowTitle(title);
    setFont(controlFont(12.0));
    resize(twips::size(clientWidthTwips, clientHeightTwips));
    move(twips::point(leftTwips, topTwips));
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    m_pressedOnBackground = event->button() == Qt::LeftButton;
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressedOnBackground && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressedOnBackground = false;
    event->accept();
    if (click && m_backgroundClick)
        m_backgroundClick();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window is never closed for good: with no handler the close box only hides it.
    event->ignore();
    if (m_close)
        m_close();
    else
        hide();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shownBefore && m_firstFocus) {
        m_shownBefore = true;
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    }
}
