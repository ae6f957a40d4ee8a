// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A left click at a point of a shown window's client area, delivered the way the platform
// delivers it: to whichever visible control lies in front there, or to the window itself.
inline void clickInWindow(QWidget* window, QPoint clientPoint) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, clientPoint);
}

// The control a click at that point reaches, or the window itself for its background.
inline QWidget* controlAt(QWidget* window, QPoint clientPoint) {
    QWidget* child = window->childAt(clientPoint);
    return child ? child : window;
}
