// SPDX-License-Identifier: GPL-2.0-or-later
// Slides 9–16: lasers in astronomy, laser shows, and the small lasers a pupil can hold — a laser
// module and three pointers. Every picture is painted here from scratch; random details come from
// fixed seeds so that the same pictures come out on every run.
#include "paint_helpers.h"
#include "slide_groups.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

// --- colour, random and glow helpers -------------------------------------------------------------

QColor blend(const QColor& a, const QColor& b, qreal t) {
    // Each channel, alpha included, moves in a straight line from a (t = 0) to b (t = 1). The
    // clamp keeps the result between the two colours and so inside the 0 to 1 range that fromRgbF
    // accepts, whatever product a caller passes as t.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The alpha is on the 0 to 255 scale, not 0 to 1. It is rounded and then clamped, so callers can
// multiply by a strength above 1 without leaving the valid range: softShadow's 230 · 1.1 becomes
// 253.
QColor withAlpha(QColor c, qreal a) {
    c.setAlpha(std::clamp(int(std::lround(a)), 0, 255));
    return c;
}

QColor scaled(const QColor& c, qreal k) {
    return QColor(std::clamp(int(c.red() * k), 0, 255), std::clamp(int(c.green() * k), 0, 255),
                  std::clamp(int(c.blue() * k), 0, 255), c.alpha());
}

// A seeded source of random numbers whose state is the engine alone. The distributions are built
// anew for each call, so nothing carries over between calls except the engine's position. Adding
// or removing one draw therefore changes the values that later draws from the same object receive.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    qreal uniform(qreal lo, qreal hi) { return std::uniform_real_distribution<qreal>(lo, hi)(engine_); }
    qreal normal(qreal mean, qreal sigma) { return std::normal_distribution<qreal>(mean, sigma)(engine_); }
    // Both lo and hi can come out here, whereas uniform stops short of hi.
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

private:
    std::mt19937 engine_;
};

// Light adds up where beams cross, as it does in smoke; every glow is painted additively.
class AdditiveLight {
public:
    // save() covers the whole painter state, so a pen or brush set while this object lives is
    // undone together with the composition mode. Code after the scope must set its own pen and
    // brush again.
    explicit AdditiveLight(QPainter& p) : p_(p) {
        p_.save();
        p_.setCompositionMode(QPainter::CompositionMode_Plus);
    }
    // Pairs with the save() in the constructor. The object has to go out of scope while the
    // painter is still active, which is why the scenes keep it in a block or a helper that ends
    // before p.end().
    ~AdditiveLight() { p_.restore(); }
    // A copy would call restore() a second time for a single save() and undo some outer state.
    AdditiveLight(const AdditiveLight&) = delete;
    AdditiveLight& operator=(const AdditiveLight&) = delete;

private:
    QPainter& p_;
};

// A soft round glow: bright in the middle, falling off to nothing at the radius.
void glowDot(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, qreal strength = 1.0) {
    AdditiveLight light(p);
    QRadialGradient g(centre, radius);
    // The steep drop near the middle gives a small hot core with a wide, weak halo. At strength 1
    // the alpha falls from 255 to 120 within the first 18% of the radius, is 35 halfway out and
    // reaches 0 at the rim, so the ellipse shows no edge.
    g.setColorAt(0.0, withAlpha(colour, 255 * strength));
    g.setColorAt(0.18, withAlpha(colour, 120 * strength));
    g.setColorAt(0.5, withAlpha(colour, 35 * strength));
    g.setColorAt(1.0, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// A laser line drawn as several strokes of falling width and rising alpha, with a near-white core.
void glowPath(QPainter& p, const QPainterPath& path, const QColor& colour, qreal core, qreal strength = 1.0) {
    AdditiveLight light(p);
    p.setBrush(Qt::NoBrush);
    // Widths are multiples of the core, widest first. For core 2 the strokes are 22, 12, 6.4 and
    // 3.4 wide. As they add up, the alphas on the centre line sum to 10 + 24 + 55 + 120 = 209,
    // while the outermost ring gets just 10, which makes the soft falloff.
    const qreal widths[] = {core * 11, core * 6, core * 3.2, core * 1.7};
    const qreal alphas[] = {10, 24, 55, 120};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(withAlpha(colour, alphas[i] * strength), widths[i], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    // This last stroke is narrower than the others and 55% of the way to white, so the line looks
    // overexposed in the middle while its colour stays in the halo around it.
    p.setPen(QPen(withAlpha(blend(colour, Qt::white, 0.55), 230 * strength), core * 0.8, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(path);
}

// A beam through haze: it is brightest where it leaves the source and fades along its length.
void glowBeam(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour, qreal core, qreal startGain,
              qreal endGain) {
    // Works like glowPath, but on a straight line whose alpha also changes along its length. The
    // gains multiply the alphas at the two ends: with endGain 0.35 the narrowest stroke ends at
    // 200 · 0.35 = 70, and with endGain 0 the beam dies away completely at its end point.
    AdditiveLight light(p);
    const qreal widths[] = {core * 12, core * 6, core * 3, core * 1.5, core * 0.7};
    const qreal alphas[] = {9, 20, 45, 100, 200};
    for (int i = 0; i < 5; ++i) {
        // The narrowest stroke alone is whitened, as the hot centre of the beam.
        const QColor c = i == 4 ? blend(colour, Qt::white, 0.5) : colour;
        QLinearGradient g(from, to);
        g.setColorAt(0.0, withAlpha(c, alphas[i] * startGain));
        g.setColorAt(1.0, withAlpha(c, alphas[i] * endGain));
        // Flat caps stop the wide strokes at the source. Round ones would push a half disc of
        // light out behind it, up to six times the core width for the widest stroke.
        p.setPen(QPen(QBrush(g), widths[i], Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
    }
}

// Angles are in degrees, and since y grows downwards in the picture, negative ones point up: −90
// is straight up, 0 is to the right. From (60, 412) at −85 over 480 pixels the result is about
// (102, −66), above the top edge.
QPointF along(const QPointF& from, qreal angleDeg, qreal length) {
    const qreal a = qDegreesToRadians(angleDeg);
    return from + QPointF(std::cos(a), std::sin(a)) * length;
}

// Night sky stars: mostly faint points, a few brighter ones with a halo and a small cross.
void drawStars(QPainter& p, const QRectF& area, int count, unsigned seed, qreal brightness = 1.0) {
    Random r(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.uniform(area.left(), area.right()), r.uniform(area.top(), area.bottom()));
        // Cubing an even draw crowds the stars towards faint. v exceeds 0.6 when the draw exceeds
        // about 0.84, so roughly one star in six gets a halo, and it exceeds 0.88 for about one in
        // 24, which also gets the cross.
        const qreal v = std::pow(r.uniform(0.0, 1.0), 3.0);
        const QColor tint = blend(QColor(170, 195, 255), QColor(255, 225, 190), r.uniform(0, 1));
        if (v > 0.6) {
            glowDot(p, at, 2.5 + 5 * v, tint, 0.5 * brightness);
            if (v > 0.88) {
                AdditiveLight light(p);
                p.setPen(QPen(withAlpha(tint, 70 * brightness), 0.7));
                p.drawLine(at - QPointF(6 * v, 0), at + QPointF(6 * v, 0));
                p.drawLine(at - QPointF(0, 6 * v), at + QPointF(0, 6 * v));
            }
        } else {
            AdditiveLight light(p);
            p.setPen(Qt::NoPen);
            // v is at most 0.6 in this branch, so at full brightness the alpha runs from 60 to
            // 240, and the radius below from 0.5 to about 1.2 pixels.
            p.setBrush(withAlpha(tint, (60 + 300 * v) * brightness));
            const qreal s = 0.5 + 1.2 * v;
            p.drawEllipse(at, s, s);
        }
    }
}

// Smoke lit from within: many large, faint blobs.
void drawHaze(QPainter& p, const QRectF& area, int count, unsigned seed, const QColor& colour, qreal strength) {
    // One additive scope holds for all the blobs, so overlapping ones build up into brighter
    // patches.
    Random r(seed);
    AdditiveLight light(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.uniform(area.left(), area.right()), r.uniform(area.top(), area.bottom()));
        const qreal rad = r.uniform(25, 90);
        QRadialGradient g(at, rad);
        // Here strength is the highest alpha a blob may have, on the 0 to 255 scale, and not a
        // factor around 1 as in the glow functions. A strength of 14 gives centres between about 6
        // and 14.
        g.setColorAt(0.0, withAlpha(colour, r.uniform(0.4, 1.0) * strength));
        g.setColorAt(1.0, withAlpha(colour, 0));
        p.setBrush(g);
        p.drawEllipse(at, rad, rad * r.uniform(0.5, 0.9));
    }
}

// Darkening towards the corners, as a lens sees a scene.
void vignette(QPainter& p, const QSize& size, qreal strength) {
    // The radius is the diagonal divided by 1.7, while a corner lies half a diagonal out, at 0.85
    // of the radius. Darkening starts at 0.6, so corners get (0.85 − 0.6) / 0.4, about 62%, of the
    // full alpha: for strength 0.45 that is some 72 of 114. The scenes call this last, so that it
    // dims their lights as well.
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0), std::hypot(size.width(), size.height()) / 1.7);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, int(255 * strength)));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(QPointF(0, 0), QSizeF(size)));
}

