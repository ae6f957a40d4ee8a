// SPDX-License-Identifier: GPL-2.0-or-later
#include "form_window.h"

#include "control_font.h"
#include "hidden_window_filter.h"
#include "twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {
int placeAlong(int start, int length, int areaStart, int areaLength) {
    const int past = start + length - (areaStart + areaLength);
    if (past > 0)
        start -= past;
    return std::max(start, areaStart);
}
} // namespace

QPoint placeInside(const QRect& frame, const QRect& area) {
    return {placeAlong(frame.x(), frame.width(), area.x(), area.width()),
            placeAlong(frame.y(), frame.height(), area.y(), area.height())};
}

FormWindow::FormWindow(const QString& title, int clientWidthTwips, int clientHeightTwips, int leftTwips, int topTwips)
    : ClickableWidget(nullptr) {
    HiddenWindowFilter::installOnce();
    setObjectName(title);
    setWindowTitle(title);
    setFont(controlFont(12.0));
    resize(twips::size(clientWidthTwips, clientHeightTwips));
    move(twips::point(leftTwips, topTwips));
    connect(this, &ClickableWidget::clicked, this, [this] {
        if (m_backgroundClick)
            m_backgroundClick();
    });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window is never closed for good: with no handler the close box only hides it.
    event->ignore();
    // Another program can ask a hidden window to close; like any other input, that does nothing.
    if (!isVisible())
        return;
    if (m_close)
        m_close();
    else
        hide();
}

void FormWindow::showEvent(QShowEvent* event) {
    // Scaled, Qt asks the window manager for sizes in steps of what one pixel becomes (2 device
    // pixels at 1.5), counted from a base of minus one step, so that an odd size such as 855 is
    // cut to 854. Counted from the window's own size, the steps keep it whole. Qt hands the base
    // on only to a window that exists, as this one does from here on, before it is mapped.
    setBaseSize(size());
    QWidget::showEvent(event);
    // A window's place is that of its frame (pos()); before the first show the toolkit's frame
    // rectangle can lie the frame's width away from it.
    keepInsideScreen(pos());
    if (!m_shownBefore && m_firstFocus) {
        m_shownBefore = true;
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    frameMayHaveChanged();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frameMayHaveChanged();
}

void FormWindow::frameMayHaveChanged() {
    // A maximised or full-screen window is where the window manager put it.
    if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        frameMargins() != m_frameMargins)
        keepInsideScreen(m_place);
}

QMargins FormWindow::frameMargins() const {
    const QRect frame = frameGeometry(), client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void FormWindow::keepInsideScreen(QPoint place) {
    // The stored places were chosen for a larger screen than a classroom projector's 1024 × 768,
    // where part of a window would lie off the screen, out of reach without a window manager.
    // A window manager puts its frame on after the window is shown, and while it does, the
    // toolkit reports the window at passing places; the place asked for stays the one to keep.
    const QRect frame(place, frameGeometry().size());
    m_frameMargins = frameMargins();
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    m_place = placeInside(frame, screen->availableGeometry());
    if (m_place != place)
        move(m_place);
}
