#pragma once

#include "colours.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <initializer_list>
#include <vector>

// The standard controls of the program's windows, with the behaviour the windows rely on.

// Places a control by its left, top, width and height in twips.
void placeControl(QWidget* control, int left, int top, int width, int height);

// Lays siblings on top of one another: the first in the list in front.
void stackFrontToBack(std::initializer_list<QWidget*> frontMostFirst);

// Chains the focus from one control to the next in the order given.
void chainTabOrder(std::initializer_list<QWidget*> order);

// A command button: clicked with the mouse, and with Space, Enter or Return while it has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& text, double pointSize, QWidget* parent);
    // The graphical style that shows a background colour of its own.
    void setGraphicalColour(ColourValue colour);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A horizontal scroll bar with a range, an arrow step and a track step. valueChanged follows
// every change of the value, by the user or by code, and only a change.
class ScrollBarControl : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarControl(int minimum, int maximum, int value, int arrowStep, int trackStep, QWidget* parent);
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

// An image control: a picture at its natural size, clipped by its parent. It takes clicks
// whether or not anything listens to them.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(const QImage& picture, int leftTwips, int topTwips, QWidget* parent);
    const QImage& picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    bool m_pressed = false;
};

// Loads one of the pictures carried inside the program; a null image if it is missing. A
// picture decoded ahead is waited for and handed over, and is then no longer held there.
QImage loadPicture(const QString& resourcePath);
// Starts decoding pictures side by side, each on a thread of its own, while the caller goes on
// (for the pictures of a window about to be made). Each thread ends when its picture is loaded.
void decodePicturesAhead(const std::vector<QString>& resourcePaths);
