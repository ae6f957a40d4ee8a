// SPDX-License-Identifier: GPL-2.0-or-later
#include "hidden_window_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
} // namespace

void HiddenWindowFilter::installOnce() {
    // The application owns the filter and deletes it; the QPointer then turns null, so a later
    // application object gets a filter of its own.
    static QPointer<HiddenWindowFilter> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new HiddenWindowFilter(application);
    application->installEventFilter(installed);
}

bool HiddenWindowFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type()) || !watched->isWidgetType())
        return false;
    // Only a window that has been hidden counts: one never shown yet can get no input from
    // the platform, only from code.
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window->isVisible() || !window->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return false;
    // Accepted as well as filtered: an ignored mouse or wheel event would be offered to the parent
    // widget next.
    event->accept();
    return true;
}
