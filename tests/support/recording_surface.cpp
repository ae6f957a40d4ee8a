// SPDX-License-Identifier: GPL-2.0-or-later
#include "recording_surface.h"

#include <algorithm>

// Each paint override appends one entry to a single list, in call order, so a test can check what
// was drawn without looking at pixels. The pen width is read at the moment of the call, so a later
// change leaves earlier entries as they were.
RecordingSurface::RecordingSurface(const Settings& settings) : DrawingSurface(settings) {}

// Copies the matching entries in call order; the copies stay valid after forget().
std::vector<RecordingSurface::Op> RecordingSurface::opsOfKind(Kind kind) const {
    std::vector<Op> result;
    std::copy_if(m_ops.begin(), m_ops.end(), std::back_inserter(result),
                 [kind](const Op& op) { return op.kind == kind; });
    return result;
}

int RecordingSurface::count(Kind kind) const {
    return int(std::count_if(m_ops.begin(), m_ops.end(), [kind](const Op& op) { return op.kind == kind; }));
}

// A point, like a circle or a text, has one position, stored in both coordinate pairs.
void RecordingSurface::paintPoint(float x, float y, ColourValue colour) {
    m_ops.push_back({Kind::Point, x, y, x, y, 0, colour, penWidth(), {}});
}

void RecordingSurface::paintLine(float x1, float y1, float x2, float y2, ColourValue colour) {
    m_ops.push_back({Kind::Line, x1, y1, x2, y2, 0, colour, penWidth(), {}});
}

void RecordingSurface::paintBox(float x1, float y1, float x2, float y2, ColourValue colour) {
    m_ops.push_back({Kind::Box, x1, y1, x2, y2, 0, colour, penWidth(), {}});
}

void RecordingSurface::paintCircle(float x, float y, float radius, ColourValue colour) {
    m_ops.push_back({Kind::Circle, x, y, x, y, radius, colour, penWidth(), {}});
}

void RecordingSurface::paintText(float x, float y, const QString& text, ColourValue colour) {
    m_ops.push_back({Kind::Text, x, y, x, y, 0, colour, penWidth(), text});
}

// The background colour in force goes into the colour field.
void RecordingSurface::paintClear() {
    m_ops.push_back({Kind::Clear, 0, 0, 0, 0, 0, backgroundColour(), penWidth(), {}});
}
