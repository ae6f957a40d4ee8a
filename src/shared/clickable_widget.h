// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

// A widget that raises Click the way the platform's picture boxes, image controls and window
// backgrounds do: a left press followed by a left release inside the widget. The second press
// of a double click raises DblClick there instead, which nothing in this program handles, so
// it makes no Click (buttons differ: they click on both presses).
class ClickableWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
