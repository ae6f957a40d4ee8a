#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Every place and size in the program is given in twips, 15 to a pixel.
namespace twips {
constexpr int kPerPixel = 15;

constexpr int toPixels(int value) {
    return value >= 0 ? (value + kPerPixel / 2) / kPerPixel : -((-value + kPerPixel / 2) / kPerPixel);
}
constexpr int fromPixels(int pixels) {
    return pixels * kPerPixel;
}

// Drawing coordinates arrive in single precision and may be fractional or negative.
// Rounds to the nearest pixel, halves upwards. The floor is written out: drawing calls need
// it hundreds of times a step, and the library floor is a call on baseline x86-64.
inline int toPixels(float value) {
    const double scaled = double(value) / kPerPixel + 0.5;
    const int truncated = int(scaled);
    return scaled < double(truncated) ? truncated - 1 : truncated;
}

constexpr QRect rect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
constexpr QSize size(int width, int height) {
    return QSize(toPixels(width), toPixels(height));
}
constexpr QPoint point(int x, int y) {
    return QPoint(toPixels(x), toPixels(y));
}
} // namespace twips