// A soft elliptic pool of light (or shade) that fades to nothing at its rim.
void softEllipse(QPainter& p, const QPointF& centre, qreal rx, qreal ry, const QColor& colour, bool additive,
                 qreal angle = 0) {
    // A unit circle with a unit gradient is stretched by the painter's transform, so the fade
    // follows the ellipse instead of staying round. The scale must be the last of the three calls,
    // because Qt applies it to the shape first: the circle is stretched, then turned, then moved
    // into place.
    p.save();
    if (additive)
        p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.translate(centre);
    p.rotate(angle);
    p.scale(rx, ry);
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0.0, colour);
    // The colour's own alpha sets the peak, and 45% of it is left halfway to the rim. A colour
    // with alpha 80 gives 80, 36 and 0.
    g.setColorAt(0.5, withAlpha(colour, colour.alpha() * 0.45));
    g.setColorAt(1.0, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

// Shading across a metal cylinder whose axis runs along x: a bright band near the top, a dark core
// below and a faint reflected light at the lower edge.
QLinearGradient cylinderShade(qreal radius, const QColor& base, qreal shine = 1.0) {
    // The gradient is in the painter's local coordinates and centred on y = 0, so a caller must
    // first move and turn the painter until the cylinder's axis lies on the x axis.
    QLinearGradient g(QPointF(0, -radius), QPointF(0, radius));
    g.setColorAt(0.0, scaled(base, 0.45));
    g.setColorAt(0.12, scaled(base, 1.0));
    // shine sets how far the highlight goes towards white. 1.0 gives 55%, and the pointers'
    // barrels, with 1.3, reach about 72%.
    g.setColorAt(0.24, blend(base, Qt::white, 0.55 * shine));
    g.setColorAt(0.32, scaled(base, 1.15));
    g.setColorAt(0.55, scaled(base, 0.75));
    g.setColorAt(0.8, scaled(base, 0.4));
    g.setColorAt(0.92, scaled(base, 0.6));
    g.setColorAt(1.0, scaled(base, 0.3));
    return g;
}

// The visible outline of a cylinder section from x0 to x1 seen slightly from its front end:
// straight sides and elliptic ends, ellipse half-width = squash · radius.
QPainterPath cylinderSide(qreal x0, qreal x1, qreal radius, qreal squash) {
    QPainterPath side;
    // The rectangle and the two ellipses overlap. Winding fill joins them into one solid shape,
    // where the default odd-even rule would cut the overlaps out as holes.
    side.setFillRule(Qt::WindingFill);
    side.addRect(QRectF(x0, -radius, x1 - x0, 2 * radius));
    side.addEllipse(QPointF(x0, 0), squash * radius, radius);
    side.addEllipse(QPointF(x1, 0), squash * radius, radius);
    // simplified() drops the inner edges and leaves a single outline.
    return side.simplified();
}

// Draws one section of a turned part, with the axis on y = 0 and the front towards larger x. Parts
// are built from the rear forwards, so each section covers the front end of the one before it. Pen
// and brush are left changed.
void drawCylinder(QPainter& p, qreal x0, qreal x1, qreal radius, qreal squash, const QColor& base, qreal shine = 1.0,
                  bool face = true) {
    p.setPen(Qt::NoPen);
    p.setBrush(cylinderShade(radius, base, shine));
    p.drawPath(cylinderSide(x0, x1, radius, squash));
    // The front disc is worth drawing where some of it stays in sight. Callers pass false when the
    // next section hides it or when they paint a front of their own. The disc is foreshortened by
    // squash: radius 25 with 0.3 makes it 7.5 wide to either side.
    if (face) {
        QLinearGradient fg(QPointF(x1, -radius), QPointF(x1, radius));
        fg.setColorAt(0.0, blend(base, Qt::white, 0.35 * shine));
        fg.setColorAt(1.0, scaled(base, 0.55));
        p.setBrush(fg);
        p.drawEllipse(QPointF(x1, 0), squash * radius, radius);
        p.setPen(QPen(scaled(base, 0.4), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x1, 0), squash * radius, radius);
    }
}

// Fine knurling on a cylinder band: crossing diagonal grooves, clipped to the band.
void drawKnurl(QPainter& p, qreal x0, qreal x1, qreal radius, qreal step, const QColor& base) {
    // The clip is narrowed rather than replaced, so a clip that the caller has set still holds,
    // and restore() removes this one again.
    p.save();
    p.setClipRect(QRectF(x0, -radius, x1 - x0, 2 * radius), Qt::IntersectClip);
    // Grooves slant by one radius, so the loop starts and ends two radii outside the band to fill
    // its corners, and the clip trims the surplus. For the band from 60 to 112 with radius 38, x
    // runs from −16 to just under 188.
    for (qreal x = x0 - 2 * radius; x < x1 + 2 * radius; x += step) {
        p.setPen(QPen(withAlpha(scaled(base, 0.25), 150), 0.9));
        p.drawLine(QPointF(x, -radius), QPointF(x + radius, radius));
        p.drawLine(QPointF(x + radius, -radius), QPointF(x, radius));
        // A thin light line beside one of the two dark grooves gives it a lit edge, so the pattern
        // looks cut in rather than printed on.
        p.setPen(QPen(withAlpha(blend(base, Qt::white, 0.5), 50), 0.6));
        p.drawLine(QPointF(x + 1.2, -radius), QPointF(x + 1.2 + radius, radius));
    }
    p.restore();
}

// The shadow a long object lying from a to b casts on the floor just beneath it: a dark core
// where it touches and a wider, fainter penumbra.
void softShadow(QPainter& p, const QPointF& a, const QPointF& b, qreal halfWidth, qreal strength) {
    // Length, direction and middle of the line from a to b become the long half-axis, the angle
    // and the centre of two soft ellipses. Both points are in picture coordinates, so this has to
    // be called before the painter is turned for the object itself.
    const QPointF d = b - a;
    const qreal angle = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    const qreal half = std::hypot(d.x(), d.y()) / 2;
    const QPointF centre = (a + b) / 2;
    // The penumbra goes down first and the narrower core on top. With halfWidth 11 and strength
    // 1.1 they are 28.6 and 12.1 high on each side of the line, with peak alphas of 143 and 253.
    // Both use ordinary blending, since added light cannot darken.
    softEllipse(p, centre, half + 3 * halfWidth, 2.6 * halfWidth, withAlpha(Qt::black, 130 * strength), false, angle);
    softEllipse(p, centre, half + halfWidth, 1.1 * halfWidth, withAlpha(Qt::black, 230 * strength), false, angle);
}

// --- slide 9: the guide-star laser of an observatory ---------------------------------------------

void drawObservatoryDome(QPainter& p, qreal cx, qreal groundY, qreal r, qreal drumH, qreal slitOffset,
                         bool lit = false) {
    // The drum ends and the dome begins at domeY, and nearly everything else is a multiple of r,
    // so one function serves domes of different size. The big one, on ground 258 with a drum of 34
    // and r = 54, has domeY at 224 and its top at 170.
    const qreal domeY = groundY - drumH;
    // The drum, lit faintly from the left by the sky.
    QLinearGradient drum(cx - r, 0, cx + r, 0);
    drum.setColorAt(0.0, QColor(92, 102, 130));
    drum.setColorAt(0.35, QColor(62, 70, 96));
    drum.setColorAt(1.0, QColor(16, 18, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(drum);
    // Two pixels more than the drum's height sink its foot into the ground, so no gap shows on the
    // curved ridge.
    p.drawRect(QRectF(cx - r, domeY, 2 * r, drumH + 2));
    // A door with its dim red night lamp.
    p.setBrush(QColor(14, 14, 22));
    p.drawRect(QRectF(cx - r * 0.5, groundY - drumH * 0.62, r * 0.22, drumH * 0.62));
    glowDot(p, QPointF(cx - r * 0.39, groundY - drumH * 0.72), r * 0.16, QColor(255, 40, 30), 0.7);

    // The hemisphere: a bright cap where it faces the sky, dark towards the right.
    QPainterPath dome;
    dome.moveTo(cx - r, domeY);
    // Qt counts arc angles anticlockwise from three o'clock. Starting at 180 and sweeping −180
    // goes from the left end over the top to the right end, and closing the path adds the flat
    // base.
    dome.arcTo(QRectF(cx - r, domeY - r, 2 * r, 2 * r), 180, -180);
    dome.closeSubpath();
    // The focal point is up and to the left of the gradient's centre, which puts the brightest
    // spot there and stretches the shading towards the lower right.
    QRadialGradient shade(QPointF(cx - 0.3 * r, domeY - 0.5 * r), 1.5 * r, QPointF(cx - 0.45 * r, domeY - 0.7 * r));
    shade.setColorAt(0.0, QColor(200, 208, 228));
    shade.setColorAt(0.35, QColor(128, 138, 166));
    shade.setColorAt(0.75, QColor(48, 54, 78));
    shade.setColorAt(1.0, QColor(18, 20, 34));
    p.setBrush(shade);
    p.drawPath(dome);
    // Panel seams following the curve of the dome.
    p.save();
    // From here to the matching restore() drawing is confined to the dome, so seams and slit can
    // be drawn as plain shapes that overshoot its curve.
    p.setClipPath(dome);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        const qreal ry = r * i / 4.0;
        p.setPen(QPen(QColor(20, 24, 40, 90), 0.8));
        // Each seam is the upper half of an ellipse as wide as the dome and a quarter, a half or
        // three quarters as high. drawArc takes sixteenths of a degree, hence 180 * 16.
        p.drawArc(QRectF(cx - r, domeY - ry, 2 * r, 2 * ry), 0, 180 * 16);
    }
    // The open slit and the shadowy interior with a warm glow and the telescope tube.
    const qreal sw = r * 0.26;
    // The slit's offset is a fraction of the radius. For the big dome it gives 250 + 0.28 · 54,
    // about 265, with a slit 14 pixels wide, and paintGuideStar places the beam's source inside
    // that strip.
    const qreal sx = cx + slitOffset * r;
    QPainterPath slit;
    // The rectangle starts two pixels above the dome and relies on the clip to give it a curved
    // upper end.
    slit.addRect(QRectF(sx - sw / 2, domeY - r - 2, sw, r + 2));
    QLinearGradient inside(0, domeY - r, 0, domeY);
    inside.setColorAt(0.0, QColor(6, 6, 14));
    inside.setColorAt(1.0, lit ? QColor(60, 34, 24) : QColor(22, 16, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawPath(slit);
    p.setPen(QPen(QColor(150, 158, 180, 120), 0.8));
    p.drawLine(QPointF(sx - sw / 2, domeY - r), QPointF(sx - sw / 2, domeY));
    if (lit) {
        p.save();
        // Intersecting keeps the dome's clip and adds the slit's, so the tilted tube shows through
        // the opening alone. A plain setClipPath would drop the dome's outline.
        p.setClipPath(slit, Qt::IntersectClip);
        p.translate(sx, domeY - r * 0.15);
        p.rotate(-70);
        QLinearGradient tube(0, -r * 0.1, 0, r * 0.1);
        tube.setColorAt(0.0, QColor(70, 60, 66));
        tube.setColorAt(1.0, QColor(20, 16, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(tube);
        p.drawRect(QRectF(0, -r * 0.09, r * 0.75, r * 0.18));
        p.restore();
    }
    p.restore();
    // The ring the dome turns on.
    p.setPen(QPen(QColor(150, 160, 185, 160), 1.0));
    p.drawLine(QPointF(cx - r, domeY), QPointF(cx + r, domeY));
}

// Paints from back to front: sky, Milky Way, stars, mountains, beam, domes, buildings and rocks.
// Positions are pixel numbers laid out for a frame of 480 by 309. The canvas, the sky's fill and
// the vignette follow size, but the rest does not, so another size would need the scene laid out
// again.
QImage paintGuideStar(const QSize& size) {
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);

    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0.0, QColor(2, 4, 14));
    sky.setColorAt(0.6, QColor(10, 16, 40));
    sky.setColorAt(1.0, QColor(34, 40, 72));
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    // The Milky Way: a diagonal band of faint light with a darker lane of dust through it.
    {
        Random r(91);
        // Both ends lie outside the frame, so the band crosses the picture without a visible start
        // or end.
        const QPointF a(-40, 250), b(520, -30);
        AdditiveLight light(p);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 70; ++i) {
            const qreal t = r.uniform(0, 1);
            // t picks a place along the band and the normal draws scatter the blob around it,
            // dense near the line and thinning outwards.
            const QPointF at = a + (b - a) * t + QPointF(r.normal(0, 14), r.normal(0, 14));
            const qreal rad = r.uniform(20, 55);
            QRadialGradient g(at, rad);
            g.setColorAt(0.0, QColor(110, 120, 160, 22));
            g.setColorAt(1.0, QColor(110, 120, 160, 0));
            p.setBrush(g);
            p.drawEllipse(at, rad, rad);
        }
    }
    {
        // The dust is painted with ordinary blending, outside the additive scope above, because
        // adding light could never make the band darker. Its line runs six pixels below the
        // band's, it scatters less (5 against 14), and t stays within 0.1 to 0.9, so the lane ends
        // before the band does.
        Random r(92);
        const QPointF a(-40, 256), b(520, -24);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 28; ++i) {
            const qreal t = r.uniform(0.1, 0.9);
            const QPointF at = a + (b - a) * t + QPointF(r.normal(0, 5), r.normal(0, 5));
            const qreal rad = r.uniform(8, 20);
            QRadialGradient g(at, rad);
            g.setColorAt(0.0, QColor(4, 6, 16, 60));
            g.setColorAt(1.0, QColor(4, 6, 16, 0));
            p.setBrush(g);
            p.drawEllipse(at, rad * 1.6, rad * 0.8);
        }
    }
    drawStars(p, QRectF(0, 0, 480, 240), 380, 93);
    {
        // More, fainter stars crowd into the band.
        Random r(94);
        AdditiveLight light(p);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 500; ++i) {
            const qreal t = r.uniform(0, 1);
            // The start (−40, 250) and the step (560, −280) describe the same line as a and b of
            // the first Milky Way block. If that band is moved, these numbers have to move with
            // it.
            const QPointF at = QPointF(-40, 250) + QPointF(560, -280) * t + QPointF(r.normal(0, 18), r.normal(0, 18));
            p.setBrush(QColor(200, 210, 255, r.integer(30, 120)));
            p.drawEllipse(at, 0.55, 0.55);
        }
    }
    // Light of a distant town along the horizon.
    softEllipse(p, QPointF(70, 240), 280, 70, QColor(110, 80, 80, 80), true);

    // Far mountains and the near ridge the observatory stands on.
    QPainterPath far;
    far.moveTo(0, 235);
    // Eleven heights, one for each step of 48 pixels from x = 0 to 480. The loop reads index 10,
    // so the list cannot be shorter.
    const qreal farY[] = {228, 214, 222, 206, 218, 200, 212, 224, 210, 220, 230};
    for (int i = 0; i <= 10; ++i)
        far.lineTo(i * 48, farY[i]);
    far.lineTo(480, 309);
    far.lineTo(0, 309);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 26, 46));
    p.drawPath(far);
    QPainterPath ridge;
    // The near ridge is painted over the far mountains. Both outlines run down to the lower edge
    // of the frame and close there, so no sky shows beneath them.
    ridge.moveTo(0, 262);
    ridge.cubicTo(90, 240, 150, 246, 230, 250);
    ridge.cubicTo(300, 252, 360, 236, 480, 248);
    ridge.lineTo(480, 309);
    ridge.lineTo(0, 309);
    QLinearGradient ground(0, 240, 0, 309);
    ground.setColorAt(0.0, QColor(14, 16, 28));
    ground.setColorAt(1.0, QColor(4, 5, 9));
    p.setBrush(ground);
    p.drawPath(ridge);

    // The beam: from the big dome's slit up to where it makes its artificial star in the sky.
    const QPointF source(264, 192);
    const QPointF star(352, 26);
    // The beam is drawn before the domes, so the big dome covers its first tenth, up to about
    // (273, 175), and the light seems to come out from behind the edge of the roof.
    glowBeam(p, source, star, QColor(255, 176, 50), 1.5, 1.0, 0.35);
    glowDot(p, star, 22, QColor(255, 200, 90), 0.8);
    glowDot(p, star, 5, QColor(255, 245, 210), 1.0);

    drawObservatoryDome(p, 112, 252, 30, 24, -0.2);
    drawObservatoryDome(p, 400, 246, 36, 28, 0.25);
    // Drawn after the two small domes because it stands nearest. Its centre, size and slit offset
    // decide where the slit is, and the beam's source (264, 192) was chosen to fall inside it, so
    // these have to change together.
    drawObservatoryDome(p, 250, 258, 54, 34, 0.28, true);
    // The beam's own light on the slit and the dome it leaves.
    glowDot(p, source, 26, QColor(255, 150, 50), 0.55);
    // The dome has just painted over the beam's root, so the light at the source is put back on
    // top of it.
    glowDot(p, source, 6, QColor(255, 230, 180), 1.0);
    // Low control buildings between the domes, with a roof edge catching the sky light and dim
    // red windows, since white light would blind the telescopes.
    auto building = [&](const QRectF& box) {
        QLinearGradient wall(box.left(), 0, box.right(), 0);
        wall.setColorAt(0.0, QColor(58, 64, 88));
        wall.setColorAt(1.0, QColor(20, 22, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(wall);
        p.drawRect(box);
        p.setBrush(QColor(110, 118, 146));
        p.drawRect(QRectF(box.left() - 2, box.top() - 2, box.width() + 4, 2.5));
        // Windows start 8 pixels in and repeat every 16, with the limit keeping the last one off
        // the corner. The building from 306 to 362 gets them at 314, 330 and 346.
        for (qreal x = box.left() + 8; x < box.right() - 6; x += 16) {
            p.setBrush(QColor(70, 18, 16));
            p.drawRect(QRectF(x, box.top() + 6, 6, 4));
            glowDot(p, QPointF(x + 3, box.top() + 8), 5, QColor(255, 50, 30), 0.3);
        }
    };
    building(QRectF(306, 232, 56, 22));
    building(QRectF(140, 240, 60, 14));
    // Rocks and scrub in the foreground, darker than the ridge, with a rim of sky light on top.
    {
        Random r(95);
        QPainterPath rocks;
        rocks.moveTo(0, 309);
        rocks.lineTo(0, 290);
        // The skyline is 300 less a wave of up to 10, a mound 40 high at the left edge, one 30
        // high at the right edge and a jitter of up to 5. At x = 0 that is 300 − 7 − 40, about
        // 253, before the jitter. The max() keeps just the upper halves of the sine, so there is
        // flat ground between the humps.
        for (qreal x = 0; x <= 480; x += r.uniform(8, 22))
            rocks.lineTo(x, 300 - 10 * std::pow(std::max(0.0, std::sin(x / 38.0 + 1)), 2) -
                                40 * std::exp(-std::pow(x / 70.0, 2)) - 30 * std::exp(-std::pow((480 - x) / 60.0, 2)) -
                                r.uniform(0, 5));
        rocks.lineTo(480, 309);
        rocks.closeSubpath();
        p.setPen(QPen(QColor(40, 46, 70), 1.0));
        p.setBrush(QColor(2, 3, 6));
        p.drawPath(rocks);
    }

    vignette(p, size, 0.45);
    // The painter has to finish with the image before addGrain writes to its pixels directly.
    p.end();
    // Grain comes last so that the vignette's smooth gradient is broken up too.
    paint::addGrain(image, 3, 909);
    return image;
}

// --- slide 10: a laser star in a web of coloured points --------------------------------------------

QImage paintStarWeb(const QSize& size) {
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);
    const QPointF centre(250, 160);

    QRadialGradient back(centre, 320);
    back.setColorAt(0.0, QColor(34, 14, 56));
    back.setColorAt(0.55, QColor(12, 6, 26));
    back.setColorAt(1.0, QColor(2, 2, 8));
    p.fillRect(QRect(QPoint(0, 0), size), back);
    drawHaze(p, QRectF(0, 0, 500, 333), 40, 1001, QColor(90, 50, 140), 14);

    // The web: rings of points squashed as if seen on a tilted plane, joined along and across rings.
    const int rings = 6;
    // All points and colours are worked out before a line is drawn, because each point is joined
    // to neighbours on the next spoke and the next ring.
    const int spokes = 20;
    QPointF point[rings][spokes];
    QColor colour[rings][spokes];
    Random r(1002);
    for (int k = 0; k < rings; ++k) {
        for (int s = 0; s < spokes; ++s) {
            // Each ring is turned 0.08 radians further than the one inside it, which gives the
            // spokes a slight spiral.
            const qreal angle = 2 * M_PI * s / spokes + k * 0.08;
            // The rings have radii of 46, 82 and so on up to 226, each point shifted by up to 7%.
            // Stretched by 1.18 across and squeezed by 0.78 down, the outermost ring measures
            // about 267 by 176 from the centre.
            const qreal rad = (46 + 36 * k) * r.uniform(0.93, 1.07);
            point[k][s] = centre + QPointF(std::cos(angle) * rad * 1.18, std::sin(angle) * rad * 0.78);
            // The hue goes once round the colour circle along a ring and starts 0.07 later on each
            // further ring. fmod wraps it: ring 5, spoke 19 gives 0.95 + 0.35 = 1.30, which
            // becomes 0.30.
            colour[k][s] = QColor::fromHsvF(std::fmod(s / qreal(spokes) + k * 0.07, 1.0), 0.85, 1.0);
        }
    }
    {
        AdditiveLight light(p);
        for (int k = 0; k < rings; ++k) {
            for (int s = 0; s < spokes; ++s) {
                const QPointF& a = point[k][s];
                // The remainder joins the last spoke back to the first and so closes the ring.
                const QPointF& b = point[k][(s + 1) % spokes];
                QLinearGradient g(a, b);
                g.setColorAt(0, withAlpha(colour[k][s], 90));
                g.setColorAt(1, withAlpha(colour[k][(s + 1) % spokes], 90));
                p.setPen(QPen(QBrush(g), 1.0));
                p.drawLine(a, b);
                // The outermost ring has no ring beyond it, and without this test k + 1 would read
                // past the arrays.
                if (k + 1 < rings) {
                    const QPointF& c = point[k + 1][s];
                    QLinearGradient h(a, c);
                    h.setColorAt(0, withAlpha(colour[k][s], 70));
                    h.setColorAt(1, withAlpha(colour[k + 1][s], 70));
                    p.setPen(QPen(QBrush(h), 0.8));
                    p.drawLine(a, c);
                    const QPointF& d = point[k + 1][(s + 1) % spokes];
                    p.setPen(QPen(withAlpha(colour[k][s], 30), 0.6));
                    p.drawLine(a, d);
                }
            }
        }
    }
    // Beams from the projector below to some of the outer points.
    const QPointF projector(250, 345);
    for (int s = 0; s < spokes; s += 2) {
        // y grows downwards, so this leaves out the points in the lowest part of the web, those
        // closest to the projector.
        if (point[rings - 1][s].y() > 250)
            continue;
        glowBeam(p, projector, point[rings - 1][s], colour[rings - 1][s], 0.45, 0.9, 0.35);
    }
    for (int k = 0; k < rings; ++k) {
        for (int s = 0; s < spokes; ++s) {
            // The halos grow with the ring number: 7 on the innermost ring, and between 14.5 and
            // 19.5 on the outermost.
            const qreal size = 7 + 2.5 * k * r.uniform(0.6, 1.0);
            glowDot(p, point[k][s], size, colour[k][s], 0.8);
            glowDot(p, point[k][s], 2.2, blend(colour[k][s], Qt::white, 0.6), 1.0);
        }
    }

    // The star: a five-pointed outline with its inner pentagram, and a fainter echo around it.
    auto starPath = [&](qreal outer, qreal inner, qreal turn) {
        // Ten corners, 36 degrees apart, alternate between the outer and the inner radius,
        // starting with a tip pointing straight up. The vertical factor of 0.95 flattens the star
        // a little, and the pentagram below uses the same one.
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5 + turn;
            const qreal rad = i % 2 == 0 ? outer : inner;
            const QPointF at = centre + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.95);
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        path.closeSubpath();
        return path;
    };
    glowPath(p, starPath(132, 52, 0.0), QColor(255, 60, 120), 1.1, 0.55);
    QPainterPath pentagram;
    for (int i = 0; i <= 5; ++i) {
        // Steps of two corners draw the star in one stroke: the corners come in the order 0, 2, 4,
        // 1, 3 and 0 again, which is why the loop runs to 5 inclusive and needs no closing call.
        const qreal a = -M_PI / 2 + (i * 2 % 5) * 2 * M_PI / 5;
        const QPointF at = centre + QPointF(std::cos(a) * 104, std::sin(a) * 104 * 0.95);
        if (i == 0)
            pentagram.moveTo(at);
        else
            pentagram.lineTo(at);
    }
    glowPath(p, pentagram, QColor(255, 150, 30), 1.2, 0.75);
    // The outer radius of 104 is also the pentagram's, so the tips of the two figures coincide.
    // The star at 132 above is the fainter echo.
    glowPath(p, starPath(104, 40, 0.0), QColor(255, 210, 60), 2.0, 1.0);
    glowDot(p, centre, 60, QColor(255, 160, 60), 0.25);

    vignette(p, size, 0.5);
    p.end();
    paint::addGrain(image, 3, 1010);
    return image;
}

