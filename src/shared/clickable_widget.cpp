// SPDX-License-Identifier: GPL-2.0-or-later
#include "clickable_widget.h"

#include <QMouseEvent>

void ClickableWidget::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Depending on the platform the second press arrives as a press and then this event, or
    // as this event alone; either way the release that follows completes no click.
    m_pressed = false;
    event->accept();
}

void ClickableWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
