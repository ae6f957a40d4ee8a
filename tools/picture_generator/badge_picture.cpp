// SPDX-License-Identifier: GPL-2.0-or-later
// The badge: a small brass-framed plate with a ruby rod sending out its red beam.
#include "badge_parts.h"
#include "paint_helpers.h"
#include "picture_recipe.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace badge {

void paintPlate(QPainter& p, const QRectF& rect, qreal cornerRadius) {
    QLinearGradient plate(0, rect.top() - 0.75, 0, rect.bottom() + 0.75);
    plate.setColorAt(0.0, QColor(70, 80, 120));
    plate.setColorAt(0.5, QColor(28, 32, 60));
    plate.setColorAt(1.0, QColor(12, 14, 28));
    p.setPen(QPen(QColor(210, 180, 90), 1.5));
    p.setBrush(plate);
    p.drawRoundedRect(rect, cornerRadius, cornerRadius);
}

void paintRodAndBeam(QPainter& p, qreal beamEnd) {
    // The beam, glowing outwards from the rod's end.
    for (int w = 7; w >= 1; w -= 2) {
        QColor glow(255, 40, 30, w == 1 ? 255 : 40);
        p.setPen(QPen(glow, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(33, 13), QPointF(beamEnd, 13));
    }
    p.setPen(QPen(QColor(255, 220, 210), 1));
    p.drawLine(QPointF(33, 13), QPointF(beamEnd, 13));

    // The ruby rod, a small shaded cylinder.
    QLinearGradient rod(0, 8, 0, 18);
    rod.setColorAt(0.0, QColor(255, 150, 160));
    rod.setColorAt(0.35, QColor(220, 20, 50));
    rod.setColorAt(1.0, QColor(90, 0, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(rod);
    p.drawRoundedRect(QRectF(8, 8, 26, 10), 2, 2);
    QRadialGradient end(QPointF(34, 13), 6);
    end.setColorAt(0.0, QColor(255, 255, 255));
    end.setColorAt(0.4, QColor(255, 90, 80));
    end.setColorAt(1.0, QColor(255, 0, 0, 0));
    p.setBrush(end);
    p.drawEllipse(QPointF(34, 13), 6, 6);

    // A spiral of the flash lamp round the rod.
    p.setPen(QPen(QColor(230, 230, 255, 200), 1));
    for (int x = 10; x <= 30; x += 4)
        p.drawArc(QRectF(x, 6, 3, 14), 90 * 16, 180 * 16);
}

} // namespace badge

namespace {

QImage paintBadge() {
    QImage image = paint::canvas(QSize(100, 26), QColor(20, 24, 40));
    QPainter p(&image);
    paint::prepare(p);
    badge::paintPlate(p, QRectF(0.75, 0.75, 98.5, 24.5), 5);
    badge::paintRodAndBeam(p, 95);
    return image;
}

} // namespace

std::vector<PictureRecipe> badgePictures() {
    return {{QStringLiteral("badge.jpg"), QSize(100, 26), paintBadge}};
}
