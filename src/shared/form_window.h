// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "clickable_widget.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

// Where a window's frame goes when it is shown: where it stands if it lies wholly inside the
// screen's free area; else moved just enough to lie inside, and with its top-left corner inside
// along a side where it is larger than that area.
QPoint placeInside(const QRect& frame, const QRect& area);

// A top-level window of the program: its title, its client area and screen place in twips,
// and the two things a window itself can be asked: a click on its background (the client
// area outside every control) and its title bar's close box. While it is hidden it takes no
// input at all, close requests included. Shown, it lies inside its screen's free area.
class FormWindow : public ClickableWidget {
    Q_OBJECT
public:
    FormWindow(const QString& title, int clientWidthTwips, int clientHeightTwips, int leftTwips, int topTwips);

    // Runs once, when the window manager creates the window, before it is first shown.
    virtual void Form_Load() {}

    void setBackgroundClickHandler(std::function<void()> handler) { m_backgroundClick = std::move(handler); }
    // With no handler the close box just hides the window; it is never closed for good.
    void setCloseHandler(std::function<void()> handler) { m_close = std::move(handler); }

    // A control to give the focus whenever the window opens.
    void setFirstFocus(QWidget* widget) { m_firstFocus = widget; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepInsideScreen(QPoint place);
    void frameMayHaveChanged();
    QMargins frameMargins() const;

    std::function<void()> m_backgroundClick;
    std::function<void()> m_close;
    QWidget* m_firstFocus = nullptr;
    bool m_shownBefore = false;
    // The window frame as it was when the window was last kept inside: a window manager puts
    // its frame on only after the window is shown, and the place is then checked again.
    QMargins m_frameMargins;
    QPoint m_place; // where the frame was last put
};