// --- slide 11: the world map drawn by a laser ----------------------------------------------------

// Coastlines, simplified, as longitude and latitude in degrees.
const std::vector<std::vector<QPointF>>& continents() {
    // Built on the first call and shared afterwards, which is why a reference can be returned.
    // Points are longitude first, then latitude, with the south negative. An outline does not
    // repeat its first point, as paintWorldMap closes it. The eastern tip of Asia runs on past
    // 180, up to 190, because a jump to −170 would draw a line right across the map.
    static const std::vector<std::vector<QPointF>> shapes = {
        // North America
        {{-168, 66},   {-162, 70},    {-156, 71.3},   {-141, 69.6},   {-128, 70},    {-115, 68.5},   {-108, 68},
         {-98, 67.8},  {-95, 69},     {-90, 68.5},    {-85, 69.5},    {-82, 66.5},   {-86, 64},      {-93, 62},
         {-94.5, 59},  {-92, 57},     {-87, 55.8},    {-82, 55},      {-79, 52},     {-78.5, 55.5},  {-77, 59.5},
         {-78, 62.4},  {-73, 62},     {-69, 59},      {-65.5, 60},    {-61.5, 56.5}, {-56, 52},      {-59.5, 48},
         {-65, 48.5},  {-64.5, 46},   {-61, 45.5},    {-66, 44},      {-70, 43.5},   {-70, 41.5},    {-74, 40.5},
         {-76, 38},    {-75.5, 35.5}, {-81, 31.5},    {-80, 27},      {-80.5, 25.2}, {-82, 27},      {-83, 29.5},
         {-86, 30.3},  {-89, 30},     {-90, 29.2},    {-94, 29.6},    {-97.4, 27.5}, {-97.5, 22},    {-95.5, 19},
         {-91, 19},    {-90.5, 21},   {-87, 21.5},    {-88, 16},      {-84, 15.5},   {-83.5, 11},    {-81.5, 9},
         {-79, 9.5},   {-77.3, 8.2},  {-80, 7.5},     {-83, 8.5},     {-86, 11.5},   {-88, 13.3},    {-92, 14.5},
         {-96, 15.7},  {-101, 17.5},  {-105.5, 20.5}, {-105.5, 23},   {-109, 26.5},  {-112.5, 31.5}, {-114.7, 31.7},
         {-112, 29},   {-110, 23},    {-112, 25},     {-115, 28.5},   {-117, 32.5},  {-120.5, 34.5}, {-122.5, 37.5},
         {-124, 40.5}, {-124, 46},    {-124.5, 48.5}, {-127.5, 50.5}, {-130, 54},    {-133, 57},     {-137, 59},
         {-141, 60},   {-146, 61},    {-150, 59.5},   {-153, 57.5},   {-158, 56},    {-163, 55},     {-159, 58},
         {-162, 60},   {-165, 62.5},  {-164, 64.5}},
        // Greenland
        {{-73, 78},
         {-60, 82},
         {-40, 83.5},
         {-22, 82},
         {-18, 77},
         {-20, 70},
         {-26, 68},
         {-35, 65.5},
         {-42, 60},
         {-48, 61},
         {-52, 65},
         {-54, 68},
         {-55, 71},
         {-60, 75.5}},
        // Baffin Island
        {{-62, 66.8},
         {-68, 70},
         {-73, 71.5},
         {-80, 73.5},
         {-90, 73},
         {-85, 70},
         {-81, 69.5},
         {-77, 67},
         {-73, 64.5},
         {-66, 62}},
        // Iceland
        {{-24, 65.5}, {-22, 66.4}, {-16, 66.5}, {-13.5, 65.2}, {-15, 64.3}, {-18.5, 63.4}, {-22.5, 63.8}},
        // Cuba
        {{-85, 21.9}, {-82, 23.2}, {-77.5, 21.8}, {-74.2, 20.2}, {-77.7, 19.9}, {-80.5, 21.5}},
        // South America
        {{-77.3, 8.2},  {-75.5, 10.5}, {-72, 12},    {-68, 10.6},  {-62, 10.7},  {-60, 8.5},   {-57, 6},
         {-52, 5},      {-50, 2},      {-49, 0},     {-44, -2.5},  {-39, -3.5},  {-35, -5.5},  {-35, -9},
         {-37, -12},    {-39, -15},    {-39.5, -19}, {-41, -22},   {-44, -23},   {-48, -26},   {-48.5, -28.5},
         {-52, -32},    {-55, -35},    {-57.5, -35}, {-57, -38},   {-62, -39},   {-65, -41},   {-64, -43},
         {-67.5, -46},  {-66, -48},    {-69, -51},   {-68.5, -53}, {-71, -54},   {-74.5, -52}, {-75.5, -47},
         {-73.5, -43},  {-73.5, -37},  {-71.5, -32}, {-71.5, -25}, {-70.3, -18}, {-75, -15.5}, {-77, -12},
         {-79.5, -7.5}, {-81, -5},     {-80, -2},    {-80, 1},     {-78.5, 2},   {-77.5, 4},   {-77.5, 7}},
        // Europe and Asia
        {{-9, 39},      {-9, 43},      {-1.8, 43.4},  {-1.3, 46},    {-4.5, 48},    {-1.5, 49.5},  {1.6, 50.9},
         {4, 51.5},     {5, 53.3},     {8.5, 54},     {8.5, 57},     {10.5, 57.5},  {11, 54},      {14, 54},
         {18.5, 54.5},  {21, 55.3},    {21.5, 57.5},  {24, 58.5},    {28, 59.7},    {22.5, 60.3},  {21.5, 61.5},
         {21.5, 63},    {25, 65},      {21.5, 65.8},  {17.5, 62.5},  {17, 61},      {19, 59.8},    {16.5, 57},
         {14, 55.5},    {12.5, 56.5},  {11, 58.8},    {8, 58},       {5.5, 58.8},   {5, 62},       {8, 63.5},
         {13, 66},      {16, 68.5},    {20, 70},      {25, 71},      {29, 70.8},    {33, 69.3},    {40, 67.5},
         {41, 66},      {44, 68.5},    {53, 68.5},    {58, 68.7},    {60, 69.8},    {68, 68.5},    {66, 71},
         {69, 73},      {72.5, 72.5},  {80, 73.5},    {87, 75},      {95, 76},      {104, 77.7},   {113, 73.5},
         {121, 73},     {129, 71.5},   {140, 72.5},   {150, 71.5},   {160, 70},     {170, 69.8},   {180, 68.8},
         {190, 66},     {186, 65},     {180, 65},     {178.5, 64.5}, {177, 62.5},   {170, 60},     {163, 59.8},
         {162, 58},     {163, 56},     {160.5, 52.5}, {156.5, 51},   {156, 57},     {153, 59.2},   {143, 59.4},
         {137, 54},     {141, 52.7},   {141, 48.5},   {138, 45},     {133, 42.8},   {129.5, 42.4}, {129.5, 35.5},
         {126.5, 34.5}, {126.5, 37.7}, {124.5, 39.7}, {121.5, 39},   {121, 40.8},   {118, 39},     {119.5, 37.2},
         {122.5, 37.3}, {120.5, 36},   {119, 35},     {121.8, 31},   {122, 29.7},   {119.5, 25.5}, {117, 23.5},
         {113.5, 22.2}, {110.5, 21},   {108, 21.5},   {106, 20},     {106.5, 17.5}, {109, 13},     {109, 11.5},
         {105, 8.6},    {104.8, 10.3}, {102.5, 12.3}, {100.5, 13.5}, {99.5, 9.5},   {100.5, 6.8},  {103.3, 1.5},
         {101, 2.8},    {98.5, 8},     {98.5, 13},    {97.5, 16.5},  {94.5, 16},    {94, 19},      {92.3, 21.5},
         {91.5, 22.5},  {89, 21.8},    {86.5, 20},    {84.5, 18.5},  {82, 16.5},    {80.3, 15.5},  {80, 13},
         {79.8, 10.3},  {78, 8.2},     {76.5, 8.6},   {74.8, 12.8},  {73.3, 16.5},  {72.8, 19.5},  {72.6, 21.3},
         {70, 21},      {69, 22.5},    {67.5, 24},    {66.5, 25.4},  {61.5, 25.1},  {57.3, 25.8},  {56.3, 27.1},
         {54, 26.7},    {51.5, 27.9},  {50, 30},      {48, 30},      {48.5, 28.3},  {50.2, 26.5},  {51.5, 25},
         {51.6, 24.2},  {54, 24.2},    {56.2, 26.2},  {56.5, 24.5},  {58.8, 22.5},  {59.8, 22.5},  {57.8, 19},
         {55, 17},      {52.2, 15.8},  {49, 14},      {45, 12.8},    {43.3, 12.7},  {42.8, 15},    {42.2, 17},
         {39.2, 21.5},  {38.5, 24},    {36.5, 26.2},  {34.8, 28.2},  {34.3, 28},    {32.6, 29.9},  {34.2, 31.3},
         {35, 33},      {36, 35.8},    {36, 36.8},    {32, 36.2},    {30, 36.2},    {28, 36.8},    {27, 38},
         {26.5, 40},    {26.3, 40.8},  {24, 40.8},    {23, 40.4},    {24, 38},      {22.5, 36.5},  {21.2, 37.8},
         {20, 39.5},    {19.4, 41.8},  {15.5, 44},    {13.7, 45.6},  {12.3, 45.2},  {12.5, 44},    {14, 42.5},
         {16, 41.3},    {18.5, 40.2},  {17, 39},      {16.5, 38},    {15.7, 38},    {15.8, 40},    {14.5, 40.6},
         {12.5, 41.7},  {11, 42.7},    {10, 44},      {8.8, 44.4},   {6.5, 43.1},   {4, 43.5},     {3.2, 41.9},
         {0.8, 41},     {0, 39},       {-0.7, 37.6},  {-2.2, 36.7},  {-5.5, 36},    {-6.3, 36.8},  {-7.4, 37.2},
         {-9, 37},      {-8.8, 38.7}},
        // Black Sea and Caspian Sea, drawn as shores inside the land
        {{28, 41.2},
         {28, 43.5},
         {29.7, 45.3},
         {31.7, 46.6},
         {33.5, 45},
         {36.5, 45.3},
         {37.5, 44.7},
         {41.5, 41.6},
         {37, 41.1},
         {34, 42},
         {31.3, 41.2}},
        {{47, 44.8},
         {49, 46.5},
         {53, 47},
         {53, 45},
         {51, 44.5},
         {52.8, 41.8},
         {53.9, 37.3},
         {51, 36.7},
         {49, 38.2},
         {49.5, 40.2},
         {47.5, 43}},
        // Great Britain and Ireland
        {{-5.7, 50.1},
         {1.4, 51.2},
         {1.7, 52.7},
         {0.2, 53.5},
         {-1.5, 55},
         {-2, 56},
         {-1.8, 57.6},
         {-3, 58.6},
         {-5, 58.6},
         {-6.2, 56.8},
         {-5, 55},
         {-3, 54.7},
         {-3.3, 53.4},
         {-4.6, 53.2},
         {-4.3, 52.3},
         {-5.2, 51.7},
         {-3.4, 51.4}},
        {{-6, 52.2},
         {-6.2, 53.8},
         {-5.6, 54.6},
         {-7.3, 55.3},
         {-8.5, 54.5},
         {-10, 54.2},
         {-9.5, 53},
         {-10.2, 51.8},
         {-8.3, 51.7}},
        // Africa and Madagascar
        {{32.6, 29.9},  {32.3, 31.2},  {29.5, 31},    {25, 31.8},   {20, 31},      {19, 30.3},  {15.5, 31.5},
         {11, 33.2},    {11, 35.2},    {10.8, 37},    {9.8, 37.3},  {3, 36.8},     {-1, 35.5},  {-5.5, 35.8},
         {-6.5, 34},    {-9.5, 32.5},  {-9.8, 29.5},  {-13, 27.7},  {-17, 21},     {-17, 14.7}, {-16.7, 12.5},
         {-15, 11},     {-13.3, 9},    {-11.5, 7},    {-7.5, 4.4},  {-4, 5.2},     {1, 5.8},    {4.5, 6.3},
         {7, 4.4},      {9.5, 4},      {9.8, 2.5},    {9.2, -1},    {11.8, -4.3},  {12.3, -6},  {13.3, -9},
         {12.5, -13.5}, {11.8, -17.3}, {14.5, -22.5}, {15.3, -27},  {17, -29.5},   {18.4, -34}, {20, -34.8},
         {22.5, -34},   {25.7, -34},   {27.5, -33.2}, {30.5, -31},  {32.5, -28.5}, {32.9, -26}, {35.5, -24},
         {35.5, -21},   {34.7, -19.7}, {36.9, -17.5}, {40.5, -15},  {40.4, -10.5}, {39.3, -7},  {39.3, -4.8},
         {41, -1.8},    {44, 1.8},     {48, 5},       {51.2, 10.5}, {51.2, 11.8},  {44, 10.5},  {43.2, 11.5},
         {43, 13},      {41, 15},      {38.5, 18},    {37.2, 21},   {35.5, 24},    {34, 26.6}},
        {{49.3, -12}, {50.5, -15.5}, {49.5, -17.5}, {47, -25}, {45, -25.5}, {43.5, -22}, {44, -17}, {46.5, -15.5}},
        // Japan, Sri Lanka and the islands of South-East Asia
        {{130.2, 31.2},
         {131.7, 32.3},
         {132, 33.8},
         {135.2, 33.5},
         {136.8, 34.3},
         {139, 34.7},
         {140.8, 35.6},
         {141, 38.3},
         {142, 39.5},
         {141.4, 41.4},
         {140, 40.7},
         {139.7, 39.3},
         {138.5, 37.8},
         {136.8, 37.2},
         {135.8, 35.6},
         {133, 35.5},
         {131, 34.4},
         {129.6, 33.3}},
        {{140, 41.8},
         {141.2, 41.8},
         {143.2, 42},
         {145.6, 43.3},
         {144.5, 44},
         {141.7, 45.4},
         {141.4, 43.2},
         {140, 42.5}},
        {{79.8, 9.8}, {81.8, 7.5}, {81.2, 6.2}, {80, 6}, {79.7, 8}},
        {{95.3, 5.6},
         {97.5, 5.2},
         {100.3, 2.2},
         {104, -1},
         {106, -3},
         {105.8, -5.8},
         {104.5, -5.9},
         {102.3, -4},
         {100.3, -1},
         {98.7, 1.7}},
        {{109.6, 1.2},
         {109.6, -1},
         {110.2, -2.9},
         {114.5, -4},
         {116.5, -3},
         {118, 1},
         {119, 5},
         {117, 7},
         {115.5, 5},
         {113, 3.2},
         {111, 1.7}},
        {{105.3, -6.8}, {108, -6.4}, {111, -6.5}, {114.5, -7.7}, {114.4, -8.7}, {110, -8.2}, {106, -7.4}},
        {{131, -1.3},
         {134, -1},
         {138, -1.6},
         {141, -2.6},
         {145.8, -5},
         {147.5, -6.2},
         {148, -8.2},
         {150.5, -10.5},
         {147, -10.1},
         {144, -7.7},
         {141, -9.2},
         {139, -8},
         {138, -5},
         {135, -4.3},
         {132, -2.9}},
        {{120, 18.5},
         {122.3, 18.4},
         {122, 16},
         {124, 12.5},
         {126, 9},
         {125.5, 6.5},
         {122, 7},
         {123.5, 10},
         {121.8, 13},
         {120.5, 14.5}},
        // Australia, Tasmania and New Zealand
        {{113.5, -22},   {114, -26.5},   {115, -31},     {115, -34.3},   {118, -35},     {123.5, -33.8}, {126, -32.3},
         {131, -31.5},   {134, -32.7},   {135.7, -34.8}, {137.5, -33},   {137.8, -35.6}, {139.5, -35.8}, {140.5, -38},
         {143.5, -38.8}, {146.5, -39},   {150, -37.5},   {150.2, -35.6}, {151.3, -33.6}, {153, -31},     {153.5, -28},
         {153, -25},     {150.8, -22.5}, {149, -20.5},   {146.3, -18.7}, {145.4, -15},   {143.6, -14},   {142.5, -10.8},
         {141.5, -13},   {141.5, -16.5}, {140.5, -17.6}, {139, -17.2},   {136, -15.5},   {135.9, -13.5}, {136.8, -12.2},
         {133, -11.3},   {131, -12.2},   {129.5, -14.8}, {127.5, -14},   {125, -15},     {123.5, -16.8}, {122.2, -18},
         {121, -19.5},   {117, -20.7},   {114.2, -21.8}},
        {{144.6, -40.7}, {148.3, -40.9}, {147.9, -43.2}, {146, -43.6}},
        {{172.7, -34.5}, {174.5, -36}, {178.5, -37.7}, {177, -39.3}, {175, -41.5}, {174.6, -39.8}},
        {{172.7, -40.5}, {174.2, -41.7}, {172.8, -43.6}, {171, -45}, {169, -46.6}, {166.5, -46}, {168.3, -44}},
    };
    // paintWorldMap takes the first point of each outline in order to close it, so none of the
    // lists may be empty.
    return shapes;
}

