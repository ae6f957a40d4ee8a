// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "clickable_widget.h"
#include "colours.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <utility>

// The standard controls of the program's windows, with the behaviour the windows rely on.

// Places a control by its left, top, width and height in twips.
void placeControl(QWidget* control, int left, int top, int width, int height);

// Lays siblings on top of one another: the first in the list in front.
void stackFrontToBack(std::initializer_list<QWidget*> frontMostFirst);

// Chains the focus from one control to the next in the order given.
void chainTabOrder(std::initializer_list<QWidget*> order);

// Gives each control the name the window's design gives it (Command1, HScroll1, Image1, ...),
// by which tests and accessibility tools find it.
void nameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls);

// A command button: clicked with the mouse, and with Space, Enter or Return while it has the
// focus. Each press of a double click is a click of its own. Its caption keeps some button face
// free on both sides: a caption that would come nearer the edges is painted slightly condensed.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    // The button face left free of the caption on each side, in pixels.
    static constexpr int kCaptionMargin = 3;

    CommandButton(const QString& text, double pointSize, QWidget* parent);
    // The graphical style: a flat face of the button's own background colour inside a raised
    // bevel, which sinks while the button is held down.
    void setGraphicalColour(ColourValue colour);
    // The font the caption is painted in, for the button's present text and size.
    QFont captionFont() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea() const;

    std::optional<QColor> m_graphicalColour;
};

// A horizontal scroll bar with a range, an arrow step and a track step. valueChanged follows
// every change of the value, by the user or by code, and only a change. Right and End move
// it towards the maximum, Left and Home towards the minimum; the wheel turned down adds.
// It shows a focus mark while it has the focus, as the buttons do, and has no context menu.
class ScrollBarControl : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarControl(int minimum, int maximum, int value, int arrowStep, int trackStep, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A label: its text wrapped inside its box. It takes clicks, so they never reach the window's
// background, and takes no focus.
class LabelControl : public QLabel {
    Q_OBJECT
public:
    LabelControl(const QString& text, double pointSize, QWidget* parent);
    void setTextColour(ColourValue colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An image control: a picture at its natural size, clipped by its parent; on a scaled display
// one picture pixel covers one pixel of the window. It takes clicks whether or not anything
// listens to them.
class ImageControl : public ClickableWidget {
    Q_OBJECT
public:
    ImageControl(const QImage& picture, int leftTwips, int topTwips, QWidget* parent);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// Decodes one of the pictures carried inside the program, on the caller's thread; a null image
// if it is missing.
QImage loadPicture(const QString& resourcePath);
