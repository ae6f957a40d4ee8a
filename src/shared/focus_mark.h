// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>

class QPainter;
class QWidget;

// The mark of the keyboard focus on the controls that the style does not paint itself (the
// graphical buttons, the scroll bars and the drawing surfaces): the rounded outline that the
// style draws round a plain button while it has the focus, in the style's own colour. It
// shows while the control has the focus and the keyboard has been used in its window, as the
// style shows it on the plain buttons.

// Whether the control is to show the mark now.
bool showsFocusMark(const QWidget* control);

// The colour of the outline that the style draws round a focused plain button.
QColor focusMarkColour(const QWidget* control);

// Draws the outline along the inside of the area, in the painter's present coordinates: a line
// of the given width with corners of the given radius.
void drawFocusOutline(QPainter& painter, const QRectF& area, qreal lineWidth, qreal radius, const QColor& colour);

// Draws the mark along the inside of the area, given in the painter's present coordinates, if
// the control is to show it: a line one pixel of the window wide.
void paintFocusMark(const QWidget* control, QPainter& painter, const QRect& area);
