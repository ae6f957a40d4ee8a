// SPDX-License-Identifier: GPL-2.0-or-later
#include "drawing_surface.h"

#include "number_text.h"

PrintItem::PrintItem(int number) : m_text(number_text::printed(number)) {}
PrintItem::PrintItem(double number) : m_text(number_text::printed(number)) {}

// The pen width gets its own copy because setPenWidth changes it later, while m_settings stays as
// given.
DrawingSurface::DrawingSurface(const Settings& settings) : m_settings(settings), m_penWidth(settings.penWidth) {}

void DrawingSurface::setPoint(float x, float y, ColourValue colour) {
    paintPoint(x, y, colour);
    m_currentX = x;
    m_currentY = y;
}

// Steps add up: from (100, 50), a step of (20, -10) paints at (120, 40), and the next step counts
// from there.
void DrawingSurface::setPointBy(float dx, float dy, ColourValue colour) {
    setPoint(m_currentX + dx, m_currentY + dy, colour);
}

void DrawingSurface::drawLine(float x1, float y1, float x2, float y2, ColourValue colour) {
    paintLine(x1, y1, x2, y2, colour);
    m_currentX = x2;
    m_currentY = y2;
}

void DrawingSurface::drawLineBy(float dx, float dy) {
    drawLine(m_currentX, m_currentY, m_currentX + dx, m_currentY + dy, m_foreground);
}

// With a negative step the second corner lies left of or above the first; paintBox gets the
// corners unsorted.
void DrawingSurface::drawBoxBy(float dx, float dy, ColourValue colour) {
    const float x2 = m_currentX + dx;
    const float y2 = m_currentY + dy;
    paintBox(m_currentX, m_currentY, x2, y2, colour);
    m_currentX = x2;
    m_currentY = y2;
}

// The current position stays at the centre, so repeated calls draw concentric circles.
void DrawingSurface::drawCircle(float radius, ColourValue colour) {
    paintCircle(m_currentX, m_currentY, radius, colour);
}

// Items are joined without separators; an empty list still moves down one line.
void DrawingSurface::print(std::initializer_list<PrintItem> items) {
    QString joined;
    for (const PrintItem& item : items)
        joined += item.text();
    paintText(m_currentX, m_currentY, joined, m_foreground);
    m_currentX = 0.0f;
    m_currentY += lineHeight();
}

// Foreground colour and pen width survive a clear.
void DrawingSurface::clear() {
    paintClear();
    m_currentX = 0.0f;
    m_currentY = 0.0f;
}
