// SPDX-License-Identifier: GPL-2.0-or-later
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
// Rounds a place given in twips, already scaled, to the nearest pixel, halves upwards: the
// pixel p with 15p − 7.5 ≤ value < 15p + 7.5. Drawing calls need it hundreds of times a step,
// so it is done in double arithmetic alone: adding and taking away 1.5 × 2^52 rounds the
// quotient to a whole number, and two exact comparisons settle the halves and the last bit of
// the product.
inline int roundedPixel(double value) {
    constexpr double kPixelsPerTwip = 1.0 / kPerPixel;
    constexpr double kRounding = 6755399441055744.0;
    double pixel = (value * kPixelsPerTwip + kRounding) - kRounding;
    const double centre = pixel * kPerPixel;
    if (value >= centre + kPerPixel / 2.0)
        pixel += 1.0;
    else if (value < centre - kPerPixel / 2.0)
        pixel -= 1.0;
    return int(pixel);
}

inline int toPixels(float value) {
    return roundedPixel(double(value));
}

// The device pixel of a place in twips on a screen with `ratio` device pixels to a pixel. The
// place is scaled first and then rounded by the one rule above, so at ratio 1 it is toPixels,
// and drawing and erasing at the same place meet the same device pixel at any ratio.
inline int toDevicePixels(float value, double ratio) {
    return roundedPixel(double(value) * ratio);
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
