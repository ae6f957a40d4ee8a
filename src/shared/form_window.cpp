#include "form_window.h"

#include "control_font.h"
#include "hidden_window_filter.h"
#include "twips.h"

#include <QCloseEvent>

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
    if (!m_shownBefore && m_firstFocus) {
        m_shownBefore = true;
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    }
}
