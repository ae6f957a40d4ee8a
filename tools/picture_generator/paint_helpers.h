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
} // namespace paint
