// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint_helpers.h"

#include <algorithm>
#include <random>
#include <vector>

namespace paint {

QImage canvas(const QSize& size, const QColor& fill) {
    // RGB32 stores one QRgb per pixel, the layout addGrain and blur rely on when they cast scan
    // lines.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void addGrain(QImage& image, int amplitude, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-amplitude, amplitude);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One offset serves all three channels, so the grain is grey; amplitude 3 gives −3 to
            // 3. qRgb makes the pixel opaque.
            const int n = noise(random);
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
}

void blur(QImage& image, int radius, Edges edges) {
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        // The line is copied first, because the window still needs pixels that the loop has
        // already overwritten.
        std::vector<QRgb> source(static_cast<std::size_t>(length));
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
            };
            for (int i = 0; i < length; ++i)
                source[std::size_t(i)] = at(i);
            auto sample = [&](int i) {
                if (edges == Edges::Transparent && (i < 0 || i >= length))
                    return QRgb(0);
                return source[std::size_t(std::clamp(i, 0, length - 1))];
            };
            int a = 0, r = 0, g = 0, b = 0;
            auto add = [&](int i, int sign) {
                const QRgb c = sample(i);
                a += sign * qAlpha(c);
                r += sign * qRed(c);
                g += sign * qGreen(c);
                b += sign * qBlue(c);
            };
            // The window starts one sample short, and the main loop adds the last one before it
            // divides. With radius 2 it holds −2 to 1; at i = 0 sample 2 joins, the five are
            // averaged, and −2 leaves. The cost per pixel thus does not grow with the radius.
            for (int i = -radius; i < radius; ++i)
                add(i, 1);
            const int n = 2 * radius + 1;
            for (int i = 0; i < length; ++i) {
                add(i + radius, 1);
                // The divisor stays n at the borders too, since sample supplies a value for
                // positions outside the line.
                at(i) = qRgba(r / n, g / n, b / n, a / n);
                add(i - radius, -1);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

} // namespace paint
