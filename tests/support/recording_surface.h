// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"

#include <QString>
#include <vector>

// A drawing surface that keeps a list of the primitives it was asked for, with the
// coordinates exactly as they arrived (single precision) and the settings in force.
class RecordingSurface : public DrawingSurface {
public:
    enum class Kind { Point, Line, Box, Circle, Text, Clear };

    struct Op {
        Kind kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        float radius = 0;
        ColourValue colour = 0;
        int penWidth = 0;
        QString text;
    };

    // One printed line is this many twips high.
    static constexpr float kLineHeight = 240.0f;

    explicit RecordingSurface(const Settings& settings = Settings());

    const std::vector<Op>& ops() const { return m_ops; }
    void forget() { m_ops.clear(); }
    std::vector<Op> opsOfKind(Kind kind) const;
    int count(Kind kind) const;

protected:
    void paintPoint(float x, float y, ColourValue colour) override;
    void paintLine(float x1, float y1, float x2, float y2, ColourValue colour) override;
    void paintBox(float x1, float y1, float x2, float y2, ColourValue colour) override;
    void paintCircle(float x, float y, float radius, ColourValue colour) override;
    void paintText(float x, float y, const QString& text, ColourValue colour) override;
    void paintClear() override;
    float lineHeight() const override { return kLineHeight; }

private:
    std::vector<Op> m_ops;
};
