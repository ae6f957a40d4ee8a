// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon for the desktop: the badge's plate, rod and beam on a square plate, the
// rod rising to the upper right so that its beam has room. Painted at each size it is
// installed at, with a transparent surround.
#include "badge_parts.h"
#include "paint_helpers.h"
#include "picture_recipe.h"

namespace {

// The plate is this many badge units square.
constexpr qreal plateUnits = 40;

QImage paintIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint::prepare(p);
    p.scale(pixels / plateUnits, pixels / plateUnits);
    badge::paintPlate(p, QRectF(0.75, 0.75, plateUnits - 1.5, plateUnits - 1.5), 6);

    // Along the rising diagonal, a little smaller than on the badge: the rod's start (badge
    // x 8) near the lower left corner, its end just past the middle, and the beam ending short
    // of the frame at the upper right.
    constexpr qreal scale = 0.8;
    constexpr qreal reach = 19; // from the middle to either end, in plate units
    p.translate(plateUnits / 2, plateUnits / 2);
    p.rotate(-45);
    p.scale(scale, scale);
    p.translate(-(8 + reach / scale), -13);
    badge::paintRodAndBeam(p, 8 + 2 * reach / scale);
    return image;
}

} // namespace

std::vector<PictureRecipe> iconPictures() {
    std::vector<PictureRecipe> icons;
    for (int pixels : {48, 128, 256})
        icons.push_back({QStringLiteral("icons/ruby_laser-%1.png").arg(pixels), QSize(pixels, pixels),
                         [pixels] { return paintIcon(pixels); }});
    return icons;
}
