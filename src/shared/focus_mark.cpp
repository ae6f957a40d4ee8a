// SPDX-License-Identifier: GPL-2.0-or-later
#include "focus_mark.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {
// The style's rounded corner (Fusion rounds its button outline by 2 pixels).
constexpr qreal kCornerRadius = 2.0;

// The style keeps the outline's colour to itself, so it is read from a small plain button that
// the style paints focused, at the middle of its top edge, where the outline runs straight.
QColor sampledOutline(QStyle* style, const QPalette& palette) {
    QImage sample(24, 12, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QStyleOptionButton option;
    option.rect = sample.rect();
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_HasFocus |
                   QStyle::State_KeyboardFocusChange | QStyle::State_Active;
    QPainter painter(&sample);
    style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, nullptr);
    painter.end();
    return sample.pixelColor(sample.width() / 2, 0);
}
} // namespace

bool showsFocusMark(const QWidget* control) {
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QColor focusMarkColour(const QWidget* control) {
    // The window's palette: a graphical button's own holds its face colour as the button colour.
    return sampledOutline(control->style(), control->window()->palette());
}

void drawFocusOutline(QPainter& painter, const QRectF& area, qreal lineWidth, qreal radius, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, lineWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = lineWidth / 2;
    painter.drawRoundedRect(area.adjusted(half, half, -half, -half), radius, radius);
    painter.restore();
}

void paintFocusMark(const QWidget* control, QPainter& painter, const QRect& area) {
    if (!showsFocusMark(control))
        return;
    drawFocusOutline(painter, QRectF(area), 1.0, kCornerRadius, focusMarkColour(control));
}