QImage paintWorldMap(const QSize& size) {
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);

    QLinearGradient back(0, 0, 0, 384);
    back.setColorAt(0.0, QColor(2, 6, 16));
    back.setColorAt(0.7, QColor(6, 14, 30));
    back.setColorAt(1.0, QColor(14, 24, 44));
    p.fillRect(QRect(QPoint(0, 0), size), back);
    drawHaze(p, QRectF(0, 40, 512, 344), 46, 1101, QColor(40, 90, 140), 16);

    // The map is projected onto a screen of smoke seen a little from below, so it narrows upwards.
    const qreal west = -170, east = 190, north = 85, south = -60;
    // The corners of the map in degrees and the corners of the screen in pixels are listed in the
    // same order: top left, top right, bottom right, bottom left. Latitude 85 lands on y = 26 and
    // −60 on y = 262, which also turns the map the right way up. The upper edge is 424 pixels wide
    // and the lower one 468.
    QPolygonF from;
    from << QPointF(west, north) << QPointF(east, north) << QPointF(east, south) << QPointF(west, south);
    QPolygonF to;
    to << QPointF(44, 26) << QPointF(468, 26) << QPointF(490, 262) << QPointF(22, 262);
    QTransform project;
    QTransform::quadToQuad(from, to, project);
    // This is the one way from degrees to pixels; coasts, grid lines and the drawing beam's target
    // all go through it, so they stay aligned if the screen's corners are moved.
    auto mapPoint = [&](qreal lon, qreal lat) { return project.map(QPointF(lon, lat)); };

    // The projection cone: a fan of beams from the projector to the edges of the picture it draws.
    const QPointF projector(256, 366);
    {
        Random r(1102);
        for (int i = 0; i <= 24; ++i) {
            // 25 beams spread from −170 to −10 degrees, that is from nearly flat left over the top
            // to nearly flat right, about 6.7 degrees apart with up to 1.5 of jitter. The colours
            // run from green to blue across the fan.
            const qreal angle = -170 + i * (160.0 / 24) + r.uniform(-1.5, 1.5);
            const QColor c = QColor::fromHsvF(std::fmod(0.36 + 0.3 * i / 24.0, 1.0), 0.9, 1.0);
            glowBeam(p, projector, along(projector, angle, 420), c, 0.55, 0.9, 0.0);
        }
    }
    // Faint meridians and parallels, as on a globe.
    {
        AdditiveLight light(p);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 120, 200, 55), 0.8, Qt::DotLine));
        for (int lon = -150; lon <= 180; lon += 30) {
            // A perspective mapping keeps straight lines straight, so the two end points are
            // enough for a meridian, and likewise for a parallel.
            QPainterPath line;
            line.moveTo(mapPoint(lon, north));
            line.lineTo(mapPoint(lon, south));
            p.drawPath(line);
        }
        for (int lat = -60; lat <= 80; lat += 20) {
            QPainterPath line;
            line.moveTo(mapPoint(west, lat));
            line.lineTo(mapPoint(east, lat));
            p.drawPath(line);
        }
        p.setPen(QPen(QColor(60, 160, 255, 70), 1.0));
        QPainterPath equator;
        equator.moveTo(mapPoint(west, 0));
        equator.lineTo(mapPoint(east, 0));
        p.drawPath(equator);
    }
    // The continents in laser green, lit faintly inside.
    QPainterPath coasts;
    for (const auto& shape : continents()) {
        QPolygonF poly;
        for (const QPointF& lonLat : shape)
            poly << mapPoint(lonLat.x(), lonLat.y());
        // addPolygon does not close the outline by itself. Without the repeated first point, the
        // stroke would leave the last stretch of coast open.
        poly << poly.first();
        coasts.addPolygon(poly);
    }
    {
        AdditiveLight light(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 255, 90, 20));
        // The path keeps Qt's default odd-even rule, so the Black Sea and the Caspian Sea, which
        // lie inside the outline of Asia, stay unfilled. With winding fill the result would depend
        // on the direction in which their points are listed.
        p.drawPath(coasts);
    }
    glowPath(p, coasts, QColor(50, 255, 80), 0.9, 1.0);
    // The beam that draws it, at this instant over Europe.
    const QPointF drawing = mapPoint(10, 50);
    // Unlike the fan's beams, which fade to nothing, this one keeps 70% of its strength at the far
    // end, so it visibly reaches the point it is drawing.
    glowBeam(p, projector, drawing, QColor(60, 255, 90), 0.8, 1.0, 0.7);
    glowDot(p, drawing, 14, QColor(120, 255, 140), 0.8);

    // The projector on its stand.
    {
        // The housing goes over the beams' common origin, and the two glows below then light up
        // its opening again.
        QLinearGradient body(0, 356, 0, 384);
        body.setColorAt(0.0, QColor(90, 96, 110));
        body.setColorAt(0.4, QColor(40, 44, 54));
        body.setColorAt(1.0, QColor(14, 16, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRoundedRect(QRectF(216, 360, 80, 30), 5, 5);
        p.setBrush(QColor(10, 12, 16));
        p.drawEllipse(projector, 9, 5);
        glowDot(p, projector, 30, QColor(80, 255, 150), 0.6);
        glowDot(p, projector, 5, QColor(230, 255, 235), 1.0);
    }

    vignette(p, size, 0.45);
    p.end();
    paint::addGrain(image, 3, 1111);
    return image;
}

// --- slide 12: theatre masks drawn by a laser ----------------------------------------------------

// A mask of about 190 × 240 around the origin; happy = comedy, otherwise tragedy.
QPainterPath maskOutline() {
    // One closed outline, clockwise from the left temple: over the forehead, down the right side
    // to the chin and back up. The curve is drawn towards its control points without reaching
    // them: those at y = −132 lift the forehead to about −118.5.
    QPainterPath face;
    face.moveTo(-92, -78);
    face.cubicTo(-92, -132, 92, -132, 92, -78);
    face.cubicTo(96, -18, 74, 62, 0, 116);
    face.cubicTo(-74, 62, -96, -18, -92, -78);
    return face;
}

// The features are lines to be stroked and not areas to be filled, since the brows and cheeks are
// open curves.
QPainterPath maskFeatures(bool happy) {
    QPainterPath f;
    // Each eye, brow and tear is described once and mirrored by multiplying x by −1 or 1.
    for (int side = -1; side <= 1; side += 2) {
        const qreal s = side;
        if (happy) {
            // Laughing eyes: narrow crescents bent upwards, brows raised high.
            f.moveTo(s * 66, -24);
            // Two curves between the same corners, pulled up by different amounts, enclose the
            // crescent. In the middle the upper one is at y = −44.5 and the lower one at −34.5, so
            // the eye is 10 units high there.
            f.quadTo(s * 40, -64, s * 14, -26);
            f.quadTo(s * 40, -44, s * 66, -24);
            f.moveTo(s * 72, -62);
            f.quadTo(s * 44, -92, s * 14, -66);
        } else {
            // Weeping eyes: drooping at the outer corner, brows drawn up towards the middle.
            f.moveTo(s * 14, -44);
            f.quadTo(s * 42, -48, s * 66, -18);
            f.quadTo(s * 36, -16, s * 14, -44);
            f.moveTo(s * 72, -46);
            f.quadTo(s * 44, -52, s * 14, -76);
            // A tear.
            f.moveTo(s * 52, -8);
            f.quadTo(s * 58, 8, s * 52, 12);
            f.quadTo(s * 46, 8, s * 52, -8);
        }
    }
    // The nose.
    f.moveTo(-4, -40);
    f.quadTo(-12, 6, -14, 14);
    f.quadTo(0, 22, 14, 14);
    if (happy) {
        // The grin has its corners at y = 34, its upper lip sagging to 44 and its lower lip to 73
        // in the middle. The sad mouth below is the reverse: corners at 78, with the middle
        // arching up to 50 and 66.
        f.moveTo(-54, 34);
        f.quadTo(0, 54, 54, 34);
        f.quadTo(0, 112, -54, 34);
        // Round cheeks.
        f.moveTo(-70, 22);
        f.quadTo(-66, 44, -56, 48);
        f.moveTo(70, 22);
        f.quadTo(66, 44, 56, 48);
    } else {
        f.moveTo(-44, 78);
        f.quadTo(0, 22, 44, 78);
        f.quadTo(0, 54, -44, 78);
    }
    return f;
}

// Two loose strands start near the temple at x = 90 and fly outwards. side must be −1 or 1 and
// mirrors them to the left or the right.
QPainterPath maskRibbon(qreal side) {
    QPainterPath r;
    const qreal s = side;
    r.moveTo(s * 90, -84);
    r.cubicTo(s * 140, -110, s * 150, -40, s * 128, -10);
    r.cubicTo(s * 108, 20, s * 150, 60, s * 172, 46);
    r.moveTo(s * 92, -70);
    r.cubicTo(s * 124, -70, s * 118, -20, s * 108, 6);
    r.cubicTo(s * 100, 30, s * 126, 84, s * 150, 80);
    return r;
}

void drawMask(QPainter& p, const QPointF& at, qreal angle, qreal scale, bool happy, const QColor& colour,
              const QColor& ribbon) {
    p.save();
    // Move, turn and scale let the mask be drawn in its own units around the origin. The scale
    // applies to pen widths too, so at 0.78 the outline's core of 1.6 comes out about 1.25 pixels
    // wide.
    p.translate(at);
    p.rotate(angle);
    p.scale(scale, scale);
    const QPainterPath face = maskOutline();
    // A faint lit surface, so the mask reads as a shape in the smoke, and the dark eye holes.
    {
        AdditiveLight light(p);
        // The glow's centre lies up and to the left of the mask's middle, so the surface is
        // brightest at the forehead and fades towards the chin.
        QRadialGradient fill(QPointF(-20, -50), 170);
        fill.setColorAt(0.0, withAlpha(colour, 55));
        fill.setColorAt(1.0, withAlpha(colour, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(face);
    }
    // The ribbon goes to the left for the laughing mask and to the right for the weeping one,
    // which is the outer side for both in paintMasks. Swapping the masks' places would send the
    // ribbons across each other.
    glowPath(p, maskRibbon(happy ? -1 : 1), ribbon, 1.0, 0.75);
    glowPath(p, face, colour, 1.6, 1.0);
    glowPath(p, maskFeatures(happy), blend(colour, Qt::white, 0.15), 1.3, 1.0);
    p.restore();
}

QImage paintMasks(const QSize& size) {
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);

    QRadialGradient back(QPointF(244, 190), 330);
    back.setColorAt(0.0, QColor(30, 12, 40));
    back.setColorAt(0.6, QColor(10, 4, 18));
    back.setColorAt(1.0, QColor(2, 1, 6));
    p.fillRect(QRect(QPoint(0, 0), size), back);
    drawHaze(p, QRectF(0, 0, 488, 400), 50, 1201, QColor(110, 50, 120), 14);

    // Beams fanning up from behind the stage edge, the rays of the show around the masks.
    {
        // Both origins lie at y = 412, below the frame's 400, so the point where the beams meet is
        // out of sight. The left fan turns from −85 to −37 degrees and the right one from −95 to
        // −143, its mirror image.
        const QPointF left(60, 412), right(428, 412);
        for (int i = 0; i < 9; ++i) {
            glowBeam(p, left, along(left, -85 + i * 6.0, 480), QColor(255, 40, 160), 0.45, 0.7, 0.0);
            glowBeam(p, right, along(right, -95 - i * 6.0, 480), QColor(40, 140, 255), 0.45, 0.7, 0.0);
        }
    }
    // A floor of light under the masks: a grid in perspective.
    {
        AdditiveLight light(p);
        p.setBrush(Qt::NoBrush);
        const qreal horizon = 330;
        // The lines are 14 pixels apart at the horizon and 70 at the front edge, so they appear to
        // run away from the viewer to a single point.
        for (int i = -10; i <= 10; ++i) {
            p.setPen(QPen(QColor(120, 60, 200, 45), 0.8));
            p.drawLine(QPointF(244 + i * 14, horizon), QPointF(244 + i * 70, 400));
        }
        for (int j = 0; j < 7; ++j) {
            // The exponent crowds the rows together near the horizon, as distance would: row 1 is
            // about 3 pixels below it, row 3 about 20 and row 6 the full 70. The next line makes
            // nearer rows stronger, with alphas from 30 to 66.
            const qreal y = horizon + 70 * std::pow(j / 6.0, 1.8);
            p.setPen(QPen(QColor(120, 60, 200, 30 + j * 6), 0.8));
            p.drawLine(QPointF(0, y), QPointF(488, y));
        }
    }

    drawMask(p, QPointF(318, 186), 14, 0.78, false, QColor(60, 150, 255), QColor(150, 80, 255));
    drawMask(p, QPointF(170, 176), -12, 0.84, true, QColor(255, 190, 40), QColor(255, 80, 60));
    // Sparks where the drawing beams are at this moment.
    glowDot(p, QPointF(170, 76), 16, QColor(255, 220, 120), 0.7);
    glowDot(p, QPointF(402, 264), 14, QColor(120, 190, 255), 0.6);

    vignette(p, size, 0.5);
    p.end();
    paint::addGrain(image, 3, 1212);
    return image;
}

// --- slide 13: a laser show above a concert crowd ------------------------------------------------

QImage paintConcert(const QSize& size) {
    // The order is from back to front: haze, truss, fans of light, stage, speakers and then the
    // crowd, whose dark figures must cover everything behind them. Positions are laid out for a
    // frame 512 pixels wide.
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);

    QLinearGradient back(0, 0, 0, 305);
    back.setColorAt(0.0, QColor(3, 2, 12));
    back.setColorAt(0.6, QColor(18, 8, 34));
    back.setColorAt(0.85, QColor(50, 18, 60));
    back.setColorAt(1.0, QColor(20, 8, 24));
    p.fillRect(QRect(QPoint(0, 0), size), back);
    drawHaze(p, QRectF(0, 0, 512, 250), 60, 1301, QColor(90, 60, 160), 18);

    // A lighting truss across the top, in silhouette, with its small spotlights.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 4, 10));
    p.drawRect(QRectF(0, 10, 512, 7));
    p.setPen(QPen(QColor(6, 4, 10), 1.4));
    for (int x = 0; x < 512; x += 14)
        p.drawLine(QPointF(x, 10), QPointF(x + 7, 17));
    for (int x = 30; x < 512; x += 64) {
        glowDot(p, QPointF(x, 20), 10, QColor(255, 200, 140), 0.5);
        // Lamps in the left half lean to the right and the others to the left, so all point
        // towards the middle. A wide core of 2.5 at a mere 0.15 gain makes a soft cone rather than
        // a laser line.
        glowBeam(p, QPointF(x, 20), QPointF(x + (x < 256 ? 40 : -40), 200), QColor(255, 210, 170), 2.5, 0.15, 0.0);
    }

    // A sheet of light: a dense fan from the centre, like a ceiling of laser over the crowd.
    const QPointF centre(256, 214);
    for (int i = 0; i <= 40; ++i)
        glowBeam(p, centre, along(centre, -178 + i * 4.4, 380), QColor(40, 200, 255), 0.25, 0.35, 0.0);

    // Fans of beams from the projectors along the stage.
    struct Fan {
        QPointF at;
        // Degrees: the direction of the first beam and the turn from one beam to the next.
        qreal from, step;
        int count;
        QColor colour;
    };
    const Fan fans[] = {
        {{60, 222}, -80, -8, 6, QColor(255, 30, 60)},   {{150, 218}, -60, -9, 6, QColor(40, 255, 70)},
        {{256, 212}, -62, -7, 9, QColor(60, 255, 120)}, {{362, 218}, -120, 9, 6, QColor(40, 255, 70)},
        {{452, 222}, -100, 8, 6, QColor(255, 30, 60)},  {{106, 220}, -40, -12, 4, QColor(70, 90, 255)},
        {{406, 220}, -140, 12, 4, QColor(70, 90, 255)},
    };
    // The fan at x = 60 sends beams from −80 to −120 degrees and its partner at 452 from −100 to
    // −60. The three side pairs are mirrored about the middle of the frame in this way, their x
    // values adding up to 512, so a change to one needs the matching change to its partner.
    for (const Fan& fan : fans) {
        for (int i = 0; i < fan.count; ++i)
            glowBeam(p, fan.at, along(fan.at, fan.from + i * fan.step, 420), fan.colour, 0.7, 1.0, 0.1);
        glowDot(p, fan.at, 14, fan.colour, 0.9);
        glowDot(p, fan.at, 3, QColor(255, 255, 255), 1.0);
    }

    // The stage edge and its warm wash of light.
    QLinearGradient stage(0, 222, 0, 246);
    // The stage front is painted after the fans and so hides whatever part of their glow falls
    // below its upper edge.
    stage.setColorAt(0.0, QColor(60, 30, 60));
    stage.setColorAt(1.0, QColor(12, 6, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(stage);
    p.drawRect(QRectF(0, 224, 512, 24));
    for (int x = 20; x < 512; x += 40)
        glowDot(p, QPointF(x, 226), 8, QColor(255, 120, 200), 0.5);

    // Speaker stacks at both sides of the stage and the truss towers holding the lights.
    for (int side = 0; side < 2; ++side) {
        const qreal x0 = side == 0 ? 0 : 474;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(5, 3, 8));
        p.drawRect(QRectF(side == 0 ? 14 : 486, 10, 12, 150));
        for (int k = 0; k < 3; ++k) {
            // Three boxes with their tops at 150, 178 and 206, each 27 high, which leaves a gap of
            // one pixel between them. The right-hand stack starts at 474 so that its 38 pixels end
            // at the frame's edge.
            const QRectF box(x0, 150 + k * 28, 38, 27);
            QLinearGradient g(box.left(), 0, box.right(), 0);
            g.setColorAt(0.0, QColor(14, 10, 18));
            g.setColorAt(side == 0 ? 1.0 : 0.0, QColor(34, 22, 40));
            p.setPen(QPen(QColor(60, 40, 70), 0.8));
            p.setBrush(g);
            p.drawRect(box);
            p.setPen(QPen(QColor(50, 34, 60), 0.8));
            p.setBrush(QColor(8, 6, 10));
            p.drawEllipse(box.center(), 9, 9);
            p.drawEllipse(box.center(), 3.5, 3.5);
        }
    }
    // Light pooling on the stage floor under each projector.
    for (const Fan& fan : fans)
        softEllipse(p, fan.at + QPointF(0, 10), 46, 8, withAlpha(fan.colour, 70), true);

    // The crowd, three rows of heads and shoulders, hands raised here and there; the further rows
    // are paler in the lit smoke.
    auto person = [](QPainterPath& path, qreal x, qreal base, qreal h, int arm, qreal lean, QPointF* hand) {
        path.addEllipse(QPointF(x + lean, base - 3.0 * h), 0.8 * h, h);
        // All of the body is measured in h, half the height of the head, so one description fits
        // all three rows. The neck follows half of the lean, which keeps it joined to the shifted
        // head and to the torso, which does not lean.
        path.addRect(QRectF(x + lean * 0.5 - 0.38 * h, base - 2.3 * h, 0.76 * h, 0.8 * h));
        QPainterPath torso;
        torso.moveTo(x - 2.4 * h, base + 3 * h);
        torso.cubicTo(x - 2.4 * h, base - 0.9 * h, x - 1.7 * h, base - 1.8 * h, x - 0.5 * h, base - 1.9 * h);
        torso.lineTo(x + 0.5 * h, base - 1.9 * h);
        torso.cubicTo(x + 1.7 * h, base - 1.8 * h, x + 2.4 * h, base - 0.9 * h, x + 2.4 * h, base + 3 * h);
        torso.closeSubpath();
        path.addPath(torso);
        // arm is −1 for the left, 1 for the right and 0 for none. The hand's position is written
        // for a raised arm alone, so the caller has to check arm before using it.
        if (arm != 0) {
            const qreal s = arm;
            const QPointF shoulder(x + s * 1.7 * h, base - 1.2 * h);
            const QPointF elbow(x + s * 2.9 * h, base - 3.6 * h);
            const QPointF wrist(x + s * 2.4 * h, base - 6.4 * h);
            QPainterPath limb;
            limb.moveTo(shoulder);
            limb.lineTo(elbow);
            limb.lineTo(wrist);
            // The arm is a bent line. Stroking it into an outline turns it into an area that can
            // join the same filled path as the rest of the body.
            QPainterPathStroker stroker;
            stroker.setWidth(0.85 * h);
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            path.addPath(stroker.createStroke(limb));
            path.addEllipse(wrist + QPointF(0, -0.6 * h), 0.5 * h, 0.75 * h);
            *hand = wrist + QPointF(0, -0.9 * h);
        }
    };
    struct Row {
        // The baseline's y, the half height of a head and the average distance between people, in
        // pixels.
        qreal base, head, gap;
        QColor fill, rim;
        qreal armChance;
    };
    const Row rows[] = {
        {276, 3.6, 10, QColor(40, 20, 54), QColor(150, 90, 190, 90), 0.12},
        {292, 6.0, 16, QColor(16, 8, 24), QColor(170, 80, 190, 120), 0.2},
        {318, 10.5, 31, QColor(2, 1, 4), QColor(220, 100, 220, 130), 0.22},
    };
    Random r(1302);
    // The rows run from the furthest to the nearest, and each is finished with its phones before
    // the next begins, so nearer people cover those behind them and their phones.
    for (const Row& row : rows) {
        QPainterPath people;
        // People overlap one another and their own limbs. Winding fill keeps those overlaps solid.
        people.setFillRule(Qt::WindingFill);
        std::vector<QPointF> phones;
        // The row starts a little outside the left edge and goes on past the right one, so the
        // crowd seems to continue on both sides. The step varies between 0.8 and 1.25 times the
        // gap to avoid an even spacing.
        for (qreal x = r.uniform(-10, 0); x < 530; x += row.gap * r.uniform(0.8, 1.25)) {
            // The second draw, for left or right, happens just when the first one has raised an
            // arm, so a change of armChance also changes everything drawn afterwards from this
            // sequence.
            const int arm = r.uniform(0, 1) < row.armChance ? (r.uniform(0, 1) < 0.5 ? -1 : 1) : 0;
            QPointF hand;
            const qreal head = row.head * r.uniform(0.9, 1.1);
            person(people, x, row.base + r.uniform(-0.3, 0.3) * row.head, head, arm, r.uniform(-0.2, 0.2) * head,
                   &hand);
            // The arm is tested first, so hand is read when person has set it. In the front row
            // about 0.22 · 0.45, or one person in ten, holds up a phone.
            if (arm != 0 && r.uniform(0, 1) < 0.45)
                phones.push_back(hand);
        }
        p.setPen(QPen(row.rim, 1.0));
        p.setBrush(row.fill);
        // Merging the figures into one silhouette lets the light rim run along the outer contour
        // and not across shoulders and arms inside it.
        p.drawPath(people.simplified());
        for (const QPointF& at : phones) {
            // Phones scale with the row's heads: k is 1 in the middle row, and 1.75 in the front
            // row, where a phone is about 6.3 by 9.6 pixels.
            const qreal k = row.head / 6.0;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(225, 238, 255));
            p.drawRoundedRect(QRectF(at.x() - 1.8 * k, at.y() - 3 * k, 3.6 * k, 5.5 * k), k, k);
            glowDot(p, at, 10 * k, QColor(160, 200, 255), 0.5);
        }
    }

    vignette(p, size, 0.4);
    p.end();
    paint::addGrain(image, 3, 1313);
    return image;
}

// --- slide 14: a laser module and its beam --------------------------------------------------------

QImage paintLaserModule(const QSize& size) {
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);

    // A wall and a bench top lit from above.
    QLinearGradient wall(0, 0, 0, 150);
    wall.setColorAt(0.0, QColor(16, 18, 24));
    wall.setColorAt(1.0, QColor(36, 40, 50));
    p.fillRect(QRectF(0, 0, 512, 150), wall);
    QLinearGradient bench(0, 150, 0, 341);
    bench.setColorAt(0.0, QColor(44, 46, 52));
    bench.setColorAt(1.0, QColor(70, 72, 78));
    p.fillRect(QRectF(0, 150, 512, 191), bench);
    softEllipse(p, QPointF(230, 260), 320, 110, QColor(255, 255, 255, 30), false);
    p.setPen(QPen(QColor(80, 84, 92), 1));
    p.drawLine(QPointF(0, 150), QPointF(512, 150));

    // Where the module lies and where its beam goes.
    const QPointF origin(58, 214);
    const qreal angle = -9;
    // This transform defines the module's own coordinates, with its rear at the origin and its
    // axis along x, tilted 9 degrees upwards. The same object places the shadow, the wires and the
    // beam through map() and is later given to the painter, so all of them follow if origin or
    // angle change.
    QTransform frame;
    frame.translate(origin.x(), origin.y());
    frame.rotate(angle);
    const qreal frontX = 262;
    const QPointF lens = frame.map(QPointF(frontX, 0));
    // The spot is where the module's axis meets x = 470 on the card. The lens comes out at about
    // (316.8, 173.0), and going 153.2 pixels further at 9 degrees raises the beam by 24.3, to
    // about (470, 148.7), inside the card's height.
    const QPointF spot(470, lens.y() - (470 - lens.x()) * std::tan(qDegreesToRadians(-angle)));

    // The shadow is offset to just below the body and, like the beam, given in picture
    // coordinates.
    softShadow(p, frame.map(QPointF(0, 0)) + QPointF(6, 42), frame.map(QPointF(frontX, 0)) + QPointF(6, 34), 11, 1.1);

    // A white card standing on the bench, catching the beam.
    {
        QPolygonF card;
        card << QPointF(462, 96) << QPointF(486, 90) << QPointF(486, 262) << QPointF(462, 268);
        QLinearGradient paper(462, 0, 486, 0);
        paper.setColorAt(0.0, QColor(150, 150, 156));
        paper.setColorAt(1.0, QColor(205, 205, 210));
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawPolygon(card);
        p.setBrush(QColor(0, 0, 0, 60));
        QPolygonF shadow;
        shadow << QPointF(462, 268) << QPointF(486, 262) << QPointF(512, 270) << QPointF(490, 280);
        p.drawPolygon(shadow);
    }

    // The wires out of the back of the module, running off the bench.
    {
        // Four units in from the rear, so the cap, drawn later, covers the ends of the wires.
        const QPointF back = frame.map(QPointF(4, 0));
        const QColor wires[] = {QColor(200, 30, 30), QColor(30, 30, 34)};
        for (int i = 0; i < 2; ++i) {
            QPainterPath w;
            const QPointF start = back + QPointF(0, i * 7 - 3);
            w.moveTo(start);
            w.cubicTo(start + QPointF(-40, 4), start + QPointF(-30, 80 + i * 14), QPointF(-10, 300 + i * 12));
            // Three strokes for each wire: a wide dark one shifted down as its shadow, the wire
            // itself, and a thin pale line shifted up as its shine.
            p.setPen(QPen(QColor(0, 0, 0, 70), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(w.translated(4, 10));
            p.setPen(QPen(wires[i], 4.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(w);
            p.setPen(QPen(withAlpha(blend(wires[i], Qt::white, 0.6), 150), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(w.translated(-0.6, -1.2));
        }
    }

    // The beam and its light on the bench below it, drawn under the module's nose.
    softEllipse(p, (lens + spot) / 2 + QPointF(10, 46), 160, 16, QColor(255, 30, 20, 44), true);
    // The beam starts at the lens with a flat end, and the brass holder and glass painted later
    // hide that end.
    glowBeam(p, lens, spot, QColor(255, 30, 20), 1.4, 1.0, 0.8);
    glowDot(p, spot, 34, QColor(255, 40, 30), 0.7);
    glowDot(p, spot, 6, QColor(255, 230, 220), 1.0);

    // The module itself: black rear cap, aluminium body with knurled grip, brass lens holder.
    p.save();
    // The second argument combines the module's transform with the painter's current one instead
    // of replacing it. Until restore(), coordinates are the module's own.
    p.setTransform(frame, true);
    const qreal squash = 0.3;
    drawCylinder(p, 0, 30, 27, squash, QColor(44, 44, 50), 0.6, false);
    // The body begins at 26, four units before the rear cap ends, so the seam is covered. Its
    // front is left out here because it is painted below, after the grip and the grooves.
    drawCylinder(p, 26, 196, 38, squash, QColor(170, 176, 186), 1.0, false);
    drawKnurl(p, 60, 112, 38, 5, QColor(170, 176, 186));
    // Turned grooves: a dark line with a light edge beside it.
    for (qreal x : {130.0, 136.0, 180.0}) {
        p.setPen(QPen(QColor(40, 42, 48, 180), 1.2));
        p.drawLine(QPointF(x, -38), QPointF(x, 38));
        p.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
        p.drawLine(QPointF(x + 1.3, -38), QPointF(x + 1.3, 38));
    }
    // The body's front face, then the brass holder standing out of it.
    {
        // This stands in for the front that drawCylinder was told to leave out, with the same
        // half-width of 0.3 · 38 = 11.4. It must come before the holder, which rises from its
        // middle.
        QLinearGradient fg(QPointF(196, -38), QPointF(196, 38));
        fg.setColorAt(0.0, QColor(225, 228, 235));
        fg.setColorAt(1.0, QColor(90, 94, 104));
        p.setPen(QPen(QColor(60, 62, 70), 0.8));
        p.setBrush(fg);
        p.drawEllipse(QPointF(196, 0), squash * 38, 38);
    }
    drawCylinder(p, 196, 238, 25, squash, QColor(196, 150, 60), 1.0, true);
    // The holder steps down from radius 25 to 21. Both sections are drawn with their fronts, so a
    // ring of the wider one stays visible around the narrower one.
    drawCylinder(p, 238, frontX, 21, squash, QColor(186, 140, 52), 1.0, true);
    drawKnurl(p, 204, 232, 25, 4, QColor(196, 150, 60));
    // The lens: dark glass glowing red from inside, with a glint.
    {
        QRadialGradient glass(QPointF(frontX, 0), 12);
        glass.setColorAt(0.0, QColor(255, 80, 60));
        glass.setColorAt(0.5, QColor(120, 10, 16));
        glass.setColorAt(1.0, QColor(20, 6, 10));
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.setBrush(glass);
        p.drawEllipse(QPointF(frontX, 0), squash * 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(frontX - 1.5, -6), 1.2, 2.5);
    }
    p.restore();
    // lens is already in picture coordinates, so the module's transform has to be gone before the
    // glow is drawn, or it would be applied twice.
    glowDot(p, lens, 26, QColor(255, 40, 30), 0.8);
    glowDot(p, lens, 5, QColor(255, 240, 230), 1.0);

    vignette(p, size, 0.45);
    p.end();
    paint::addGrain(image, 3, 1414);
    return image;
}

// --- slides 15 and 16: three laser pointers, off and on ------------------------------------------

struct Pointer {
    QPointF tail; // where the tail cap lies
    qreal angle;  // degrees, direction the pointer points
    qreal scale;  // smaller when further away on the desk
    QColor body;  // anodised colour of the barrel
    QColor laser; // colour of its light
};

// Listed from the furthest to the nearest, which is also the order of painting, so a nearer
// pointer covers a further one. The scale rises along with it, from 0.8 to 1.0.
const Pointer pointers[] = {
    {{118, 168}, -13, 0.8, QColor(70, 74, 86), QColor(150, 60, 255)},
    {{86, 258}, -13, 0.9, QColor(30, 70, 56), QColor(40, 255, 60)},
    {{52, 358}, -13, 1.0, QColor(34, 34, 40), QColor(255, 30, 30)},
};

constexpr qreal pointerLength = 300;
constexpr qreal pointerRadius = 14;

// Finds in picture coordinates the point that drawPointer reaches as (pointerLength, 0) in its
// own. For the nearest pointer, from (52, 358) at −13 degrees, that is about (344, 291). Shadow,
// glow and beam use it, so the beam always leaves from the tip.
QPointF pointerAperture(const Pointer& ptr) {
    return along(ptr.tail, ptr.angle, pointerLength * ptr.scale);
}

void drawPointer(QPainter& p, const Pointer& ptr) {
    const qreal L = pointerLength;
    const qreal R = pointerRadius;
    const qreal squash = 0.28;
    // Drawn ahead of the transform, in picture coordinates, with the offsets and width multiplied
    // by the scale by hand.
    softShadow(p, ptr.tail + QPointF(4, 17 * ptr.scale), pointerAperture(ptr) + QPointF(4, 16 * ptr.scale),
               0.5 * R * ptr.scale, 1.1);

    p.save();
    // Tail first, then angle, then scale: from here the pointer lies along x from 0 to 300,
    // whatever its place on the desk.
    p.translate(ptr.tail);
    p.rotate(ptr.angle);
    p.scale(ptr.scale, ptr.scale);
    const QColor chrome(182, 186, 196);
    // Tail cap, barrel, a ring of the laser's colour, the chrome head and its tapered nose.
    drawCylinder(p, 0, 34, R * 1.02, squash, chrome, 1.0, false);
    drawKnurl(p, 6, 30, R * 1.02, 3.2, chrome);
    // The sections run from the tail to the head and touch at 34, 210, 218 and 262. Their radii
    // differ by a few per cent, enough for a visible step at each joint.
    drawCylinder(p, 34, 210, R, squash, ptr.body, 1.3, false);
    drawCylinder(p, 210, 218, R * 1.03, squash, scaled(ptr.laser, 0.75), 1.0, false);
    drawCylinder(p, 218, 262, R * 1.04, squash, chrome, 1.0, false);
    // The nose tapers down to the aperture.
    {
        QPainterPath nose;
        // The nose narrows from 1.04 to 0.62 of the radius, or from 14.6 to 8.7 units. The shading
        // is still that of the full radius, so its bands run on level from the head and the taper
        // cuts off the outer ones.
        nose.moveTo(262, -R * 1.04);
        nose.lineTo(L, -R * 0.62);
        nose.lineTo(L, R * 0.62);
        nose.lineTo(262, R * 1.04);
        nose.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(cylinderShade(R, chrome, 1.0));
        p.drawPath(nose);
    }
    // The front face with the aperture, lit from inside by the laser.
    {
        QLinearGradient fg(QPointF(L, -R * 0.62), QPointF(L, R * 0.62));
        fg.setColorAt(0.0, QColor(220, 222, 230));
        fg.setColorAt(1.0, QColor(90, 92, 100));
        p.setPen(QPen(QColor(70, 72, 80), 0.7));
        p.setBrush(fg);
        p.drawEllipse(QPointF(L, 0), squash * R * 0.62, R * 0.62);
        QRadialGradient hole(QPointF(L, 0), R * 0.34);
        // Whitest in the middle, then the pure laser colour, then a dark rim, so the opening looks
        // deep and lit from within.
        hole.setColorAt(0.0, blend(ptr.laser, Qt::white, 0.7));
        hole.setColorAt(0.5, ptr.laser);
        hole.setColorAt(1.0, scaled(ptr.laser, 0.3));
        p.setPen(Qt::NoPen);
        p.setBrush(hole);
        p.drawEllipse(QPointF(L, 0), squash * R * 0.34, R * 0.34);
    }
    // The push button on top of the barrel and the pocket clip along it.
    {
        QLinearGradient button(QPointF(0, -R - 5), QPointF(0, -R + 2));
        button.setColorAt(0.0, blend(ptr.laser, Qt::white, 0.3));
        button.setColorAt(1.0, scaled(ptr.laser, 0.45));
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
        p.setBrush(button);
        // The barrel's upper edge is at y = −R, so the button rises 4.5 units above it and reaches
        // 3.5 into it, which makes it look set into the barrel.
        p.drawRoundedRect(QRectF(164, -R - 4.5, 20, 8), 3.5, 3.5);
        QLinearGradient clip(QPointF(0, -R - 3), QPointF(0, -R + 5));
        clip.setColorAt(0.0, QColor(240, 242, 248));
        clip.setColorAt(1.0, QColor(110, 114, 124));
        p.setBrush(clip);
        QPainterPath c;
        // The clip runs from the tail cap, at 22, along the barrel to 126 and bends down to the
        // surface there, ending well short of the button at 164.
        c.moveTo(22, -R - 1);
        c.lineTo(118, -R - 3);
        c.quadTo(126, -R - 3, 126, -R + 1);
        c.lineTo(122, -R + 4);
        c.lineTo(22, -R + 3);
        c.closeSubpath();
        p.drawPath(c);
    }
    // Glints along the polished parts.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.drawLine(QPointF(40, -R * 0.55), QPointF(205, -R * 0.55));
    p.restore();

    // Taken after restore(), since pointerAperture gives picture coordinates.
    const QPointF aperture = pointerAperture(ptr);
    glowDot(p, aperture, 16 * ptr.scale, ptr.laser, 0.75);
    glowDot(p, aperture, 3.5 * ptr.scale, blend(ptr.laser, Qt::white, 0.7), 1.0);
}

// Spare button cells for the pointers, lying on the desk: a short stack and two loose ones.
void drawButtonCells(QPainter& p) {
    const QPointF cells[] = {{500, 392}, {536, 404}, {468, 414}};
    for (const QPointF& at : cells) {
        // A circle seen at a slant, 17 by 9, and a thickness of 6. Each cell is painted as shadow,
        // side and top face in that order, so the face covers the upper part of the side.
        const qreal rx = 17, ry = 9, h = 6;
        softEllipse(p, at + QPointF(3, h + 4), rx + 6, ry + 4, QColor(0, 0, 0, 150), false);
        QLinearGradient rim(at.x() - rx, 0, at.x() + rx, 0);
        rim.setColorAt(0.0, QColor(90, 92, 100));
        rim.setColorAt(0.3, QColor(220, 222, 228));
        rim.setColorAt(0.6, QColor(130, 132, 140));
        rim.setColorAt(1.0, QColor(60, 62, 70));
        QPainterPath side;
        side.addRect(QRectF(at.x() - rx, at.y(), 2 * rx, h));
        side.addEllipse(QPointF(at.x(), at.y() + h), rx, ry);
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawPath(side.simplified());
        QRadialGradient top(at + QPointF(-5, -3), rx * 1.4);
        top.setColorAt(0.0, QColor(235, 236, 240));
        top.setColorAt(0.6, QColor(150, 152, 160));
        top.setColorAt(1.0, QColor(100, 102, 110));
        p.setBrush(top);
        p.drawEllipse(at, rx, ry);
        p.setPen(QPen(QColor(80, 82, 90), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, rx * 0.72, ry * 0.72);
    }
}

// One function paints both slides, so the pointers, the desk and the grain are the same in the two
// and the pictures differ just by what the beams add.
QImage paintPointers(const QSize& size, bool beams) {
    QImage image = paint::canvas(size);
    QPainter p(&image);
    paint::prepare(p);

    // A dark wall, and a desk whose slate surface brightens towards the viewer.
    QLinearGradient wall(0, 0, 0, 92);
    wall.setColorAt(0.0, QColor(12, 13, 18));
    wall.setColorAt(1.0, QColor(26, 28, 36));
    p.fillRect(QRectF(0, 0, 600, 92), wall);
    QLinearGradient desk(0, 92, 0, 450);
    desk.setColorAt(0.0, QColor(30, 32, 40));
    desk.setColorAt(1.0, QColor(62, 64, 74));
    p.fillRect(QRectF(0, 92, 600, 358), desk);
    softEllipse(p, QPointF(260, 300), 380, 170, QColor(255, 250, 240, 34), false);
    p.setPen(QPen(QColor(70, 72, 84), 1));
    p.drawLine(QPointF(0, 92), QPointF(600, 92));

    if (beams) {
        // The beams' light falling on the desk under them, before the pointers cover it.
        for (const Pointer& ptr : pointers)
            softEllipse(p, pointerAperture(ptr) + QPointF(40, 24 * ptr.scale), 120 * ptr.scale, 36 * ptr.scale,
                        withAlpha(ptr.laser, 46), true);
    }
    // The cells are painted after the light on the desk and before the pointers, so a pointer or a
    // beam that reaches them lies on top.
    drawButtonCells(p);
    for (const Pointer& ptr : pointers)
        drawPointer(p, ptr);
    if (beams) {
        // The beams wait until all three pointers are drawn, since a pointer painted later would
        // cut across the light of the one behind it.
        for (const Pointer& ptr : pointers) {
            const QPointF a = pointerAperture(ptr);
            // 420 pixels in the pointer's own direction carry each beam past the right edge of the
            // 600 pixel frame, and an end gain of 0.75 keeps it bright as it leaves.
            glowBeam(p, a, along(a, ptr.angle, 420), ptr.laser, 1.1 * ptr.scale, 1.0, 0.75);
            glowDot(p, a, 30 * ptr.scale, ptr.laser, 0.7);
        }
    }

    vignette(p, size, 0.45);
    p.end();
    paint::addGrain(image, 3, 1515);
    return image;
}

} // namespace

// Ties each slide number to its painter. Nothing is painted here: slideRecipe stores the function,
// and the picture is made when the recipe is run. Slides 15 and 16 share paintPointers, and the
// small lambdas supply the flag that a recipe's painter, which takes a size alone, has no place
// for.
std::vector<PictureRecipe> slidesNineToSixteen() {
    return {
        slideRecipe(9, paintGuideStar),
        slideRecipe(10, paintStarWeb),
        slideRecipe(11, paintWorldMap),
        slideRecipe(12, paintMasks),
        slideRecipe(13, paintConcert),
        slideRecipe(14, paintLaserModule),
        slideRecipe(15, [](const QSize& size) { return paintPointers(size, false); }),
        slideRecipe(16, [](const QSize& size) { return paintPointers(size, true); }),
    };
}
