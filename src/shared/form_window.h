#pragma once

#include "clickable_widget.h"

#include <functional>

// A top-level window of the program: its title, its client area and screen place in twips,
// and the two things a window itself can be asked: a click on its background (the client
// area outside every control) and its title bar's close box. While it is hidden it takes no
// input at all.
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

private:
    std::function<void()> m_backgroundClick;
    std::function<void()> m_close;
    QWidget* m_firstFocus = nullptr;
    bool m_shownBefore = false;
};
