// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPainter>
#include <QRectF>

// The parts of the badge, in the badge's own units (its picture is 100 x 26 of them), so that
// the program's icon paints the same plate, rod and beam through a scaled painter.
namespace badge {
// The brass-framed plate filling rect, shaded from top to bottom.
void paintPlate(QPainter& p, const QRectF& rect, qreal cornerRadius);
// The ruby rod from x 8 to 34 along y 13, wound by the flash lamp, and its beam up to beamEnd.
void paintRodAndBeam(QPainter& p, qreal beamEnd);
} // namespace badge
