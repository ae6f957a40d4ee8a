// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures of the "about" window: the author's portrait and a QR code that tells a phone
// what the program is. The author is an invented person, drawn, not photographed.
#include "paint_helpers.h"
#include "picture_recipe.h"

#include <QByteArray>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#ifdef HAVE_QRENCODE
#include <qrencode.h>
#endif

namespace {

// ---------------------------------------------------------------------------------------
// The portrait. It is painted four times larger than it is saved and then scaled down,
// which gives the soft edges of a photograph; all coordinates are in the saved picture's
// pixels.

constexpr QSize kPortraitSize(115, 140);
// The canvas is therefore 460 by 560 pixels, and each saved pixel is made from a 4 by 4 block.
// Blur amounts written without this factor are in the large pixels.
constexpr int kOversample = 4;

// A transparent layer for soft light and shade, with a painter already scaled to the
// picture's coordinates.
struct SoftLayer {
    // As large as the oversampled canvas. Each user opens its own painter on it, scales that by
    // kOversample, and lets it end before blurring the image.
    QImage image;
    // A QImage made from a size and a format starts with undefined contents, so it has to be
    // cleared before anything translucent is painted on it.
    explicit SoftLayer(QSize size) : image(size, QImage::Format_ARGB32_Premultiplied) { image.fill(Qt::transparent); }
};

// Serves three ends: the filled face, the clip that keeps soft layers off the backdrop, and the
// area cut out of the loose hair strands. A change here therefore moves the hairline's shading
// too. The outline is roughly symmetrical about x = 57, from 34.5 to 79.5 at its widest given
// points.
QPainterPath faceOutline() {
    QPainterPath face;
    face.moveTo(57, 27);
    face.cubicTo(70, 27, 79, 35, 79.5, 50);
    face.cubicTo(80, 60, 78.5, 68, 74.5, 77.5);
    face.cubicTo(70.5, 86, 63.5, 93.5, 57, 93.8);
    face.cubicTo(50.5, 93.5, 43.5, 86, 39.5, 77.5);
    face.cubicTo(35.5, 68, 34, 60, 34.5, 50);
    face.cubicTo(35, 35, 44, 27, 57, 27);
    face.closeSubpath();
    return face;
}

// The lower edge runs inside the face outline: the forehead starts at y = 27 and the hairline lies
// at about 31 to 38. The hair must therefore be painted after the face, or the skin would cover
// its front.
QPainterPath hairOutline() {
    QPainterPath hair;
    hair.moveTo(33.2, 54);
    hair.cubicTo(30, 40, 33, 22, 46, 16.5);
    hair.cubicTo(56, 12, 70, 13.5, 77, 20);
    hair.cubicTo(84, 26, 84.5, 40, 81.2, 54);
    // Down the right temple, across the forehead with its receding corners, and back.
    hair.cubicTo(80.5, 47, 79.5, 41, 77.5, 36.5);
    hair.cubicTo(74, 33, 71, 30.5, 66, 31.5);
    hair.cubicTo(61, 32.5, 55, 30, 49, 31);
    hair.cubicTo(44, 32, 40, 34, 37.5, 38);
    hair.cubicTo(35.5, 42, 34.8, 48, 33.2, 54);
    hair.closeSubpath();
    return hair;
}

QPainterPath earOutline(bool left) {
    QPainterPath ear;
    if (left) {
        ear.moveTo(35.5, 54);
        ear.cubicTo(31.5, 51, 28.8, 54, 29.6, 59);
        ear.cubicTo(30.3, 64, 32, 70, 37, 71);
    } else {
        ear.moveTo(78.5, 54);
        ear.cubicTo(82.5, 51, 85.2, 54, 84.4, 59);
        ear.cubicTo(83.7, 64, 82, 70, 77, 71);
    }
    ear.closeSubpath();
    return ear;
}

void paintBackground(QPainter& p) {
    // A mottled studio backdrop, lighter behind the head on the side the light comes from.
    QRadialGradient backdrop(QPointF(38, 42), 105);
    // Beyond its radius of 105 the gradient keeps its last colour. The far corner (115, 140) is
    // about 125 away from the centre, so it gets the plain dark tone.
    backdrop.setColorAt(0.0, QColor(168, 176, 186));
    backdrop.setColorAt(0.45, QColor(112, 122, 136));
    backdrop.setColorAt(1.0, QColor(40, 45, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(backdrop);
    p.drawRect(QRectF(0, 0, kPortraitSize.width(), kPortraitSize.height()));
    // The sitter's shadow on the backdrop, thrown to the right and softened by distance.
    QRadialGradient shadow(QPointF(86, 66), 34);
    // The fade is circular with radius 34 while the ellipse is 50 high, so the shade has reached
    // zero before the ellipse's edge and no outline shows.
    shadow.setColorAt(0.0, QColor(20, 24, 32, 110));
    shadow.setColorAt(1.0, QColor(20, 24, 32, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(86, 66), 34, 50);
}

// Works on the image and opens its own painter on it, so the caller must have no other painter
// active there: a QImage takes one at a time.
void paintBackdropMottle(QImage& image) {
    SoftLayer mottle(image.size());
    {
        QPainter m(&mottle.image);
        paint::prepare(m);
        m.scale(kOversample, kOversample);
        m.setPen(Qt::NoPen);
        // A fixed seed makes a build paint the same blotches on every run.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> x(0, 115), y(0, 140), r(8, 22), a(0, 1);
        for (int i = 0; i < 22; ++i) {
            const bool light = a(random) < 0.5;
            // Alphas of 26 and 30 out of 255 tint the backdrop by about a tenth per blotch; where
            // blotches overlap, the tint adds up.
            m.setBrush(light ? QColor(220, 228, 236, 26) : QColor(20, 24, 34, 30));
            m.drawEllipse(QPointF(x(random), y(random)), r(random), r(random));
        }
    }
    // The inner block has ended the layer's painter by now, so all its drawing is in the image
    // before the blur reads it.
    paint::blur(mottle.image, 10 * kOversample);
    QPainter p(&image);
    // This painter is left unscaled because the layer already has the canvas's size.
    p.drawImage(0, 0, mottle.image);
}

// Works from back to front: neck, shirt, tie, collar, jacket. Each piece hides the raw edges of
// the one before, so the shapes underneath may be drawn wider than what is to be seen, and the
// order can't be changed freely.
void paintClothes(QPainter& p) {
    p.save();
    // Lifts the whole figure by 4. Shapes that end at y = 146 then end at 142, still below the
    // picture's lower edge at 140, so no gap opens at the bottom.
    p.translate(0, -4);
    // The neck, in the shade of the chin.
    QPainterPath neck;
    neck.moveTo(44.5, 80);
    neck.lineTo(69.5, 80);
    neck.cubicTo(69, 92, 70, 100, 72, 108);
    neck.lineTo(42, 108);
    neck.cubicTo(44, 100, 45, 92, 44.5, 80);
    // With both ends at y = 0 the colour changes across the picture alone; left of 44 and right of
    // 70 the end colours continue.
    QLinearGradient neckShade(44, 0, 70, 0);
    neckShade.setColorAt(0.0, QColor(196, 144, 116));
    neckShade.setColorAt(0.5, QColor(160, 110, 88));
    neckShade.setColorAt(1.0, QColor(96, 62, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(neckShade);
    p.drawPath(neck);
    // The chin's shadow falls across the top of the neck.
    QLinearGradient chinShadow(0, 84, 0, 100);
    // The same neck path is filled a second time, so the shadow can't spill over its sides. The
    // chin painted later reaches y = 93.8, which is 97.8 in these lifted coordinates; in the
    // middle just the weak tail of the shadow stays in view, with alpha about 23.
    chinShadow.setColorAt(0.0, QColor(60, 30, 24, 170));
    chinShadow.setColorAt(1.0, QColor(60, 30, 24, 0));
    p.setBrush(chinShadow);
    p.drawPath(neck);

    // The shirt front between the lapels.
    QPainterPath shirt;
    shirt.moveTo(39, 100);
    shirt.lineTo(75, 100);
    shirt.lineTo(72, 146);
    shirt.lineTo(42, 146);
    shirt.closeSubpath();
    QLinearGradient cotton(40, 0, 74, 0);
    cotton.setColorAt(0.0, QColor(238, 240, 244));
    cotton.setColorAt(0.6, QColor(200, 206, 216));
    cotton.setColorAt(1.0, QColor(140, 146, 160));
    p.setBrush(cotton);
    p.drawPath(shirt);

    // The tie.
    QPainterPath blade;
    blade.moveTo(54.6, 110.5);
    blade.lineTo(59.6, 110.5);
    blade.lineTo(62.3, 131);
    blade.lineTo(57.3, 146);
    blade.lineTo(52.0, 131);
    blade.closeSubpath();
    QLinearGradient silk(52, 0, 62, 0);
    silk.setColorAt(0.0, QColor(150, 40, 52));
    silk.setColorAt(0.5, QColor(112, 24, 38));
    silk.setColorAt(1.0, QColor(66, 12, 22));
    p.setBrush(silk);
    p.drawPath(blade);
    // Drawn after the blade and reaching down to 111.2, it covers the blade's flat top at 110.5.
    QPainterPath knot;
    knot.moveTo(53.4, 104.5);
    knot.lineTo(61.2, 104.5);
    knot.lineTo(59.8, 111.2);
    knot.lineTo(54.4, 111.2);
    knot.closeSubpath();
    QLinearGradient knotSilk(53, 104, 61, 111);
    knotSilk.setColorAt(0.0, QColor(172, 52, 64));
    knotSilk.setColorAt(1.0, QColor(80, 16, 28));
    p.setBrush(knotSilk);
    p.drawPath(knot);
    // A faint diagonal stripe on the tie.
    p.save();
    // The stripes run from x = 50 to 64, wider than the blade, and the clip trims them to its
    // slanted sides.
    p.setClipPath(blade);
    p.setPen(QPen(QColor(190, 150, 90, 110), 0.7));
    for (double y = 108; y < 145; y += 4.5)
        p.drawLine(QPointF(50, y), QPointF(64, y + 5));
    // Drops the clip again; otherwise the collar and the jacket would be cut to the shape of the
    // tie.
    p.restore();

    // The collar points, round the knot.
    QPainterPath leftCollar;
    leftCollar.moveTo(44.0, 95.5);
    leftCollar.cubicTo(47, 100, 51, 103, 55.2, 105.2);
    leftCollar.lineTo(51.2, 116);
    leftCollar.cubicTo(47, 110, 43.5, 105, 41.2, 100.5);
    leftCollar.closeSubpath();
    QPainterPath rightCollar;
    rightCollar.moveTo(70.0, 95.5);
    rightCollar.cubicTo(67, 100, 63, 103, 59.0, 105.2);
    rightCollar.lineTo(63.4, 116);
    rightCollar.cubicTo(67.5, 110, 70.8, 105, 73.0, 100.5);
    rightCollar.closeSubpath();
    p.setPen(QPen(QColor(120, 126, 138), 0.35));
    p.setBrush(QColor(246, 247, 250));
    p.drawPath(leftCollar);
    // Darker than the left point, since the light comes from the left. The two points have to be
    // drawn after the knot because their inner tips lie over its upper corners.
    p.setBrush(QColor(186, 192, 204));
    p.drawPath(rightCollar);

    // The jacket: shoulders sloping out of the picture, lapels meeting low on the chest.
    auto jacketHalf = [](bool left) {
        // Mirrors x about 57 for the right half, so one list of points gives both: 38.5 becomes
        // 75.5, and the outer edge at -1 becomes 115, the picture's right border. At the bottom
        // the halves end at 56 and 58.
        auto m = [left](double x) { return left ? x : 114.0 - x; };
        QPainterPath half;
        half.moveTo(m(-1), 146);
        half.lineTo(m(-1), 113);
        half.cubicTo(m(6), 105, m(22), 101, m(38.5), 98.5);
        half.lineTo(m(45.5), 110);
        half.lineTo(m(42.5), 113.5);
        half.lineTo(m(56.0), 146);
        half.closeSubpath();
        return half;
    };
    // One gradient in picture coordinates serves both halves, so the right one comes out darker
    // although its shape is the same.
    QLinearGradient tweed(0, 100, 114, 140);
    tweed.setColorAt(0.0, QColor(124, 106, 86));
    tweed.setColorAt(0.25, QColor(100, 84, 68));
    tweed.setColorAt(0.6, QColor(66, 54, 44));
    tweed.setColorAt(1.0, QColor(28, 23, 20));
    p.setPen(QPen(QColor(30, 24, 20), 0.4));
    p.setBrush(tweed);
    p.drawPath(jacketHalf(true));
    p.drawPath(jacketHalf(false));
    // The weave of the tweed.
    p.save();
    // Strokes are scattered over the whole width, and the clip to both halves together keeps them
    // off the shirt, tie and collar.
    p.setClipPath(jacketHalf(true).united(jacketHalf(false)));
    std::mt19937 random(5);
    std::uniform_real_distribution<double> ux(0, 115), uy(95, 146), unit(0, 1);
    for (int i = 0; i < 2500; ++i) {
        const QPointF at(ux(random), uy(random));
        const bool light = unit(random) < 0.5;
        p.setPen(QPen(light ? QColor(190, 170, 140, 40) : QColor(20, 14, 10, 60), 0.4));
        // Each thread is a diagonal 0.8 across, rising or falling with equal chance, about three
        // pixels on the large canvas. Scaling down blends the threads into a texture.
        p.drawLine(at, at + QPointF(0.8, unit(random) < 0.5 ? 0.8 : -0.8));
    }
    p.restore();
    // The lapels' rolled edges catch the light.
    p.setBrush(Qt::NoBrush);
    // These lines follow the inner edges of the jacket's halves and come after the weave, so that
    // no thread crosses them. The right one is darker, away from the light.
    p.setPen(QPen(QColor(150, 130, 108, 200), 0.8));
    QPainterPath leftEdge;
    leftEdge.moveTo(42.8, 113.8);
    leftEdge.lineTo(55.6, 146);
    p.drawPath(leftEdge);
    p.setPen(QPen(QColor(90, 76, 62, 200), 0.7));
    QPainterPath rightEdge;
    rightEdge.moveTo(71.2, 113.8);
    rightEdge.lineTo(58.4, 146);
    p.drawPath(rightEdge);
    // The lapels' outer folds.
    p.setPen(QPen(QColor(40, 32, 26, 160), 0.8));
    QPainterPath leftFold;
    leftFold.moveTo(38.5, 99.5);
    leftFold.cubicTo(37, 110, 42, 126, 47, 146);
    p.drawPath(leftFold);
    QPainterPath rightFold;
    rightFold.moveTo(75.5, 99.5);
    rightFold.cubicTo(77, 110, 72, 126, 67, 146);
    p.drawPath(rightFold);
    // The shoulder seams and the light on the near shoulder.
    p.setPen(QPen(QColor(40, 32, 26, 120), 0.6));
    p.drawLine(QPointF(16, 104), QPointF(19, 112));
    p.drawLine(QPointF(98, 104), QPointF(95, 112));
    // The glow fades out 18 from the shoulder, so filling the whole left half with it leaves no
    // edge; the right half gets none.
    QRadialGradient shoulderLight(QPointF(18, 104), 18);
    shoulderLight.setColorAt(0.0, QColor(200, 180, 150, 60));
    shoulderLight.setColorAt(1.0, QColor(200, 180, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shoulderLight);
    p.drawPath(jacketHalf(true));
    // Undoes the lift of 4 as well: the head is drawn in unshifted coordinates.
    p.restore();
}

// Expects a painter that is active on the canvas and already scaled; the image itself is asked for
// its size alone, to make layers that fit. Skin comes first, then the blurred shade and light,
// then the sharp features on top, which would lose their lines if they went under the soft layers.
void paintHead(QImage& image, QPainter& p) {
    const QPainterPath face = faceOutline();
    const QSize size = image.size();

    // Ears first, partly behind the face.
    for (bool left : {true, false}) {
        // Both gradients run from the ear's outer rim inwards, so the right one has its start at
        // the larger x: 85 to 77, against 29 to 37 on the left.
        QLinearGradient skin(left ? 29 : 85, 0, left ? 37 : 77, 0);
        skin.setColorAt(0.0, left ? QColor(226, 170, 146) : QColor(118, 76, 62));
        skin.setColorAt(1.0, left ? QColor(206, 150, 124) : QColor(150, 100, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawPath(earOutline(left));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(left ? QColor(150, 96, 80, 160) : QColor(70, 40, 34, 160), 0.6));
        QPainterPath fold;
        if (left) {
            fold.moveTo(33.8, 56);
            fold.cubicTo(31.5, 56, 31.5, 62, 34, 66);
        } else {
            fold.moveTo(80.2, 56);
            fold.cubicTo(82.5, 56, 82.5, 62, 80, 66);
        }
        p.drawPath(fold);
    }

    // The face's base colour: the light comes from the left.
    QLinearGradient skin(34, 0, 80, 0);
    skin.setColorAt(0.0, QColor(226, 178, 150));
    skin.setColorAt(0.35, QColor(236, 192, 164));
    skin.setColorAt(0.62, QColor(210, 160, 132));
    skin.setColorAt(1.0, QColor(140, 92, 74));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawPath(face);

    // Soft shade: the far cheek, eye sockets, under the brow ridge, beside and under the
    // nose, under the lower lip and along the jaw.
    SoftLayer shade(size);
    {
        QPainter s(&shade.image);
        paint::prepare(s);
        s.scale(kOversample, kOversample);
        s.setPen(Qt::NoPen);
        // The turning-away side of the face and the temples.
        s.setBrush(QColor(60, 28, 22, 190));
        // Spans x from 69 to 95, well past the face's edge at about 79.5. The overhang keeps the
        // shade dense up to the edge after blurring, and the clip below removes what lies outside.
        s.drawEllipse(QPointF(82, 64), 13, 32);
        s.setBrush(QColor(80, 40, 30, 70));
        s.drawEllipse(QPointF(35, 60), 3.5, 18);
        s.drawEllipse(QPointF(37, 42), 4, 8);
        s.drawEllipse(QPointF(77, 42), 5, 9);
        // The hollow under the far cheekbone.
        s.setBrush(QColor(80, 40, 30, 80));
        s.drawEllipse(QPointF(71, 75), 5, 7);
        s.setBrush(QColor(90, 50, 40, 90));
        // The sockets lie just above the eyes drawn later, which are centred at x = 47.5 and 66.8.
        // Moving an eye means moving its socket too.
        s.drawEllipse(QPointF(47.5, 56.5), 6.5, 3.8);
        s.drawEllipse(QPointF(67, 56.5), 6.5, 3.8);
        s.setBrush(QColor(90, 45, 35, 150));
        // The shadowed side of the nose and its cast shadow.
        QPainterPath noseSide;
        noseSide.moveTo(58.6, 57);
        noseSide.cubicTo(60.5, 62, 62, 67, 62.5, 71);
        noseSide.lineTo(60, 74);
        noseSide.cubicTo(59.5, 68, 58.5, 62, 57.6, 57);
        noseSide.closeSubpath();
        s.drawPath(noseSide);
        s.setBrush(QColor(80, 40, 30, 110));
        s.drawEllipse(QPointF(58.5, 74.6), 5.5, 1.8);
        s.setBrush(QColor(90, 45, 35, 80));
        s.drawEllipse(QPointF(57, 84.5), 5, 1.6);
        s.setBrush(QColor(80, 40, 30, 70));
        // Centred on the chin's lower edge, so just its upper half falls on the face and darkens
        // the underside of the jaw.
        s.drawEllipse(QPointF(57, 94), 16, 5);
        // The folds from the nose to the mouth's corners.
        s.setBrush(Qt::NoBrush);
        // Here the lines are stroked with no brush; a brush would fill the area between each open
        // curve and its chord.
        s.setPen(QPen(QColor(110, 60, 45, 90), 1.3));
        QPainterPath folds;
        folds.moveTo(51.5, 72);
        folds.cubicTo(49, 75, 48.2, 78, 49, 81);
        folds.moveTo(63, 72);
        folds.cubicTo(65.5, 75, 66.2, 78, 65.4, 81);
        s.drawPath(folds);
    }
    // Softened over twice as much as the light below, so shadows have wide borders while
    // highlights on the nose stay small.
    paint::blur(shade.image, 2 * kOversample);

    // Kept apart from the shade because it is combined in another mode and blurred less.
    SoftLayer light(size);
    {
        QPainter l(&light.image);
        paint::prepare(l);
        l.scale(kOversample, kOversample);
        l.setPen(Qt::NoPen);
        l.setBrush(QColor(255, 236, 220, 80));
        l.drawEllipse(QPointF(50, 38), 10, 5);
        l.drawEllipse(QPointF(44, 66), 5, 4);
        l.setBrush(QColor(255, 240, 228, 130));
        l.drawEllipse(QPointF(56.3, 64), 1.3, 6.0);
        l.setBrush(QColor(255, 244, 236, 170));
        l.drawEllipse(QPointF(55.8, 70.6), 1.6, 1.2);
        // A little warmth on the cheeks and nose.
        l.setBrush(QColor(255, 120, 110, 40));
        l.drawEllipse(QPointF(44, 72), 5, 4);
        l.drawEllipse(QPointF(69, 72), 4, 4);
        l.setBrush(QColor(255, 236, 220, 60));
        l.drawEllipse(QPointF(54, 89.5), 4.5, 2.2);
    }
    paint::blur(light.image, kOversample);

    p.save();
    // The clip must be set before the transform is reset: the face path is in picture coordinates
    // and is fixed to the canvas under the scale in force now. After the reset the layers are
    // drawn pixel for pixel; with the scale still on they would be enlarged four times again.
    p.setClipPath(face);
    p.resetTransform();
    p.drawImage(0, 0, shade.image);
    // Screen mode can brighten but not darken. A skin red of 210 under light of red 255 and alpha
    // 80 becomes 80 + 210 - 80 * 210 / 255, about 224, and no sum passes 255.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, light.image);
    p.restore();

    // A faint five-o'clock shadow on chin and jaw.
    {
        SoftLayer stubble(size);
        {
            QPainter s(&stubble.image);
            paint::prepare(s);
            s.scale(kOversample, kOversample);
            s.setPen(Qt::NoPen);
            s.setBrush(QColor(90, 70, 70, 36));
            QPainterPath jaw;
            // A crescent: out along the jaw to the chin at y = 94 and back higher up at 85.5,
            // which leaves the mouth free.
            jaw.moveTo(39, 74);
            jaw.cubicTo(44, 86, 52, 94, 57, 94);
            jaw.cubicTo(62, 94, 70, 86, 75.5, 74);
            jaw.cubicTo(70, 82, 65, 85, 57, 85.5);
            jaw.cubicTo(49, 85, 44, 82, 39, 74);
            s.drawPath(jaw);
        }
        // Blurring spreads the crescent past the jaw, so it is clipped to the face in the same way
        // as the shade and light.
        paint::blur(stubble.image, 2 * kOversample);
        p.save();
        p.setClipPath(face);
        p.resetTransform();
        p.drawImage(0, 0, stubble.image);
        p.restore();
    }

    // Eyebrows.
    p.setBrush(Qt::NoBrush);
    for (bool left : {true, false}) {
        // Mirrors x about 57, so the inner end at 53.2 becomes 60.8 for the right brow.
        auto m = [left](double x) { return left ? x : 114.0 - x; };
        QPainterPath brow;
        brow.moveTo(m(41.5), 52.4);
        brow.cubicTo(m(44), 49.6, m(49), 49.0, m(53.2), 50.8);
        p.setPen(QPen(left ? QColor(92, 78, 68) : QColor(70, 58, 52), 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brow);
        p.setPen(QPen(QColor(140, 128, 118, 140), 0.6, Qt::SolidLine, Qt::RoundCap));
        // A thinner, paler stroke half a pixel higher lies on the dark one and gives the brow a
        // lit upper edge.
        p.drawPath(brow.translated(0, -0.5));
    }

    // Eyes.
    for (bool left : {true, false}) {
        // All parts of an eye are placed from this centre, so an eye moves as a whole. The lenses
        // in paintGlasses have centres of their own, 47.3 and 67.0, and do not follow.
        const double cx = left ? 47.5 : 66.8;
        const double cy = 57.2;
        QPainterPath eye;
        eye.moveTo(cx - 4.3, cy + 0.2);
        eye.cubicTo(cx - 2.5, cy - 2.4, cx + 2.5, cy - 2.4, cx + 4.3, cy - 0.1);
        eye.cubicTo(cx + 2.5, cy + 1.8, cx - 2.5, cy + 1.8, cx - 4.3, cy + 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(left ? QColor(232, 226, 220) : QColor(196, 186, 180));
        p.drawPath(eye);
        p.save();
        // The opening reaches about 1.8 above the centre line and 1.4 below it, while the iris
        // reaches 2.0 above and 1.8 below. The clip cuts it at top and bottom, as lids do.
        p.setClipPath(eye);
        // The same shift of 0.5 to the right in both eyes keeps the gaze parallel; mirrored shifts
        // would make the eyes cross or diverge.
        const QPointF iris(cx + 0.5, cy - 0.1);
        QRadialGradient irisShade(iris, 1.9);
        irisShade.setColorAt(0.0, QColor(120, 92, 60));
        irisShade.setColorAt(0.7, QColor(86, 62, 42));
        irisShade.setColorAt(1.0, QColor(46, 32, 24));
        p.setBrush(irisShade);
        p.drawEllipse(iris, 1.9, 1.9);
        p.setBrush(QColor(14, 10, 10));
        p.drawEllipse(iris, 0.85, 0.85);
        // The upper lid's shadow on the eyeball.
        p.setBrush(QColor(60, 30, 24, 90));
        // Covers the band from cy - 3 to cy - 1.4; the clip leaves just the strip under the upper
        // lid.
        p.drawRect(QRectF(cx - 5, cy - 3, 10, 1.6));
        p.restore();
        p.setBrush(QColor(255, 255, 255, 230));
        // Drawn after the clip is dropped, up and to the left of the iris centre in both eyes,
        // towards the light.
        p.drawEllipse(iris + QPointF(-0.7, -0.6), 0.45, 0.45);
        // Lid lines.
        p.setBrush(Qt::NoBrush);
        QPainterPath upper;
        upper.moveTo(cx - 4.5, cy + 0.3);
        // A little wider and higher than the eye's own edge, 4.5 to each side against 4.3, so the
        // line covers the rim of the white.
        upper.cubicTo(cx - 2.5, cy - 2.6, cx + 2.5, cy - 2.6, cx + 4.5, cy - 0.1);
        p.setPen(QPen(QColor(52, 32, 28), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(upper);
        QPainterPath crease;
        crease.moveTo(cx - 3.8, cy - 1.6);
        crease.cubicTo(cx - 2, cy - 3.6, cx + 2, cy - 3.6, cx + 4, cy - 1.4);
        p.setPen(QPen(QColor(120, 70, 56, 120), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
        QPainterPath lower;
        lower.moveTo(cx - 3.8, cy + 0.7);
        lower.cubicTo(cx - 2, cy + 2.1, cx + 2, cy + 2.1, cx + 4, cy + 0.3);
        p.setPen(QPen(QColor(130, 80, 66, 110), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lower);
    }

    // Nose: wings and nostrils, the tip catching the light.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 70, 56, 170), 0.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath wings;
    // One path holds both wings as separate open curves; the empty brush set above keeps them from
    // being filled.
    wings.moveTo(53.4, 70.0);
    wings.cubicTo(52.0, 71.2, 52.3, 73.2, 54.2, 73.4);
    wings.moveTo(61.0, 70.0);
    wings.cubicTo(62.6, 71.2, 62.3, 73.3, 60.3, 73.5);
    p.drawPath(wings);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 36, 30, 200));
    p.drawEllipse(QPointF(55.2, 73.4), 1.1, 0.6);
    p.drawEllipse(QPointF(59.4, 73.4), 1.1, 0.6);

    // Mouth.
    QPainterPath upperLip;
    upperLip.moveTo(50.5, 80.6);
    upperLip.cubicTo(53, 79.2, 55.5, 78.6, 57.2, 79.4);
    upperLip.cubicTo(59, 78.6, 61.5, 79.2, 64, 80.4);
    upperLip.cubicTo(61, 81.0, 53.5, 81.0, 50.5, 80.6);
    // The pen is still off from the nostrils, so the lips get no outline.
    p.setBrush(QColor(160, 92, 84));
    p.drawPath(upperLip);
    QPainterPath lowerLip;
    lowerLip.moveTo(51.2, 80.9);
    lowerLip.cubicTo(54, 81.2, 60.5, 81.2, 63.4, 80.7);
    lowerLip.cubicTo(61.5, 83.6, 53, 83.6, 51.2, 80.9);
    QLinearGradient lip(51, 0, 64, 0);
    lip.setColorAt(0.0, QColor(196, 122, 110));
    lip.setColorAt(1.0, QColor(150, 86, 78));
    p.setBrush(lip);
    p.drawPath(lowerLip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(92, 44, 40), 0.55, Qt::SolidLine, Qt::RoundCap));
    QPainterPath parting;
    // Runs along the seam where the two lip shapes meet and hides any gap between them. It reaches
    // slightly beyond both corners, where the smile lines start.
    parting.moveTo(50.2, 80.5);
    parting.cubicTo(53.5, 81.4, 60.5, 81.4, 64.3, 80.3);
    p.drawPath(parting);
    // A slight smile in the corners.
    p.setPen(QPen(QColor(120, 66, 56, 140), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50.2, 80.5), QPointF(49.5, 79.8));
    p.drawLine(QPointF(64.3, 80.3), QPointF(65.0, 79.6));
    p.setPen(QPen(QColor(255, 230, 220, 120), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(54.5, 82.2), QPointF(57.5, 82.3));
}

// Needs the finished face under it. Three soft layers go on in turn: the solid mass, single
// strands over it, and a shade along the hairline. Each is blurred by itself and then drawn with
// the transform reset, since it already has the canvas's size.
void paintHair(QImage& image, QPainter& p) {
    const QPainterPath hair = hairOutline();
    // Salt-and-pepper hair, combed back to the right, lit from the left.
    QLinearGradient base(32, 14, 82, 50);
    base.setColorAt(0.0, QColor(150, 140, 130));
    base.setColorAt(0.5, QColor(98, 88, 80));
    base.setColorAt(1.0, QColor(50, 44, 40));
    // The mass of the hair has a soft edge against the backdrop.
    SoftLayer mass(image.size());
    {
        QPainter m(&mass.image);
        paint::prepare(m);
        m.scale(kOversample, kOversample);
        m.setPen(Qt::NoPen);
        m.setBrush(base);
        m.drawPath(hair);
    }
    // Two large pixels are half a saved pixel: enough to take the hard edge off without making the
    // outline hazy.
    paint::blur(mass.image, 2);
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, mass.image);
    p.restore();

    // Loose strands reach a little beyond the outline.
    QPainterPathStroker widen;
    // A stroke lies half on each side of its path, so a width of 2 lets strands reach 1 beyond the
    // hair.
    widen.setWidth(2.0);
    // Taking the face away keeps strands off the forehead. Where the hair overlaps the face, the
    // mass and the edge shade alone are seen.
    const QPainterPath reach = hair.united(widen.createStroke(hair)).subtracted(faceOutline());
    SoftLayer strands(image.size());
    {
        QPainter s(&strands.image);
        paint::prepare(s);
        s.scale(kOversample, kOversample);
        s.setClipPath(reach);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> unit(0, 1);
        for (int i = 0; i < 700; ++i) {
            // Starting points fill the box from x = 30 to 84 and y = 14 to 54 around the hair; the
            // clip drops what falls outside it.
            const double x = 30 + unit(random) * 54;
            const double y = 14 + unit(random) * 40;
            const double length = 4 + unit(random) * 7;
            const bool grey = unit(random) < 0.45;
            // Falls from 1.0 at the left to 0.1 at the right, so the alpha of a grey strand goes
            // from 160 down to 79. Dark strands keep 120 throughout.
            const double lightness = 1.0 - (x - 30) / 60;
            QColor c = grey ? QColor(200, 196, 190) : QColor(46, 38, 32);
            c.setAlpha(int((grey ? 70 + 90 * lightness : 120)));
            s.setPen(QPen(c, 0.35 + unit(random) * 0.3, Qt::SolidLine, Qt::RoundCap));
            // Strands sweep from the parting on the left over the crown to the right and
            // fall down at the sides.
            const double side = (x - 57) / 27;
            // The value of side runs from -1 at the left through 0 at the crown to 1 at the right.
            // A strand of length 10 goes 9 across and 1.5 down at the crown, but 7 across and 7.5
            // down at either side.
            const QPointF from(x, y);
            const QPointF to(x + length * (0.9 - 0.2 * std::abs(side)),
                             y + length * (0.15 + 0.6 * std::abs(side) * std::abs(side)));
            QPainterPath strand;
            strand.moveTo(from);
            // Raising the control point by 0.8 bows the strand upwards, by 0.4 at its middle.
            strand.quadTo((from + to) / 2 + QPointF(0, -0.8), to);
            s.drawPath(strand);
        }
    }
    paint::blur(strands.image, 1);
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, strands.image);
    p.restore();

    // A soft edge where the hair meets the forehead.
    SoftLayer edge(image.size());
    {
        QPainter e(&edge.image);
        paint::prepare(e);
        e.scale(kOversample, kOversample);
        e.setPen(QPen(QColor(90, 70, 60, 90), 1.2));
        e.setBrush(Qt::NoBrush);
        // Strokes the whole hair outline; the clip to the face further down leaves the part along
        // the forehead and temples.
        e.drawPath(hair);
    }
    paint::blur(edge.image, kOversample);
    p.save();
    p.resetTransform();
    // The transform has already been reset here, so the face path must be scaled by hand.
    // Unscaled, it would clip to a face a quarter of the size in the upper left corner.
    p.setClipPath(QTransform::fromScale(kOversample, kOversample).map(faceOutline()));
    p.drawImage(0, 0, edge.image);
    p.restore();
}

// Goes on last, since the frames and the glare lie over eyes, brows and hair.
void paintGlasses(QPainter& p) {
    // Thin metal frames; the lenses pick up a little of the light.
    for (bool left : {true, false}) {
        const double cx = left ? 47.3 : 67.0;
        // The lenses span x from 40.1 to 54.5 and from 59.8 to 74.2. The bridge and the side arms
        // below start at exactly these numbers, so a change of centre or width has to be carried
        // over to them.
        const QRectF lens(cx - 7.2, 52.2, 14.4, 10.4);
        QLinearGradient glare(lens.topLeft(), lens.bottomRight());
        // The glare is gone after about a third of the diagonal, so the eyes stay clear; the left
        // lens, nearer the light, shows more of it.
        glare.setColorAt(0.0, QColor(255, 255, 255, left ? 70 : 30));
        glare.setColorAt(0.35, QColor(255, 255, 255, 0));
        glare.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(QPen(left ? QColor(70, 62, 60) : QColor(46, 40, 40), 0.75));
        p.setBrush(glare);
        p.drawRoundedRect(lens, 3.6, 3.6);
        p.setPen(QPen(QColor(230, 226, 220, 150), 0.35));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // one runs from 110 to 160 degrees, the upper left corner.
        p.drawArc(lens.adjusted(0.4, 0.4, -0.4, -0.4), 110 * 16, 50 * 16);
    }
    p.setPen(QPen(QColor(70, 62, 60), 0.7));
    QPainterPath bridge;
    bridge.moveTo(54.5, 55.4);
    bridge.cubicTo(56, 54.2, 58.4, 54.2, 59.8, 55.4);
    p.drawPath(bridge);
    p.drawLine(QPointF(40.1, 55.0), QPointF(35.2, 56.0));
    p.setPen(QPen(QColor(40, 34, 34), 0.7));
    p.drawLine(QPointF(74.2, 55.0), QPointF(79.0, 56.0));
}

// Paints at four times the size, backdrop first and sitter last, then blurs, shrinks and adds
// grain. Each painter lives in its own block, because the steps between them open another painter
// on the same image or change its pixels directly.
QImage paintPortrait() {
    const QSize big = kPortraitSize * kOversample;
    QImage image(big, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        paint::prepare(p);
        p.scale(kOversample, kOversample);
        paintBackground(p);
    }
    paintBackdropMottle(image);
    {
        // The light falls off towards the corners.
        QPainter p(&image);
        paint::prepare(p);
        p.scale(kOversample, kOversample);
        QRadialGradient vignette(QPointF(50, 60), 95);
        // Clear up to 0.55 of the radius, about 52 from the centre, then darker outwards. It is
        // painted before the sitter, so it darkens the backdrop and leaves the jacket alone.
        vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
        vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(vignette);
        p.drawRect(QRectF(0, 0, kPortraitSize.width(), kPortraitSize.height()));
    }
    {
        QPainter p(&image);
        paint::prepare(p);
        p.scale(kOversample, kOversample);
        paintClothes(p);
        // The head covers the top of the neck, the hair covers the forehead and the glasses cover
        // both, so these calls must stay in this order.
        paintHead(image, p);
        paintHair(image, p);
        paintGlasses(p);
    }
    // The lens of a portrait camera is never quite as sharp as vector lines.
    paint::blur(image, 1);
    // Smooth scaling averages the large pixels, which gives the soft edges. The result is opaque,
    // so the alpha channel can be dropped.
    QImage portrait = image.scaled(kPortraitSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    // Added after shrinking: grain put on the large canvas would be mostly averaged away.
    paint::addGrain(portrait, 3, 2024);
    return portrait;
}

// ---------------------------------------------------------------------------------------
// The QR code.

constexpr QSize kCodeSize(178, 178);
// The QR standard asks for a blank margin of four modules on each side; without it scanners may
// fail to find the code.
constexpr int kQuietModules = 4;
const char* const kCodeText = "Рубиновый лазер — учебная программа по физике";

// Returns a null image when no code can be made, after telling the reason on stderr, so the caller
// has to test the result before saving it.
QImage paintCode() {
#ifdef HAVE_QRENCODE
    const QByteArray text(kCodeText);
    // Version 0 lets the library pick the smallest code that holds the text, so the number of
    // modules depends on the text. Level M still reads with about 15 percent of the code damaged.
    // The text goes in as raw bytes, and Cyrillic letters take two each in UTF-8.
    QRcode* code = QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M);
    if (code == nullptr) {
        std::fprintf(stderr, "code.jpg: the QR encoder refused the text\n");
        return {};
    }
    const int modules = code->width;
    // Rounds down to whole pixels. With 41 modules, for instance, 178 / (41 + 8) gives 3 pixels
    // per module. Above 170 modules the quotient is 0, which the next test catches.
    const int scale = kCodeSize.width() / (modules + 2 * kQuietModules);
    if (scale < 1) {
        // The encoder's result belongs to this function and must be released on this early return
        // too.
        QRcode_free(code);
        std::fprintf(stderr, "code.jpg: a QR code of %d modules does not fit\n", modules);
        return {};
    }
    QImage image = paint::canvas(kCodeSize, Qt::white);
    // Whole pixels per module, centred: the quiet zone takes up what is left over.
    const int offset = (kCodeSize.width() - modules * scale) / 2;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The library stores one byte per module, row by row; the lowest bit tells dark from
            // light and the others carry unrelated flags, so they are masked out.
            if ((code->data[y * modules + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                // Writes whole QRgb values, so the canvas must have 32 bits per pixel.
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(offset + y * scale + dy));
                // The end is exclusive, so neighbouring dark modules touch without overlapping.
                std::fill(line + offset + x * scale, line + offset + (x + 1) * scale, qRgb(0, 0, 0));
            }
        }
    }
    // Freed after the last read of its data; the image holds its own pixels.
    QRcode_free(code);
    return image;
#else
    // Without libqrencode there is nothing to make a real code with, and a fake one would
    // be worse than none.
    std::fprintf(stderr, "code.jpg: built without libqrencode (install libqrencode-dev and reconfigure)\n");
    return {};
#endif
}

} // namespace

// Nothing is painted here: the two functions are handed over uncalled. Each listed size is the
// same constant its function paints to, so the two can't drift apart.
std::vector<PictureRecipe> aboutPictures() {
    return {
        {QStringLiteral("portrait.jpg"), kPortraitSize, paintPortrait},
        {QStringLiteral("code.jpg"), kCodeSize, paintCode},
    };
}
