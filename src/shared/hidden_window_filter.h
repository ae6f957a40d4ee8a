// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

// A hidden window takes no input. Mouse and key events that the platform queued for a window
// before it was hidden still reach its controls afterwards (a click on "exit" and one on
// "start" in quick succession: the second would start a run in the hidden window); this
// filter drops every such event before any control sees it, buttons and scroll bars included.
class HiddenWindowFilter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application once; later calls do nothing.
    static void installOnce();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
