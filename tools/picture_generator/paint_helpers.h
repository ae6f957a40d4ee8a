// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace paint {
// A blank picture of the given size, ready to paint on with antialiasing.
QImage canvas(const QSize& size, const QColor& fill = Qt::black);
void prepare(QPainter& painter);
// Fine film grain, so that large gradients do not band in the JPEG.
void addGrain(QImage& image, int amplitude, unsigned seed);
// A separable box blur, run three times, which comes close to a Gaussian; alpha is blurred too.
// Beyond the picture's edges the pixels either repeat outwards (so borders do not darken) or
// count as transparent (so a glow fades out at the edge of its layer).
enum class Edges { Repeat, Transparent };
void blur(QImage& image, int radius, Edges edges = Edges::Repeat);
} // namespace paint
