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
// Rounds to the nearest pixel, halves upwards: the pixel p with 15p − 7.5 ≤ value < 15p + 7.5.
// Drawing calls need it hundreds of times a step, so it is done in double arithmetic alone:
// adding and taking away 1.5 × 2^52 rounds the quotient to a whole number, and two exact
// comparisons settle the halves and the last bit of the product.
inline int toPixels(float value) {
    constexpr double kPixelsPerTwip = 1.0 / kPerPixel;
    constexpr double kRounding = 6755399441055744.0;
    const double exact = double(value);
    double pixel = (exact * kPixelsPerTwip + kRounding) - kRounding;
    const double centre = pixel * kPerPixel;
    if (exact >= centre + kPerPixel / 2.0)
        pixel += 1.0;
    else if (exact < centre - kPerPixel / 2.0)
        pixel -= 1.0;
    return int(pixel);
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
