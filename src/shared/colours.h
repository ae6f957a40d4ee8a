// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

// Colour values keep red in the low byte, then green, then blue: 0x0000FF is red.
using ColourValue = std::int32_t;

namespace colours {
constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kWhite = 0xFFFFFF;
constexpr ColourValue kRed = 0x0000FF;
constexpr ColourValue kGreen = 0x00FF00;
constexpr ColourValue kMagenta = 0xFF00FF;
constexpr ColourValue kPulseRed = 0x4040FF;
constexpr ColourValue kLaserButton = 0x8080FF;

inline QColor toQColor(ColourValue value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline ColourValue fromQColor(const QColor& colour) {
    return ColourValue(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}
} // namespace colours
