// SPDX-License-Identifier: GPL-2.0-or-later
// Slides 1–8: what lasers are used for — cutting and engraving metal, laser shows, eye surgery,
// a hobby engraver and laser treatments of the skin. Every picture is painted here from scratch.
#include "paint_helpers.h"
#include "slide_groups.h"

#include <QFont>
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

// --- small geometry and colour helpers ---------------------------------------------------------

QPointF lerp(const QPointF& a, const QPointF& b, qreal t) {
    return a + (b - a) * t;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor alpha(QColor c, int a) {
    c.setAlpha(std::clamp(a, 0, 255));
    return c;
}

// Glow is added light, so it is painted with the Plus mode on a premultiplied surface.
QImage startCanvas(const QSize& size, const QColor& fill) {
    return paint::canvas(size, fill).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A point of the quadrilateral (back-left, back-right, front-right, front-left) at u across, v in depth.
QPointF quadPoint(const QPolygonF& q, qreal u, qreal v) {
    return lerp(lerp(q[0], q[1], u), lerp(q[3], q[2], u), v);
}

QTransform planeTransform(const QRectF& flat, const QPolygonF& quad) {
    QTransform t;
    QTransform::quadToQuad(QPolygonF(flat).mid(0, 4), quad, t);
    return t;
}

// A line of light: several strokes, wide and faint to narrow and bright, then a near-white core.
void glowPath(QPainter& p, const QPainterPath& path, const QColor& color, qreal core, qreal halo,
              qreal strength = 1.0) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setBrush(Qt::NoBrush);
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
        const qreal t = qreal(i) / (steps - 1);
        const qreal w = halo + (core - halo) * t;
        p.setPen(QPen(alpha(color, int((14 + 40 * t) * strength)), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(alpha(mix(color, Qt::white, 0.65), int(230 * strength)), std::max(0.6, core * 0.45), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void glowLine(QPainter& p, const QPointF& a, const QPointF& b, const QColor& color, qreal core, qreal halo,
              qreal strength = 1.0) {
    QPainterPath path(a);
    path.lineTo(b);
    glowPath(p, path, color, core, halo, strength);
}

// A soft round light, optionally squashed (for light lying on a surface seen at an angle).
void glowSpot(QPainter& p, const QPointF& c, qreal r, const QColor& color, qreal strength = 1.0, qreal squash = 1.0) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.translate(c);
    p.scale(1.0, squash);
    QRadialGradient g(QPointF(0, 0), r);
    g.setColorAt(0.0, alpha(color, int(255 * strength)));
    g.setColorAt(0.18, alpha(color, int(150 * strength)));
    g.setColorAt(0.45, alpha(color, int(50 * strength)));
    g.setColorAt(1.0, alpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.restore();
}

void softShadow(QPainter& p, const QPointF& c, qreal rx, qreal ry, int strength) {
    p.save();
    p.translate(c);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0.0, QColor(0, 0, 0, strength));
    g.setColorAt(0.6, QColor(0, 0, 0, strength / 2));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// Shading across a cylinder standing upright: dark rims, a bright band left of the middle.
QLinearGradient cylinderShade(qreal x0, qreal x1, const QColor& base, qreal shine = 1.0) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, base.darker(260));
    g.setColorAt(0.18, base.darker(130));
    g.setColorAt(0.34, mix(base, Qt::white, 0.55 * shine));
    g.setColorAt(0.5, base);
    g.setColorAt(0.82, base.darker(170));
    g.setColorAt(1.0, base.darker(320));
    return g;
}

// An upright cylinder section seen slightly from above: its top rim and bottom edge are ellipses.
void drawCylinder(QPainter& p, qreal cx, qreal top, qreal bottom, qreal w, const QColor& base, qreal shine = 1.0,
                  bool topFace = true) {
    const qreal e = w * 0.14;
    QPainterPath body;
    body.moveTo(cx - w / 2, top);
    body.lineTo(cx - w / 2, bottom);
    body.arcTo(QRectF(cx - w / 2, bottom - e, w, 2 * e), 180, 180);
    body.lineTo(cx + w / 2, top);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cylinderShade(cx - w / 2, cx + w / 2, base, shine));
    p.drawPath(body);
    if (topFace) {
        QLinearGradient g(0, top - e, 0, top + e);
        g.setColorAt(0, mix(base, Qt::white, 0.3));
        g.setColorAt(1, base.darker(140));
        p.setBrush(g);
        p.drawEllipse(QRectF(cx - w / 2, top - e, w, 2 * e));
    }
}

// A cone frustum (the copper nozzle), wide at the top.
void drawCone(QPainter& p, qreal cx, qreal top, qreal bottom, qreal wTop, qreal wBottom, const QColor& base) {
    QPainterPath cone;
    cone.moveTo(cx - wTop / 2, top);
    cone.lineTo(cx - wBottom / 2, bottom);
    cone.arcTo(QRectF(cx - wBottom / 2, bottom - wBottom * 0.14, wBottom, wBottom * 0.28), 180, 180);
    cone.lineTo(cx + wTop / 2, top);
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cylinderShade(cx - wTop / 2, cx + wTop / 2, base));
    p.drawPath(cone);
}

// Sparks: hot particles thrown from one point, drawn as short streaks along falling arcs.
struct SparkSpray {
    QPointF origin;
    qreal angle = 90;  // degrees, 0 = right, 90 = down the picture
    qreal spread = 30; // standard deviation of the angle in degrees
    int count = 100;
    qreal speedMin = 60, speedMax = 200; // pixels per unit of time
    qreal gravity = 260;
    qreal life = 1.0;
    qreal width = 1.2;
    unsigned seed = 1;
    qreal brightness = 1.0;
};

void drawSparks(QPainter& p, const SparkSpray& s) {
    std::mt19937 random(s.seed);
    std::normal_distribution<qreal> angle(s.angle, s.spread);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    const QColor hot(255, 250, 210), warm(255, 170, 60), cool(230, 70, 20);
    for (int i = 0; i < s.count; ++i) {
        const qreal a = qDegreesToRadians(angle(random));
        const qreal speed = s.speedMin + (s.speedMax - s.speedMin) * std::pow(unit(random), 0.7);
        const qreal end = s.life * (0.15 + 0.85 * unit(random));
        const qreal trail = s.life * (0.05 + 0.12 * unit(random));
        const qreal start = std::max(0.0, end - trail);
        const QPointF v(std::cos(a) * speed, std::sin(a) * speed);
        QPainterPath streak;
        for (int k = 0; k <= 6; ++k) {
            const qreal t = start + (end - start) * k / 6.0;
            const QPointF pt = s.origin + v * t + QPointF(0, 0.5 * s.gravity * t * t);
            if (k == 0)
                streak.moveTo(pt);
            else
                streak.lineTo(pt);
        }
        const qreal age = end / s.life;
        const QColor c = age < 0.5 ? mix(hot, warm, age * 2) : mix(warm, cool, (age - 0.5) * 2);
        const qreal w = s.width * (0.6 + 0.8 * unit(random));
        glowPath(p, streak, c, w, w * 5, s.brightness * (1.0 - 0.55 * age));
    }
}

// Translucent rising smoke.
void drawSmoke(QPainter& p, const QPointF& origin, qreal height, int puffs, unsigned seed, const QColor& tint) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        const qreal t = unit(random);
        const QPointF c =
            origin + QPointF(std::sin(t * 7 + unit(random)) * 10 * t + (unit(random) - 0.5) * 8 * t, -height * t);
        const qreal r = 4 + 22 * t * (0.6 + 0.6 * unit(random));
        QRadialGradient g(c, r);
        g.setColorAt(0, alpha(tint, int(40 * (1 - t) + 6)));
        g.setColorAt(1, alpha(tint, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

// A plane of metal in perspective, with brushed streaks running across it.
void brushedPlane(QPainter& p, const QPolygonF& quad, const QColor& back, const QColor& front, unsigned seed,
                  int streaks, int streakAlpha = 22) {
    QLinearGradient g(lerp(quad[0], quad[1], 0.5), lerp(quad[3], quad[2], 0.5));
    g.setColorAt(0, back);
    g.setColorAt(0.55, mix(back, front, 0.7));
    g.setColorAt(1, front);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(quad);
    p.save();
    QPainterPath clip;
    clip.addPolygon(quad);
    p.setClipPath(clip);
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    for (int i = 0; i < streaks; ++i) {
        const qreal v = unit(random);
        const qreal u0 = unit(random) * 0.8 - 0.1;
        const qreal u1 = u0 + 0.1 + unit(random) * 0.6;
        const bool light = unit(random) < 0.5;
        p.setPen(QPen(light ? QColor(255, 255, 255, int(streakAlpha * unit(random)))
                            : QColor(0, 0, 0, int(streakAlpha * unit(random))),
                      0.6 + 0.4 * v));
        p.drawLine(quadPoint(quad, u0, v), quadPoint(quad, u1, v));
    }
    p.restore();
}

// A soft darkening of the corners that pulls the eye to the middle of the picture.
void vignette(QPainter& p, const QSize& size, int strength) {
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0), std::hypot(size.width(), size.height()) / 1.8);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, strength));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRect(QPoint(0, 0), size));
}

// A background painted sharp and then softened, as if out of focus behind the subject.
template <typename Paint> void drawOutOfFocus(QPainter& p, const QSize& size, int factor, Paint&& paintScene) {
    QImage sharp(size, QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::transparent);
    {
        QPainter q(&sharp);
        paint::prepare(q);
        paintScene(q);
    }
    const QImage small = sharp.scaled(size / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage soft = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPoint(0, 0), soft);
}

// --- the laser cutting head ----------------------------------------------------------------------

// An industrial cutting head hanging from above, its copper nozzle tip at `tip`; `s` scales it
// (s = 1: the body is 70 px wide).
void drawCuttingHead(QPainter& p, const QPointF& tip, qreal s, const QColor& band) {
    const qreal cx = tip.x();
    qreal y = tip.y();
    const QColor copper(205, 120, 70), chrome(190, 196, 204), alu(170, 176, 186), dark(60, 64, 72);
    // From the top of the picture down to the nozzle, back to front so that lower parts overlap.
    const qreal bodyTop = -10;
    const qreal bodyBottom = y - 64 * s;
    // Hoses and the cable going up out of the picture.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        const qreal hx = cx + (i == 0 ? 30 : 40) * s;
        QLinearGradient hg(hx - 5 * s, 0, hx + 5 * s, 0);
        hg.setColorAt(0, QColor(20, 20, 24));
        hg.setColorAt(0.4, i == 0 ? QColor(70, 110, 170) : QColor(90, 90, 96));
        hg.setColorAt(1, QColor(14, 14, 18));
        p.setBrush(hg);
        QPainterPath hose;
        hose.moveTo(hx - 4 * s, bodyTop);
        hose.cubicTo(hx - 4 * s, bodyTop + 40 * s, hx - 14 * s, bodyTop + 60 * s, hx - 16 * s, bodyTop + 90 * s);
        hose.lineTo(hx - 8 * s, bodyTop + 90 * s);
        hose.cubicTo(hx - 6 * s, bodyTop + 60 * s, hx + 4 * s, bodyTop + 40 * s, hx + 4 * s, bodyTop);
        p.drawPath(hose);
    }
    // Painted from the nozzle upwards: seen from a little above, each part's lower rim hides the
    // top of the part below it.
    const qreal w = 70 * s;
    drawCone(p, cx, bodyBottom + 38 * s, tip.y(), w * 0.38, w * 0.1, copper);
    drawCylinder(p, cx, bodyBottom + 30 * s, bodyBottom + 38 * s, w * 0.42, chrome, 1.2, false);
    drawCylinder(p, cx, bodyBottom + 18 * s, bodyBottom + 30 * s, w * 0.5, QColor(225, 222, 210), 0.6, false);
    drawCylinder(p, cx, bodyBottom, bodyBottom + 18 * s, w * 0.6, chrome, 1.2, false);
    drawCylinder(p, cx, bodyBottom - 40 * s, bodyBottom, w * 0.92, alu, 1.0, false);
    drawCylinder(p, cx, bodyBottom - 52 * s, bodyBottom - 40 * s, w * 1.02, band, 0.8, true);
    drawCylinder(p, cx, bodyTop, bodyBottom - 52 * s, w, dark, 0.6, false);
    // A side box with the focus motor.
    QRectF box(cx - w / 2 - 16 * s, bodyTop + 40 * s, 18 * s, 70 * s);
    QLinearGradient bg(box.left(), 0, box.right(), 0);
    bg.setColorAt(0, QColor(30, 32, 38));
    bg.setColorAt(0.5, QColor(80, 84, 94));
    bg.setColorAt(1, QColor(40, 42, 48));
    p.setBrush(bg);
    p.drawRoundedRect(box, 3 * s, 3 * s);
    // Seams and screws on the body.
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    for (qreal sy = bodyTop + 30 * s; sy < bodyBottom - 60 * s; sy += 34 * s)
        p.drawLine(QPointF(cx - w / 2 + 1, sy), QPointF(cx + w / 2 - 1, sy));
    p.setPen(Qt::NoPen);
    for (int i = -1; i <= 1; i += 2) {
        const QPointF screw(cx + i * w * 0.28, bodyBottom - 22 * s);
        QRadialGradient sg(screw - QPointF(1, 1) * s, 4 * s);
        sg.setColorAt(0, QColor(240, 240, 245));
        sg.setColorAt(1, QColor(70, 72, 80));
        p.setBrush(sg);
        p.drawEllipse(screw, 3.2 * s, 3.2 * s);
    }
}

// --- people ---------------------------------------------------------------------------------------

// A head and neck in profile, facing right, crown near (0, 0), chin near y = 110.
QPainterPath profileOutline() {
    QPainterPath f;
    f.moveTo(-30, 150);
    f.cubicTo(-30, 128, -32, 110, -38, 94);
    f.cubicTo(-52, 72, -54, 30, -38, 10);
    f.cubicTo(-24, -4, 6, -8, 22, 4);
    f.cubicTo(32, 12, 36, 26, 37, 38);
    f.cubicTo(38, 44, 36, 47, 35, 50);
    f.cubicTo(36, 55, 42, 62, 48, 69);
    f.cubicTo(50, 72, 46, 75, 41, 75);
    f.cubicTo(40, 77, 41, 79, 42, 81);
    f.cubicTo(42, 83, 39, 84, 39, 85);
    f.cubicTo(41, 86, 41, 89, 39, 91);
    f.cubicTo(36, 93, 36, 95, 38, 98);
    f.cubicTo(40, 103, 37, 108, 30, 109);
    f.cubicTo(20, 110, 12, 112, 10, 120);
    f.cubicTo(8, 130, 10, 140, 12, 150);
    f.closeSubpath();
    return f;
}

QPainterPath earPath() {
    QPainterPath e;
    e.moveTo(-6, 50);
    e.cubicTo(-16, 44, -22, 56, -18, 68);
    e.cubicTo(-16, 76, -10, 80, -5, 78);
    e.cubicTo(-2, 70, -2, 58, -6, 50);
    return e;
}

// A painted face in profile: skin shading, closed or open eye, brow, ear, lips and hair.
struct FaceStyle {
    QColor skin{232, 180, 150};
    QColor hair{70, 42, 28};
    QColor lips{190, 100, 100};
    bool eyeClosed = true;
    bool hairBun = true;
    // Turns the hair back about the nape, baring more of the forehead (degrees).
    qreal hairlineTilt = 0;
};

void drawProfileFace(QPainter& p, const QTransform& place, const FaceStyle& style) {
    p.save();
    p.setTransform(place, true);
    const QPainterPath face = profileOutline();
    QRadialGradient skin(QPointF(22, 45), 95);
    skin.setColorAt(0, mix(style.skin, Qt::white, 0.25));
    skin.setColorAt(0.45, style.skin);
    skin.setColorAt(1, style.skin.darker(150));
    p.setPen(QPen(style.skin.darker(170), 0.8));
    p.setBrush(skin);
    p.drawPath(face);
    // Shade under the jaw and on the neck.
    p.save();
    p.setClipPath(face);
    QPainterPath jawShade;
    jawShade.moveTo(-30, 95);
    jawShade.cubicTo(-5, 100, 15, 110, 32, 108);
    jawShade.lineTo(20, 160);
    jawShade.lineTo(-40, 160);
    jawShade.closeSubpath();
    QLinearGradient jg(0, 100, 0, 130);
    jg.setColorAt(0, alpha(style.skin.darker(160), 0));
    jg.setColorAt(0.3, alpha(style.skin.darker(160), 140));
    jg.setColorAt(1, alpha(style.skin.darker(150), 90));
    p.setPen(Qt::NoPen);
    p.setBrush(jg);
    p.drawPath(jawShade);
    // Cheek blush.
    QRadialGradient cheek(QPointF(20, 70), 16);
    cheek.setColorAt(0, QColor(230, 110, 110, 55));
    cheek.setColorAt(1, QColor(230, 110, 110, 0));
    p.setBrush(cheek);
    p.drawEllipse(QPointF(20, 70), 16, 16);
    p.restore();
    // Ear.
    p.setPen(QPen(style.skin.darker(170), 0.9));
    p.setBrush(style.skin.darker(112));
    p.drawPath(earPath());
    p.setPen(QPen(style.skin.darker(160), 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath inner;
    inner.moveTo(-9, 56);
    inner.cubicTo(-16, 56, -16, 68, -10, 72);
    p.drawPath(inner);
    // Eye and brow.
    p.setPen(QPen(QColor(60, 35, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    if (style.eyeClosed) {
        QPainterPath lid;
        lid.moveTo(22, 50);
        lid.quadTo(28, 55, 34, 51);
        p.drawPath(lid);
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(24 + i * 2.6, 52.6 + (i == 1 || i == 2 ? 0.6 : 0)),
                       QPointF(23 + i * 2.8, 55.5 + (i == 1 || i == 2 ? 0.6 : 0)));
    } else {
        QPainterPath eye;
        eye.moveTo(24, 50);
        eye.quadTo(30, 45, 35, 50);
        eye.quadTo(30, 53, 24, 50);
        p.setBrush(QColor(250, 248, 245));
        p.drawPath(eye);
        p.setBrush(QColor(70, 90, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(31.5, 49.5), 2.2, 2.2);
    }
    p.setPen(QPen(style.hair.darker(110), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath brow;
    brow.moveTo(20, 41);
    brow.quadTo(28, 38, 36, 41);
    p.drawPath(brow);
    // Nostril and lips.
    p.setPen(QPen(style.skin.darker(190), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(36, 69, 6, 4), 180 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(style.lips);
    QPainterPath lips;
    lips.moveTo(35, 81);
    lips.cubicTo(38, 80, 41, 80, 42, 81.2);
    lips.cubicTo(42, 83, 40, 84, 39, 85);
    lips.cubicTo(41, 86, 41, 89, 39, 91);
    lips.cubicTo(37, 90, 35, 88, 35, 85);
    lips.closeSubpath();
    p.drawPath(lips);
    p.setPen(QPen(style.lips.darker(160), 0.8));
    p.drawLine(QPointF(35, 85), QPointF(39.5, 85));
    // Hair: over the crown and the back of the head, with a sheen.
    QPainterPath hair;
    hair.moveTo(31, 22);
    hair.cubicTo(30, 4, 8, -14, -16, -9);
    hair.cubicTo(-48, 0, -62, 40, -48, 76);
    hair.cubicTo(-44, 90, -40, 96, -36, 100);
    hair.cubicTo(-28, 90, -22, 80, -20, 70);
    hair.cubicTo(-20, 54, -10, 40, 4, 30);
    hair.cubicTo(14, 24, 22, 24, 30, 22);
    hair.closeSubpath();
    QTransform tilt;
    tilt.translate(-20, 60);
    tilt.rotate(-style.hairlineTilt);
    tilt.translate(20, -60);
    hair = tilt.map(hair);
    QLinearGradient hg(-40, 0, 20, 50);
    hg.setColorAt(0, style.hair.darker(150));
    hg.setColorAt(0.45, mix(style.hair, Qt::white, 0.18));
    hg.setColorAt(1, style.hair.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawPath(hair);
    if (style.hairBun) {
        QRadialGradient bun(QPointF(-50, 30), 22);
        bun.setColorAt(0, mix(style.hair, Qt::white, 0.15));
        bun.setColorAt(1, style.hair.darker(170));
        p.setBrush(bun);
        p.drawEllipse(QPointF(-52, 34), 17, 19);
    }
    p.setPen(QPen(alpha(mix(style.hair, Qt::white, 0.4), 70), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        QPainterPath strand;
        strand.moveTo(24 - i * 3, 16 + i);
        strand.cubicTo(0 - i * 4, 0 + i * 2, -36 + i * 2, 14 + i * 3, -42 + i * 3, 60 + i * 4);
        p.drawPath(tilt.map(strand));
    }
    p.restore();
}

// --- slide 1: cutting a steel sheet --------------------------------------------------------------

QImage paintSlide01(const QSize& size) {
    QImage image = startCanvas(size, QColor(12, 13, 16));
    QPainter p(&image);
    paint::prepare(p);

    // The dim workshop behind: a cool gradient, a blurred gantry rail and out-of-focus lamps.
    QLinearGradient wall(0, 0, 0, 190);
    wall.setColorAt(0, QColor(34, 40, 52));
    wall.setColorAt(1, QColor(14, 16, 22));
    p.fillRect(QRectF(0, 0, 500, 200), wall);
    glowSpot(p, QPointF(70, 60), 60, QColor(60, 90, 140), 0.35);
    glowSpot(p, QPointF(430, 40), 50, QColor(140, 110, 70), 0.3);
    glowSpot(p, QPointF(380, 110), 26, QColor(90, 120, 170), 0.3);
    QLinearGradient rail(0, 18, 0, 44);
    rail.setColorAt(0, QColor(70, 76, 88));
    rail.setColorAt(0.4, QColor(120, 126, 138));
    rail.setColorAt(1, QColor(30, 32, 40));
    p.fillRect(QRectF(0, 18, 500, 26), rail);
    p.fillRect(QRectF(0, 44, 500, 3), QColor(10, 10, 14, 160));

    // The sheet lies on a slatted table; under it the table is dark and lit by the sparks.
    const QPolygonF sheet({QPointF(-40, 150), QPointF(540, 150), QPointF(640, 262), QPointF(-140, 262)});
    QLinearGradient under(0, 262, 0, 358);
    under.setColorAt(0, QColor(30, 22, 18));
    under.setColorAt(1, QColor(8, 8, 10));
    p.fillRect(QRectF(0, 262, 500, 96), under);
    // Table slats running into the distance: thin steel plates with saw-tooth tops.
    for (int i = -6; i <= 6; ++i) {
        const qreal x = 250 + i * 58;
        QPolygonF slat(
            {QPointF(x - 2, 268), QPointF(x + 2, 268), QPointF(x + i * 9 + 3, 358), QPointF(x + i * 9 - 3, 358)});
        QLinearGradient sg(0, 268, 0, 358);
        sg.setColorAt(0, QColor(90, 70, 60));
        sg.setColorAt(1, QColor(20, 18, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(sg);
        p.drawPolygon(slat);
    }
    QLinearGradient beam(0, 300, 0, 318);
    beam.setColorAt(0, QColor(60, 50, 46));
    beam.setColorAt(1, QColor(18, 16, 18));
    p.fillRect(QRectF(0, 300, 500, 16), beam);

    // Where the cut is: an arc of a round part in the sheet's own coordinates.
    const QRectF flat(0, 0, 1000, 1000);
    const QTransform onSheet = planeTransform(flat, sheet);
    QPainterPath kerfFlat;
    const QPointF partCentre(560, 520);
    const qreal partRadius = 260;
    const qreal startDeg = -150, endDeg = 95;
    for (int k = 0; k <= 120; ++k) {
        const qreal a = qDegreesToRadians(startDeg + (endDeg - startDeg) * k / 120.0);
        const QPointF pt = partCentre + QPointF(std::cos(a), std::sin(a)) * partRadius;
        if (k == 0)
            kerfFlat.moveTo(pt);
        else
            kerfFlat.lineTo(pt);
    }
    const QPainterPath kerf = onSheet.map(kerfFlat);
    const QPointF cut = kerf.currentPosition();
    QPolygonF kerfPoints;
    for (int k = 0; k < kerf.elementCount(); ++k)
        kerfPoints << QPointF(kerf.elementAt(k).x, kerf.elementAt(k).y);

    // The sparks leave the underside of the sheet and fall through the slats.
    glowSpot(p, QPointF(cut.x(), 300), 140, QColor(255, 120, 40), 0.35, 0.6);
    SparkSpray below;
    below.origin = QPointF(cut.x() + 4, cut.y() + 12);
    below.angle = 96;
    below.spread = 16;
    below.count = 420;
    below.speedMin = 120;
    below.speedMax = 330;
    below.gravity = 320;
    below.life = 0.55;
    below.width = 1.1;
    below.seed = 11;
    drawSparks(p, below);
    // Some sparks bounce off the table's cross beam.
    SparkSpray bounce;
    bounce.origin = QPointF(cut.x() + 10, 302);
    bounce.angle = -60;
    bounce.spread = 40;
    bounce.count = 50;
    bounce.speedMin = 40;
    bounce.speedMax = 150;
    bounce.gravity = 400;
    bounce.life = 0.35;
    bounce.width = 0.8;
    bounce.seed = 13;
    drawSparks(p, bounce);
    glowSpot(p, QPointF(cut.x() + 10, 304), 50, QColor(255, 150, 60), 0.45, 0.4);

    // The sheet itself: brushed steel, with its front edge showing the thickness.
    brushedPlane(p, sheet, QColor(58, 62, 70), QColor(128, 132, 140), 7, 900, 26);
    // Reflections of the workshop lamps lying on the steel.
    p.save();
    QPainterPath sheetClip;
    sheetClip.addPolygon(sheet);
    p.setClipPath(sheetClip);
    for (const auto& [x, wdt] : {std::pair{90.0, 70.0}, std::pair{420.0, 50.0}}) {
        QLinearGradient rg(x - wdt, 0, x + wdt, 0);
        rg.setColorAt(0, QColor(255, 255, 255, 0));
        rg.setColorAt(0.5, QColor(200, 215, 235, 34));
        rg.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(x - wdt - 40, 150, 2 * wdt + 80, 112), rg);
    }
    p.restore();
    QPolygonF edge({QPointF(-140, 262), QPointF(640, 262), QPointF(640, 272), QPointF(-140, 272)});
    QLinearGradient eg(0, 262, 0, 272);
    eg.setColorAt(0, QColor(170, 172, 178));
    eg.setColorAt(1, QColor(60, 60, 66));
    p.setBrush(eg);
    p.drawPolygon(edge);
    // A cut already finished further back: a dark outline of a part with a hole.
    p.setPen(QPen(QColor(16, 16, 18, 230), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath oldPart;
    oldPart.addRoundedRect(QRectF(120, 60, 200, 260), 30, 30);
    oldPart.addEllipse(QPointF(220, 160), 50, 50);
    oldPart.addEllipse(QPointF(220, 260), 22, 22);
    p.drawPath(onSheet.map(oldPart));
    // The kerf: dark where it has cooled, glowing towards the nozzle.
    p.setPen(QPen(QColor(10, 10, 12), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(kerf);
    const int n = int(kerfPoints.size());
    for (int k = std::max(1, n - 26); k < n; ++k) {
        const qreal heat = std::pow(qreal(k - (n - 26)) / 26.0, 1.5);
        glowLine(p, kerfPoints[k - 1], kerfPoints[k], mix(QColor(180, 30, 10), QColor(255, 200, 90), heat), 1.2 + heat,
                 3 + 4 * heat, 0.25 + 0.75 * heat);
    }
    // Hot light on the sheet round the cut.
    glowSpot(p, cut, 90, QColor(255, 130, 50), 0.45, 0.35);
    glowSpot(p, cut, 30, QColor(255, 200, 120), 0.9, 0.5);

    // The head, then light of the melt bouncing on its nozzle.
    softShadow(p, cut + QPointF(-20, 4), 40, 9, 80);
    drawSmoke(p, cut + QPointF(8, -2), 50, 40, 14, QColor(190, 180, 170));
    drawCuttingHead(p, cut - QPointF(0, 9), 1.15, QColor(200, 60, 40));
    glowSpot(p, cut - QPointF(0, 6), 34, QColor(255, 150, 60), 0.55);

    // Sparks splashing up from the top of the cut.
    SparkSpray splash;
    splash.origin = cut;
    splash.angle = -90;
    splash.spread = 55;
    splash.count = 70;
    splash.speedMin = 50;
    splash.speedMax = 200;
    splash.gravity = 500;
    splash.life = 0.45;
    splash.width = 0.9;
    splash.seed = 12;
    drawSparks(p, splash);
    glowSpot(p, cut, 12, QColor(255, 255, 230), 1.0);

    vignette(p, size, 120);
    p.end();
    paint::addGrain(image, 3, 101);
    return image;
}

// --- slide 2: a laser show --------------------------------------------------------------------

// The show's two figures as line drawings, the way a scanner draws them: a kneeling man offering
// a flower to a standing woman. Ground at y = 470 before the placing transform.
struct ShowFigures {
    std::vector<QPainterPath> woman, man, flowerHead, flowerStem;
};

ShowFigures showFigures() {
    ShowFigures f;
    // The woman, facing left.
    QTransform herHead;
    herHead.translate(268, 140);
    herHead.scale(-0.42, 0.42);
    QPainterPath face;
    face.moveTo(12, 140);
    face.cubicTo(10, 130, 8, 124, 10, 120);
    face.cubicTo(12, 112, 20, 110, 30, 109);
    face.cubicTo(37, 108, 40, 103, 38, 98);
    face.cubicTo(36, 95, 36, 93, 39, 91);
    face.cubicTo(41, 89, 41, 86, 39, 85);
    face.cubicTo(39, 84, 42, 83, 42, 81);
    face.cubicTo(41, 79, 40, 77, 41, 75);
    face.cubicTo(46, 75, 50, 72, 48, 69);
    face.cubicTo(42, 62, 36, 55, 35, 50);
    face.cubicTo(36, 47, 38, 44, 37, 38);
    face.cubicTo(36, 26, 32, 12, 22, 4);
    face.cubicTo(6, -8, -24, -4, -38, 10);
    face.cubicTo(-54, 30, -52, 72, -38, 94);
    f.woman.push_back(herHead.map(face));
    // Her long hair falling down her back.
    QPainterPath hair;
    hair.moveTo(270, 136);
    hair.cubicTo(300, 132, 312, 160, 306, 190);
    hair.cubicTo(302, 212, 312, 232, 322, 240);
    hair.cubicTo(306, 238, 296, 226, 294, 212);
    f.woman.push_back(hair);
    // Eye and lashes.
    QPainterPath eye;
    eye.moveTo(herHead.map(QPointF(22, 50)));
    eye.quadTo(herHead.map(QPointF(28, 55)), herHead.map(QPointF(34, 50)));
    f.woman.push_back(eye);
    // Dress: bodice, waist and a long flared skirt.
    QPainterPath dress;
    dress.moveTo(265, 200);
    dress.cubicTo(258, 210, 250, 222, 250, 238);
    dress.cubicTo(250, 250, 258, 258, 262, 276);
    dress.cubicTo(250, 330, 232, 400, 212, 460);
    dress.cubicTo(250, 472, 300, 472, 338, 458);
    dress.cubicTo(322, 400, 300, 330, 292, 276);
    dress.cubicTo(296, 250, 298, 226, 292, 212);
    dress.cubicTo(288, 206, 284, 202, 282, 200);
    f.woman.push_back(dress);
    // Folds of the skirt.
    QPainterPath folds;
    folds.moveTo(270, 290);
    folds.cubicTo(262, 350, 250, 410, 244, 462);
    folds.moveTo(284, 290);
    folds.cubicTo(290, 350, 300, 410, 306, 464);
    f.woman.push_back(folds);
    // Her arm reaching down to take the flower, the open hand.
    QPainterPath arm;
    arm.moveTo(282, 214);
    arm.cubicTo(272, 232, 262, 250, 250, 262);
    arm.cubicTo(240, 270, 232, 272, 222, 270);
    arm.cubicTo(216, 268, 214, 264, 220, 262);
    arm.cubicTo(226, 261, 232, 262, 236, 262);
    arm.moveTo(222, 270);
    arm.cubicTo(217, 274, 214, 278, 218, 279);
    f.woman.push_back(arm);
    // The other arm hanging at her side.
    QPainterPath arm2;
    arm2.moveTo(293, 218);
    arm2.cubicTo(300, 246, 304, 276, 300, 304);
    arm2.cubicTo(299, 310, 296, 312, 294, 308);
    f.woman.push_back(arm2);

    // The man, on one knee, facing right.
    QTransform hisHead;
    hisHead.translate(128, 226);
    hisHead.scale(0.42, 0.42);
    QPainterPath hisFace;
    hisFace.moveTo(-38, 94);
    hisFace.cubicTo(-52, 72, -54, 30, -38, 10);
    hisFace.cubicTo(-24, -4, 6, -8, 22, 4);
    hisFace.cubicTo(32, 12, 36, 26, 37, 38);
    hisFace.cubicTo(38, 44, 36, 47, 35, 50);
    hisFace.cubicTo(36, 55, 42, 62, 48, 69);
    hisFace.cubicTo(50, 72, 46, 75, 41, 75);
    hisFace.cubicTo(40, 77, 41, 79, 42, 81);
    hisFace.cubicTo(42, 83, 39, 84, 39, 85);
    hisFace.cubicTo(41, 86, 41, 89, 39, 91);
    hisFace.cubicTo(36, 93, 36, 95, 38, 98);
    hisFace.cubicTo(40, 103, 40, 110, 30, 111);
    hisFace.cubicTo(20, 112, 12, 114, 10, 122);
    hisFace.lineTo(12, 140);
    f.man.push_back(hisHead.map(hisFace));
    QPainterPath hisHair;
    hisHair.moveTo(hisHead.map(QPointF(28, 14)));
    hisHair.cubicTo(hisHead.map(QPointF(10, 6)), hisHead.map(QPointF(-20, 14)), hisHead.map(QPointF(-30, 40)));
    hisHair.cubicTo(hisHead.map(QPointF(-36, 56)), hisHead.map(QPointF(-30, 66)), hisHead.map(QPointF(-24, 70)));
    f.man.push_back(hisHair);
    QPainterPath hisEye;
    hisEye.moveTo(hisHead.map(QPointF(24, 48)));
    hisEye.lineTo(hisHead.map(QPointF(33, 49)));
    f.man.push_back(hisEye);
    // Back and chest, the jacket down to the hip.
    QPainterPath body;
    body.moveTo(112, 266);
    body.cubicTo(96, 280, 92, 310, 96, 340);
    body.cubicTo(98, 360, 100, 380, 104, 398);
    body.lineTo(150, 400);
    body.cubicTo(156, 370, 156, 330, 150, 300);
    body.cubicTo(148, 288, 142, 282, 134, 278);
    f.man.push_back(body);
    // The kneeling leg: thigh down to the knee on the ground, shin and foot behind.
    QPainterPath backLeg;
    backLeg.moveTo(104, 398);
    backLeg.cubicTo(108, 420, 112, 446, 116, 468);
    backLeg.lineTo(56, 470);
    backLeg.cubicTo(48, 470, 44, 466, 48, 460);
    backLeg.lineTo(70, 452);
    backLeg.cubicTo(90, 448, 110, 440, 128, 444);
    f.man.push_back(backLeg);
    // The front leg bent, its foot flat on the ground.
    QPainterPath frontLeg;
    frontLeg.moveTo(150, 400);
    frontLeg.cubicTo(170, 396, 186, 394, 196, 398);
    frontLeg.cubicTo(200, 420, 200, 446, 198, 462);
    frontLeg.lineTo(218, 466);
    frontLeg.cubicTo(222, 468, 222, 471, 216, 471);
    frontLeg.lineTo(180, 471);
    frontLeg.cubicTo(182, 450, 182, 430, 180, 414);
    frontLeg.cubicTo(170, 414, 150, 420, 128, 424);
    f.man.push_back(frontLeg);
    // His arm held out, the hand holding the stem.
    QPainterPath hisArm;
    hisArm.moveTo(138, 286);
    hisArm.cubicTo(150, 300, 162, 312, 172, 316);
    hisArm.cubicTo(182, 312, 192, 300, 200, 290);
    hisArm.moveTo(134, 304);
    hisArm.cubicTo(146, 318, 160, 330, 174, 330);
    hisArm.cubicTo(186, 326, 198, 312, 206, 300);
    hisArm.cubicTo(210, 294, 206, 286, 200, 290);
    f.man.push_back(hisArm);
    // The other hand pressed to his heart.
    QPainterPath heartHand;
    heartHand.moveTo(112, 300);
    heartHand.cubicTo(110, 326, 118, 342, 132, 334);
    heartHand.cubicTo(140, 330, 146, 322, 146, 314);
    f.man.push_back(heartHand);

    // The flower: a rose on a long stem with a leaf.
    QPainterPath stem;
    stem.moveTo(203, 296);
    stem.cubicTo(206, 280, 210, 264, 214, 246);
    stem.moveTo(208, 272);
    stem.cubicTo(200, 262, 192, 262, 188, 266);
    stem.cubicTo(194, 274, 202, 274, 208, 272);
    f.flowerStem.push_back(stem);
    QPainterPath rose;
    rose.moveTo(214, 246);
    rose.cubicTo(200, 244, 198, 228, 204, 220);
    rose.cubicTo(208, 226, 212, 224, 214, 218);
    rose.cubicTo(218, 224, 222, 226, 226, 220);
    rose.cubicTo(232, 228, 228, 244, 214, 246);
    rose.moveTo(208, 232);
    rose.cubicTo(212, 238, 220, 236, 222, 230);
    f.flowerHead.push_back(rose);
    return f;
}

// The audience in the foreground: heads and shoulders against the haze, some hands raised.
void drawAudience(QPainter& p, qreal top, qreal width, qreal bottom, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    QPainterPath crowd;
    int person = 0;
    for (qreal x = -10; x < width + 20; x += 34 + unit(random) * 16) {
        const qreal headY = top + 16 + unit(random) * 22;
        const qreal r = 13 + unit(random) * 4;
        crowd.addEllipse(QPointF(x, headY), r * 0.85, r);
        QPainterPath shoulders;
        shoulders.moveTo(x - 34, bottom + 5);
        shoulders.cubicTo(x - 32, headY + r + 8, x - 20, headY + r + 4, x, headY + r + 4);
        shoulders.cubicTo(x + 20, headY + r + 4, x + 32, headY + r + 8, x + 34, bottom + 5);
        shoulders.closeSubpath();
        crowd.addPath(shoulders);
        ++person;
        if (person % 3 == 1) {
            // A raised arm: upper arm, forearm and an open hand, stroked into a solid shape.
            const qreal side = unit(random) < 0.5 ? -1 : 1;
            const QPointF shoulder(x + side * 20, headY + r + 10);
            const QPointF elbow = shoulder + QPointF(side * (8 + unit(random) * 8), -26);
            const QPointF hand = elbow + QPointF(side * (unit(random) * 10 - 2), -28);
            QPainterPath arm(shoulder);
            arm.lineTo(elbow);
            arm.lineTo(hand);
            QPainterPathStroker stroker;
            stroker.setWidth(9);
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            crowd.addPath(stroker.createStroke(arm));
            crowd.addEllipse(hand + QPointF(0, -5), 5, 7);
        }
    }
    crowd.setFillRule(Qt::WindingFill);
    const QPainterPath solid = crowd.simplified();
    // A thin rim of coloured light on the silhouettes, then the dark fill.
    p.save();
    p.setPen(QPen(QColor(120, 90, 230, 150), 2.2));
    p.setBrush(Qt::NoBrush);
    p.translate(0, -1);
    p.drawPath(solid);
    p.restore();
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(16, 12, 30));
    g.setColorAt(1, QColor(3, 3, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(solid);
}

QImage paintSlide02(const QSize& size) {
    QImage image = startCanvas(size, QColor(3, 3, 8));
    QPainter p(&image);
    paint::prepare(p);

    // Haze in the hall, lit from the stage.
    QRadialGradient haze(QPointF(200, 470), 420);
    haze.setColorAt(0, QColor(40, 20, 70));
    haze.setColorAt(0.5, QColor(14, 8, 30));
    haze.setColorAt(1, QColor(3, 3, 8));
    p.fillRect(QRect(QPoint(0, 0), size), haze);

    // Fans of beams from projectors at both sides of the stage.
    struct Fan {
        QPointF source;
        qreal from, to;
        int beams;
        QColor a, b;
    };
    const Fan fans[] = {
        {QPointF(-20, 520), -84, -22, 11, QColor(40, 255, 90), QColor(40, 200, 255)},
        {QPointF(419, 520), -158, -96, 11, QColor(120, 60, 255), QColor(255, 40, 200)},
        {QPointF(200, 560), -128, -52, 9, QColor(255, 60, 60), QColor(255, 190, 40)},
    };
    for (const Fan& fan : fans) {
        for (int i = 0; i < fan.beams; ++i) {
            const qreal t = qreal(i) / (fan.beams - 1);
            const qreal a = qDegreesToRadians(fan.from + (fan.to - fan.from) * t);
            const QPointF end = fan.source + QPointF(std::cos(a), std::sin(a)) * 800;
            const QColor c = mix(fan.a, fan.b, t);
            // The beam fades as the haze scatters it away.
            QLinearGradient fade(fan.source, end);
            fade.setColorAt(0, alpha(c, 120));
            fade.setColorAt(0.5, alpha(c, 45));
            fade.setColorAt(1, alpha(c, 0));
            p.save();
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            for (qreal w : {9.0, 4.0, 1.6}) {
                p.setPen(QPen(QBrush(fade), w, Qt::SolidLine, Qt::FlatCap));
                p.setOpacity(w > 5 ? 0.25 : (w > 2 ? 0.45 : 0.9));
                p.drawLine(fan.source, end);
            }
            p.restore();
        }
        glowSpot(p, fan.source, 90, mix(fan.a, fan.b, 0.5), 0.6);
    }
    // A dark veil behind the figures so that their lines stand out from the beams.
    QRadialGradient veil(QPointF(200, 310), 210);
    veil.setColorAt(0, QColor(0, 0, 6, 170));
    veil.setColorAt(0.7, QColor(0, 0, 6, 90));
    veil.setColorAt(1, QColor(0, 0, 6, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(veil);
    p.drawEllipse(QPointF(200, 310), 210, 240);

    // The figures, placed a little smaller so that the audience fits below.
    const ShowFigures figures = showFigures();
    QTransform place;
    place.translate(200, 452);
    place.scale(1.06, 1.06);
    place.translate(-198, -470);
    const QColor herColour(70, 200, 255), hisColour(60, 255, 120), roseColour(255, 40, 70), stemColour(90, 255, 60);
    for (const QPainterPath& path : figures.woman)
        glowPath(p, place.map(path), herColour, 2.2, 11);
    for (const QPainterPath& path : figures.man)
        glowPath(p, place.map(path), hisColour, 2.2, 11);
    for (const QPainterPath& path : figures.flowerStem)
        glowPath(p, place.map(path), stemColour, 2.0, 9);
    for (const QPainterPath& path : figures.flowerHead)
        glowPath(p, place.map(path), roseColour, 2.4, 12);
    // The stage line the figures stand on, and a heart floating between them.
    glowLine(p, place.map(QPointF(20, 473)), place.map(QPointF(378, 473)), QColor(255, 200, 60), 1.8, 10, 0.8);
    QPainterPath heart;
    heart.moveTo(0, 6);
    heart.cubicTo(-14, -4, -8, -16, 0, -8);
    heart.cubicTo(8, -16, 14, -4, 0, 6);
    QTransform heartPlace;
    heartPlace.translate(214, 170);
    heartPlace.scale(1.5, 1.5);
    glowPath(p, place.map(heartPlace.map(heart)), QColor(255, 60, 140), 2.0, 10);
    // Scanner sparkle: a few bright dots where the scanned line turns.
    glowSpot(p, place.map(QPointF(214, 232)), 22, QColor(255, 120, 140), 0.6);

    drawAudience(p, 488, size.width(), size.height(), 22);
    vignette(p, size, 110);
    p.end();
    paint::addGrain(image, 3, 202);
    return image;
}

// --- slide 3: engraving lettering into a metal plate -------------------------------------------

// Lettering engraved into a plate lit from the upper left: the groove's upper walls lie in
// shadow, its lower walls catch the light. `text` is in the plate's flat coordinates.
void drawEngraving(QPainter& p, const QTransform& onPlate, const QPainterPath& text, const QColor& floor, qreal depth) {
    const QPainterPath groove = onPlate.map(text);
    const QPainterPath shifted = onPlate.map(text.translated(depth, depth * 1.4));
    const QPainterPath back = onPlate.map(text.translated(-depth, -depth * 1.4));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.drawPath(groove);
    p.setBrush(floor.darker(190));
    p.drawPath(groove.subtracted(shifted));
    p.setBrush(mix(floor, Qt::white, 0.55));
    p.drawPath(groove.subtracted(back));
    p.restore();
}

QImage paintSlide03(const QSize& size) {
    QImage image = startCanvas(size, QColor(14, 16, 20));
    QPainter p(&image);
    paint::prepare(p);

    QLinearGradient wall(0, 0, 0, 170);
    wall.setColorAt(0, QColor(30, 42, 50));
    wall.setColorAt(1, QColor(12, 16, 20));
    p.fillRect(QRectF(0, 0, 600, 180), wall);
    glowSpot(p, QPointF(110, 40), 80, QColor(80, 130, 150), 0.3);
    glowSpot(p, QPointF(520, 70), 60, QColor(150, 120, 80), 0.25);
    // The machine's table: a dark grid reaching into the distance.
    const QPolygonF table({QPointF(-200, 150), QPointF(800, 150), QPointF(1100, 400), QPointF(-500, 400)});
    QLinearGradient tg(0, 150, 0, 400);
    tg.setColorAt(0, QColor(22, 24, 28));
    tg.setColorAt(1, QColor(40, 42, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPolygon(table);
    p.setPen(QPen(QColor(70, 74, 80, 90), 1));
    for (int i = 0; i <= 30; ++i)
        p.drawLine(quadPoint(table, i / 30.0, 0), quadPoint(table, i / 30.0, 1));
    for (int i = 0; i <= 12; ++i) {
        const qreal v = std::pow(i / 12.0, 1.6);
        p.drawLine(quadPoint(table, 0, v), quadPoint(table, 1, v));
    }

    // The plate, with its thickness showing at the left and front edges.
    const QPolygonF plate({QPointF(70, 178), QPointF(560, 168), QPointF(612, 372), QPointF(10, 388)});
    softShadow(p, QPointF(310, 300), 330, 120, 120);
    QPolygonF leftEdge({plate[0], plate[3], plate[3] + QPointF(0, 10), plate[0] + QPointF(0, 6)});
    QPolygonF frontEdge({plate[3], plate[2], plate[2] + QPointF(0, 10), plate[3] + QPointF(0, 10)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 94, 100));
    p.drawPolygon(leftEdge);
    QLinearGradient fe(0, 372, 0, 398);
    fe.setColorAt(0, QColor(200, 204, 210));
    fe.setColorAt(1, QColor(90, 92, 98));
    p.setBrush(fe);
    p.drawPolygon(frontEdge);
    brushedPlane(p, plate, QColor(120, 126, 134), QColor(196, 200, 206), 31, 1400, 30);
    // A bright reflection of a window lying across the metal.
    p.save();
    QPainterPath plateClip;
    plateClip.addPolygon(plate);
    p.setClipPath(plateClip);
    QLinearGradient sheen(150, 170, 330, 390);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 55));
    sheen.setColorAt(0.55, QColor(255, 255, 255, 55));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 160, 600, 240), sheen);
    p.restore();
    // Bevelled rim.
    p.setPen(QPen(QColor(240, 242, 246, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(plate[3], plate[2]);
    p.setPen(QPen(QColor(60, 62, 66, 180), 1.0));
    p.drawLine(plate[0], plate[1]);

    const QRectF flat(0, 0, 1000, 600);
    const QTransform onPlate = planeTransform(flat, plate);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(150);
    QPainterPath back;
    font.setPixelSize(120);
    back.addText(QPointF(180, 200), font, QStringLiteral("694 нм"));
    drawEngraving(p, onPlate, back, QColor(60, 62, 70), 4);
    // The front line is being engraved now: its last letter is only half done.
    font.setPixelSize(200);
    QPainterPath word;
    word.addText(QPointF(90, 470), font, QStringLiteral("ЛАЗЕ"));
    QPainterPath last;
    const qreal lastX = word.boundingRect().right() + 14;
    last.addText(QPointF(lastX, 470), font, QStringLiteral("Р"));
    const QRectF lastBox = last.boundingRect();
    const qreal progress = 0.62;
    QPainterPath done;
    done.addRect(QRectF(lastBox.left() - 5, lastBox.top() - 5, lastBox.width() * progress + 5, lastBox.height() + 10));
    const QPainterPath lastDone = last.intersected(done);
    // Heat tint: the temper colours, gold to blue, round the freshly engraved letter.
    const QPointF spotFlat(lastBox.left() + lastBox.width() * progress, lastBox.top() + lastBox.height() * 0.3);
    const QPointF spot = onPlate.map(spotFlat);
    p.save();
    p.setClipPath(plateClip);
    QRadialGradient temper(spot, 70);
    temper.setColorAt(0, QColor(230, 170, 60, 110));
    temper.setColorAt(0.4, QColor(160, 90, 140, 70));
    temper.setColorAt(0.75, QColor(70, 110, 200, 45));
    temper.setColorAt(1, QColor(70, 110, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(temper);
    p.drawEllipse(spot, 70, 70);
    p.restore();
    drawEngraving(p, onPlate, word, QColor(52, 54, 62), 5);
    drawEngraving(p, onPlate, lastDone, QColor(70, 50, 40), 5);
    // The freshest groove is still glowing.
    QPainterPath hotEdge;
    hotEdge.addRect(QRectF(lastBox.left() + lastBox.width() * (progress - 0.18), lastBox.top() - 5,
                           lastBox.width() * 0.18, lastBox.height() + 10));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QLinearGradient hot(onPlate.map(QPointF(lastBox.left() + lastBox.width() * (progress - 0.18), 0)),
                        onPlate.map(QPointF(lastBox.left() + lastBox.width() * progress, 0)));
    hot.setColorAt(0, QColor(255, 80, 20, 0));
    hot.setColorAt(1, QColor(255, 130, 40, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(hot);
    p.drawPath(onPlate.map(last.intersected(hotEdge)));
    p.restore();

    // The head above the spot, the short visible beam, sparks and smoke.
    const QPointF tip = spot - QPointF(0, 22);
    softShadow(p, spot + QPointF(-30, 6), 46, 12, 90);
    drawSmoke(p, spot - QPointF(6, 4), 70, 60, 33, QColor(200, 205, 215));
    drawCuttingHead(p, tip, 0.95, QColor(40, 110, 200));
    glowLine(p, tip, spot, QColor(255, 120, 200), 2.0, 9);
    glowSpot(p, spot, 60, QColor(255, 140, 60), 0.5, 0.45);
    SparkSpray fine;
    fine.origin = spot;
    fine.angle = -90;
    fine.spread = 70;
    fine.count = 60;
    fine.speedMin = 40;
    fine.speedMax = 150;
    fine.gravity = 420;
    fine.life = 0.4;
    fine.width = 0.8;
    fine.seed = 34;
    drawSparks(p, fine);
    glowSpot(p, spot, 14, QColor(255, 255, 235), 1.0);

    vignette(p, size, 130);
    p.end();
    paint::addGrain(image, 3, 303);
    return image;
}

// --- slide 4: stencil letters cut out of a steel sheet -----------------------------------------

// Letters as a stencil: a bridge through each keeps its inner islands attached to the sheet.
QPainterPath stencilLetters(const QString& text, const QFont& font, const QPointF& at, qreal gap) {
    QPainterPath all;
    qreal x = at.x();
    for (const QChar ch : text) {
        QPainterPath letter;
        letter.addText(QPointF(x, at.y()), font, QString(ch));
        const QRectF box = letter.boundingRect();
        if (letter.toSubpathPolygons().size() > 1) {
            QPainterPath bridge;
            bridge.addRect(QRectF(box.center().x() - 6, box.top() - 10, 12, box.height() + 20));
            letter = letter.subtracted(bridge);
        }
        all.addPath(letter);
        x = box.right() + gap;
    }
    return all;
}

QImage paintSlide04(const QSize& size) {
    QImage image = startCanvas(size, QColor(10, 11, 14));
    QPainter p(&image);
    paint::prepare(p);

    QLinearGradient wall(0, 0, 0, 120);
    wall.setColorAt(0, QColor(26, 30, 40));
    wall.setColorAt(1, QColor(10, 12, 16));
    p.fillRect(QRectF(0, 0, 632, 130), wall);
    glowSpot(p, QPointF(90, 30), 70, QColor(90, 110, 160), 0.3);
    glowSpot(p, QPointF(300, 20), 40, QColor(160, 140, 100), 0.25);
    // The gantry the head travels along.
    QLinearGradient gantry(0, 6, 0, 40);
    gantry.setColorAt(0, QColor(40, 70, 120));
    gantry.setColorAt(0.35, QColor(90, 130, 190));
    gantry.setColorAt(1, QColor(16, 26, 46));
    p.fillRect(QRectF(0, 6, 632, 34), gantry);
    p.fillRect(QRectF(0, 40, 632, 4), QColor(0, 0, 0, 150));
    p.setPen(QPen(QColor(200, 210, 230, 90), 1));
    p.drawLine(QPointF(0, 16), QPointF(632, 16));

    const QPolygonF sheet({QPointF(-40, 112), QPointF(672, 104), QPointF(740, 282), QPointF(-100, 292)});
    const QRectF flat(0, 0, 1300, 500);
    const QTransform onSheet = planeTransform(flat, sheet);
    const qreal thickness = 11;
    // Below the sheet: the slatted table, glowing orange under the cut.
    p.fillRect(QRectF(0, 280, 632, 40), QColor(14, 12, 12));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(225);
    const QPainterPath letters = stencilLetters(QStringLiteral("ЛАЗЕ"), font, QPointF(185, 390), 12);
    QPainterPath last;
    last.addText(QPointF(letters.boundingRect().right() + 10, 370), font, QStringLiteral("Р"));
    const QPolygonF outline = last.toSubpathPolygons().value(0);

    // The sheet: hot-rolled steel, blue-grey with a mill-scale sheen.
    brushedPlane(p, sheet, QColor(62, 68, 78), QColor(120, 126, 136), 41, 1300, 24);
    p.save();
    QPainterPath sheetClip;
    sheetClip.addPolygon(sheet);
    p.setClipPath(sheetClip);
    std::mt19937 random(42);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    for (int i = 0; i < 14; ++i) {
        const QPointF c = onSheet.map(QPointF(unit(random) * 1300, unit(random) * 500));
        const qreal r = 20 + unit(random) * 60;
        QRadialGradient blot(c, r);
        const bool light = unit(random) < 0.5;
        blot.setColorAt(0, light ? QColor(180, 190, 210, 26) : QColor(20, 20, 30, 40));
        blot.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blot);
        p.drawEllipse(c, r * 1.6, r * 0.6);
    }
    p.restore();
    QPolygonF edge({sheet[3], sheet[2], sheet[2] + QPointF(0, thickness), sheet[3] + QPointF(0, thickness)});
    QLinearGradient eg(0, 282, 0, 304);
    eg.setColorAt(0, QColor(170, 175, 184));
    eg.setColorAt(1, QColor(50, 52, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(eg);
    p.drawPolygon(edge);

    // The cut-out letters: through each hole we see the far cut face and, below, the dark table.
    const QPainterPath holes = onSheet.map(letters);
    const QPainterPath floorSeen = holes.intersected(holes.translated(0, thickness));
    QLinearGradient face(0, 110, 0, 290);
    face.setColorAt(0, QColor(70, 66, 64));
    face.setColorAt(1, QColor(120, 110, 104));
    p.setBrush(face);
    p.drawPath(holes);
    // Fine drag lines on the cut face.
    p.save();
    p.setClipPath(holes.subtracted(floorSeen));
    p.setPen(QPen(QColor(30, 28, 28, 90), 0.7));
    for (qreal x = 0; x < 632; x += 2.5)
        p.drawLine(QPointF(x, 100), QPointF(x + 3, 300));
    p.restore();
    QLinearGradient below(0, 110, 0, 300);
    below.setColorAt(0, QColor(12, 10, 10));
    below.setColorAt(1, QColor(26, 18, 14));
    p.setBrush(below);
    p.drawPath(floorSeen);
    // The table's slats seen through the holes, warmed by the cut.
    p.save();
    p.setClipPath(floorSeen);
    for (int i = 0; i < 20; ++i) {
        const qreal u = i / 19.0;
        p.setPen(QPen(QColor(80, 60, 50), 3));
        p.drawLine(quadPoint(sheet, u, 0) + QPointF(0, thickness + 6), quadPoint(sheet, u, 1) + QPointF(0, 20));
    }
    p.restore();
    // Bright rims where the top surface meets each cut.
    p.setPen(QPen(QColor(210, 214, 222, 150), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(holes);

    // The last letter is being cut now: a kerf along most of its outline.
    QPainterPath outlinePath;
    outlinePath.addPolygon(outline);
    const int n = 240;
    const int reached = int(n * 0.72);
    QPolygonF kerf;
    for (int k = 0; k <= reached; ++k)
        kerf << onSheet.map(outlinePath.pointAtPercent(qreal(k) / n));
    p.setPen(QPen(QColor(8, 8, 10), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(kerf);
    const int hotCount = std::min(int(kerf.size()) - 1, 30);
    for (int k = int(kerf.size()) - hotCount; k < int(kerf.size()); ++k) {
        const qreal heat = std::pow(qreal(k - (kerf.size() - hotCount)) / hotCount, 1.6);
        glowLine(p, kerf[k - 1], kerf[k], mix(QColor(170, 30, 10), QColor(255, 210, 100), heat), 1.3 + heat,
                 3 + 5 * heat, 0.25 + 0.75 * heat);
    }
    const QPointF cut = kerf.last();
    // A faint line where the head is still to go.
    QPolygonF toGo;
    for (int k = reached; k <= n; ++k)
        toGo << onSheet.map(outlinePath.pointAtPercent(qreal(k) / n));
    p.setPen(QPen(QColor(230, 236, 245, 40), 1, Qt::DashLine));
    p.drawPolyline(toGo);

    glowSpot(p, cut, 130, QColor(255, 120, 40), 0.4, 0.35);
    glowSpot(p, QPointF(cut.x(), 310), 80, QColor(255, 110, 30), 0.4, 0.4);
    softShadow(p, cut + QPointF(-24, 4), 40, 10, 90);
    drawCuttingHead(p, cut - QPointF(0, 8), 1.0, QColor(230, 160, 30));
    glowSpot(p, cut - QPointF(0, 6), 30, QColor(255, 150, 60), 0.55);

    // Sparks flying off the cut across the sheet, and a shower under it.
    SparkSpray fly;
    fly.origin = cut;
    fly.angle = -35;
    fly.spread = 28;
    fly.count = 160;
    fly.speedMin = 80;
    fly.speedMax = 340;
    fly.gravity = 520;
    fly.life = 0.55;
    fly.width = 1.0;
    fly.seed = 44;
    drawSparks(p, fly);
    fly.angle = -150;
    fly.spread = 20;
    fly.count = 60;
    fly.speedMax = 220;
    fly.seed = 45;
    drawSparks(p, fly);
    SparkSpray under;
    under.origin = QPointF(cut.x(), sheet[3].y() + thickness);
    under.angle = 92;
    under.spread = 12;
    under.spread = 18;
    under.count = 160;
    under.speedMin = 120;
    under.speedMax = 260;
    under.life = 0.16;
    under.seed = 46;
    drawSparks(p, under);
    glowSpot(p, cut, 13, QColor(255, 255, 230), 1.0);

    vignette(p, size, 120);
    p.end();
    paint::addGrain(image, 3, 404);
    return image;
}

// --- slide 5: an eye-surgery laser workstation --------------------------------------------------

// A box seen from the front-left: front face, a narrow right side face and the top.
void drawBox(QPainter& p, const QRectF& front, qreal depth, qreal rise, const QColor& base) {
    const QPolygonF top({front.topLeft(), front.topLeft() + QPointF(depth, -rise),
                         front.topRight() + QPointF(depth, -rise), front.topRight()});
    const QPolygonF side({front.topRight(), front.topRight() + QPointF(depth, -rise),
                          front.bottomRight() + QPointF(depth, -rise), front.bottomRight()});
    QLinearGradient fg(front.topLeft(), front.bottomLeft());
    fg.setColorAt(0, mix(base, Qt::white, 0.35));
    fg.setColorAt(1, base.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawRect(front);
    QLinearGradient sg(front.topRight(), front.topRight() + QPointF(depth, 0));
    sg.setColorAt(0, base.darker(130));
    sg.setColorAt(1, base.darker(160));
    p.setBrush(sg);
    p.drawPolygon(side);
    p.setBrush(mix(base, Qt::white, 0.6));
    p.drawPolygon(top);
}

QImage paintSlide05(const QSize& size) {
    QImage image = startCanvas(size, QColor(220, 226, 232));
    QPainter p(&image);
    paint::prepare(p);

    // A bright clinic room: pale blue-grey wall, a window's light falling from the left.
    QLinearGradient wall(0, 0, 0, 270);
    wall.setColorAt(0, QColor(200, 212, 222));
    wall.setColorAt(1, QColor(226, 232, 236));
    p.fillRect(QRectF(0, 0, 510, 272), wall);
    QLinearGradient window(0, 0, 200, 120);
    window.setColorAt(0, QColor(255, 255, 255, 120));
    window.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 510, 272), window);
    p.fillRect(QRectF(0, 262, 510, 10), QColor(150, 165, 178));
    // The floor, polished, with tile joints running to the vanishing point.
    const QPolygonF floor({QPointF(-300, 272), QPointF(810, 272), QPointF(1400, 356), QPointF(-900, 356)});
    QLinearGradient fl(0, 272, 0, 356);
    fl.setColorAt(0, QColor(178, 186, 194));
    fl.setColorAt(1, QColor(214, 218, 222));
    p.setBrush(fl);
    p.setPen(Qt::NoPen);
    p.drawPolygon(floor);
    p.setPen(QPen(QColor(150, 158, 166, 120), 1));
    for (int i = 0; i <= 24; ++i)
        p.drawLine(quadPoint(floor, i / 24.0, 0), quadPoint(floor, i / 24.0, 1));
    for (const qreal v : {0.12, 0.3, 0.56, 0.9})
        p.drawLine(quadPoint(floor, 0, v), quadPoint(floor, 1, v));

    // The laser unit: a cabinet with a console, a column and a boom carrying the microscope.
    softShadow(p, QPointF(390, 292), 120, 16, 90);
    drawBox(p, QRectF(300, 132, 140, 158), 36, 14, QColor(232, 236, 240));
    p.fillRect(QRectF(300, 170, 140, 6), QColor(40, 110, 190));
    p.fillRect(QRectF(300, 278, 140, 12), QColor(120, 130, 140));
    // Ventilation slots and a key switch.
    p.setPen(QPen(QColor(150, 160, 170), 1.2));
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(320, 200 + i * 8), QPointF(380, 200 + i * 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 70));
    p.drawEllipse(QPointF(414, 212), 6, 6);
    p.setBrush(QColor(230, 50, 40));
    p.drawEllipse(QPointF(414, 240), 7, 7);
    glowSpot(p, QPointF(414, 240), 10, QColor(255, 80, 60), 0.4);
    // The console shelf with a keyboard.
    drawBox(p, QRectF(288, 128, 162, 8), 38, 16, QColor(210, 216, 222));
    QPolygonF keyboard({QPointF(318, 127), QPointF(402, 127), QPointF(418, 116), QPointF(334, 116)});
    p.setBrush(QColor(50, 54, 62));
    p.drawPolygon(keyboard);
    p.setPen(QPen(QColor(120, 126, 136), 0.8));
    for (int r = 1; r < 4; ++r)
        p.drawLine(lerp(keyboard[0], keyboard[3], r / 4.0), lerp(keyboard[1], keyboard[2], r / 4.0));
    for (int c = 1; c < 12; ++c)
        p.drawLine(lerp(keyboard[0], keyboard[1], c / 12.0), lerp(keyboard[3], keyboard[2], c / 12.0));
    // The column and boom.
    drawBox(p, QRectF(330, 52, 26, 64), 14, 6, QColor(226, 230, 236));
    QPainterPath boom;
    boom.addRoundedRect(QRectF(150, 50, 206, 30), 12, 12);
    QLinearGradient bg(0, 50, 0, 80);
    bg.setColorAt(0, QColor(250, 252, 254));
    bg.setColorAt(0.5, QColor(222, 228, 234));
    bg.setColorAt(1, QColor(160, 170, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(boom);
    p.fillRect(QRectF(170, 62, 160, 3), QColor(40, 110, 190));

    // The microscope head hanging from the boom, eyepieces towards the surgeon on the left.
    QPainterPath head;
    head.addRoundedRect(QRectF(158, 78, 78, 86), 14, 14);
    QLinearGradient hg(158, 0, 236, 0);
    hg.setColorAt(0, QColor(200, 206, 214));
    hg.setColorAt(0.35, QColor(250, 252, 254));
    hg.setColorAt(1, QColor(150, 158, 168));
    p.setBrush(hg);
    p.drawPath(head);
    p.save();
    p.translate(166, 104);
    p.rotate(-38);
    for (int i = 0; i < 2; ++i) {
        const qreal y = i * 13 - 6;
        QLinearGradient tube(0, y - 5, 0, y + 5);
        tube.setColorAt(0, QColor(90, 96, 106));
        tube.setColorAt(0.4, QColor(200, 206, 214));
        tube.setColorAt(1, QColor(50, 54, 60));
        p.setBrush(tube);
        p.drawRoundedRect(QRectF(-50, y - 5, 54, 10), 3, 3);
        p.setBrush(QColor(30, 32, 36));
        p.drawRoundedRect(QRectF(-60, y - 6, 14, 12), 3, 3);
    }
    p.restore();
    // Focus knob, the objective and the fixation light under it.
    p.setBrush(QColor(70, 76, 86));
    p.drawEllipse(QPointF(236, 120), 7, 9);
    drawCylinder(p, 198, 162, 186, 34, QColor(120, 126, 136), 1.0, false);
    drawCylinder(p, 198, 184, 192, 26, QColor(40, 44, 50), 0.6, false);
    glowSpot(p, QPointF(198, 194), 14, QColor(90, 255, 140), 0.7);

    // The monitor on its own arm, showing the patient's eye with the treatment zone.
    p.setPen(QPen(QColor(170, 178, 188), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(350, 58), QPointF(412, 96));
    const QRectF screen(380, 18, 120, 82);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 50));
    p.drawRoundedRect(screen.adjusted(-5, -5, 5, 5), 5, 5);
    QRadialGradient eyeBg(screen.center(), 70);
    eyeBg.setColorAt(0, QColor(230, 170, 150));
    eyeBg.setColorAt(1, QColor(120, 70, 60));
    p.setBrush(eyeBg);
    p.drawRect(screen);
    p.save();
    p.setClipRect(screen);
    QPainterPath eyeWhite;
    eyeWhite.moveTo(screen.left() + 8, screen.center().y());
    eyeWhite.quadTo(screen.center().x(), screen.top() - 6, screen.right() - 8, screen.center().y());
    eyeWhite.quadTo(screen.center().x(), screen.bottom() + 6, screen.left() + 8, screen.center().y());
    p.setBrush(QColor(240, 236, 232));
    p.drawPath(eyeWhite);
    QRadialGradient iris(screen.center(), 24);
    iris.setColorAt(0, QColor(70, 110, 90));
    iris.setColorAt(0.7, QColor(90, 130, 120));
    iris.setColorAt(1, QColor(40, 60, 50));
    p.setBrush(iris);
    p.drawEllipse(screen.center(), 24, 24);
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(screen.center(), 10, 10);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(screen.center() + QPointF(-6, -6), 3, 3);
    p.setPen(QPen(QColor(60, 255, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(screen.center(), 17, 17);
    p.drawLine(screen.center() - QPointF(34, 0), screen.center() - QPointF(22, 0));
    p.drawLine(screen.center() + QPointF(22, 0), screen.center() + QPointF(34, 0));
    p.drawLine(screen.center() - QPointF(0, 34), screen.center() - QPointF(0, 22));
    p.drawLine(screen.center() + QPointF(0, 22), screen.center() + QPointF(0, 34));
    p.restore();
    QLinearGradient glare(screen.topLeft(), screen.bottomRight());
    glare.setColorAt(0, QColor(255, 255, 255, 60));
    glare.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    p.drawRect(screen);

    // The patient couch, running from under the microscope towards us, on a single pedestal.
    softShadow(p, QPointF(150, 300), 130, 18, 110);
    QPolygonF pedestal({QPointF(122, 250), QPointF(168, 246), QPointF(172, 292), QPointF(118, 296)});
    QLinearGradient pg(118, 0, 172, 0);
    pg.setColorAt(0, QColor(110, 118, 128));
    pg.setColorAt(0.4, QColor(190, 196, 204));
    pg.setColorAt(1, QColor(90, 96, 106));
    p.setBrush(pg);
    p.drawPolygon(pedestal);
    QPainterPath foot;
    foot.addEllipse(QPointF(146, 296), 62, 11);
    p.setBrush(QColor(120, 128, 138));
    p.drawPath(foot);
    // The couch top: a frame and a padded, upholstered surface.
    const QPolygonF couch({QPointF(176, 210), QPointF(246, 206), QPointF(150, 262), QPointF(18, 268)});
    const QPolygonF frame({couch[3], couch[2], couch[2] + QPointF(0, 16), couch[3] + QPointF(0, 16)});
    QLinearGradient frameShade(0, 262, 0, 284);
    frameShade.setColorAt(0, QColor(60, 100, 145));
    frameShade.setColorAt(0.5, QColor(200, 206, 214));
    frameShade.setColorAt(1, QColor(150, 158, 168));
    p.setBrush(frameShade);
    p.drawPolygon(frame);
    p.setBrush(QColor(50, 86, 126));
    p.drawPolygon(QPolygonF({couch[1], couch[2], couch[2] + QPointF(0, 16), couch[1] + QPointF(0, 12)}));
    QPainterPath pad;
    pad.moveTo(couch[0]);
    pad.quadTo(lerp(couch[0], couch[1], 0.5) + QPointF(0, -8), couch[1]);
    pad.lineTo(couch[2]);
    pad.quadTo(lerp(couch[2], couch[3], 0.5) + QPointF(0, 4), couch[3]);
    pad.closeSubpath();
    QLinearGradient padShade(couch[3], couch[1]);
    padShade.setColorAt(0, QColor(70, 120, 170));
    padShade.setColorAt(0.6, QColor(110, 160, 205));
    padShade.setColorAt(1, QColor(80, 130, 180));
    p.setBrush(padShade);
    p.drawPath(pad);
    // The head rest, a raised cushion under the objective.
    QPainterPath rest;
    rest.addRoundedRect(QRectF(172, 196, 64, 16), 8, 8);
    QLinearGradient rg(0, 196, 0, 212);
    rg.setColorAt(0, QColor(150, 190, 225));
    rg.setColorAt(1, QColor(60, 100, 150));
    p.setBrush(rg);
    p.drawPath(rest);
    // Seams of the upholstery.
    p.setPen(QPen(QColor(40, 80, 120, 120), 1));
    p.drawLine(quadPoint(couch, 0, 0.35), quadPoint(couch, 1, 0.35));
    p.drawLine(quadPoint(couch, 0, 0.7), quadPoint(couch, 1, 0.7));
    // The patient under a sheet, head on the rest and a green theatre cap.
    auto blanketHeight = [](qreal t) {
        return 9 + 9 * std::exp(-std::pow((t - 0.3) / 0.12, 2)) + 7 * std::exp(-std::pow((t - 0.68) / 0.1, 2)) +
               9 * std::exp(-std::pow((t - 0.93) / 0.04, 2));
    };
    // The body under the sheet, built from soft cross-sections from the shoulders to the feet.
    p.setPen(Qt::NoPen);
    softShadow(p, quadPoint(couch, 0.62, 0.55), 70, 14, 60);
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    for (int k = 0; k <= 60; ++k) {
        const qreal t = 0.14 + 0.82 * k / 60.0;
        const qreal h = blanketHeight(t);
        const qreal across = QLineF(quadPoint(couch, 0, t), quadPoint(couch, 1, t)).length();
        const qreal rx = across * (t < 0.2 ? 0.26 + (t - 0.14) * 1.5 : 0.35 - 0.12 * t);
        body.addEllipse(quadPoint(couch, 0.5, t) + QPointF(0, -h * 0.55), rx, h * 0.75);
    }
    const QPainterPath bodyShape = body.simplified();
    QLinearGradient sheetShade(quadPoint(couch, 0.3, 0.6) + QPointF(0, -20),
                               quadPoint(couch, 0.7, 0.5) + QPointF(0, 6));
    sheetShade.setColorAt(0, QColor(222, 242, 234));
    sheetShade.setColorAt(0.5, QColor(170, 212, 196));
    sheetShade.setColorAt(1, QColor(104, 154, 138));
    p.setBrush(sheetShade);
    p.setPen(QPen(QColor(90, 136, 120), 0.8));
    p.drawPath(bodyShape);
    // Soft folds of the sheet.
    p.setPen(QPen(QColor(110, 160, 144, 140), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const qreal t : {0.45, 0.56, 0.82}) {
        QPainterPath fold(quadPoint(couch, 0.32, t) + QPointF(0, -blanketHeight(t) * 0.9));
        fold.quadTo(quadPoint(couch, 0.5, t + 0.03) + QPointF(0, -blanketHeight(t) * 0.6),
                    quadPoint(couch, 0.7, t) + QPointF(0, -blanketHeight(t) * 0.5));
        p.drawPath(fold);
    }
    p.setPen(Qt::NoPen);
    const QPointF headCentre = quadPoint(couch, 0.5, 0.04) + QPointF(0, -10);
    QRadialGradient headSkin(headCentre + QPointF(-3, -4), 14);
    headSkin.setColorAt(0, QColor(246, 206, 180));
    headSkin.setColorAt(1, QColor(196, 140, 112));
    p.setBrush(headSkin);
    p.drawEllipse(headCentre, 14, 10);
    QPainterPath nose;
    nose.moveTo(headCentre + QPointF(-4, -7));
    nose.quadTo(headCentre + QPointF(-1, -14), headCentre + QPointF(2, -8));
    p.drawPath(nose);
    QPainterPath cap;
    cap.moveTo(headCentre + QPointF(4, -9));
    cap.cubicTo(headCentre + QPointF(16, -10), headCentre + QPointF(18, 8), headCentre + QPointF(6, 9));
    cap.cubicTo(headCentre + QPointF(8, 2), headCentre + QPointF(8, -4), headCentre + QPointF(4, -9));
    p.setBrush(QColor(80, 130, 200));
    p.drawPath(cap);

    // The foot switch.
    p.setPen(Qt::NoPen);
    QPolygonF pedal({QPointF(250, 300), QPointF(290, 298), QPointF(296, 312), QPointF(246, 314)});
    p.setBrush(QColor(60, 64, 72));
    p.drawPolygon(pedal);
    p.setBrush(QColor(230, 200, 40));
    p.drawPolygon(QPolygonF({QPointF(256, 300), QPointF(284, 299), QPointF(286, 305), QPointF(254, 306)}));

    // Reflections on the polished floor.
    QLinearGradient reflection(0, 292, 0, 330);
    reflection.setColorAt(0, QColor(250, 252, 255, 70));
    reflection.setColorAt(0.3, QColor(60, 110, 170, 30));
    reflection.setColorAt(1, QColor(250, 252, 255, 0));
    p.setBrush(reflection);
    p.drawRect(QRectF(300, 291, 140, 40));
    // The eye chart on the wall: rows of letters, each smaller than the last.
    QRectF chart(34, 40, 76, 116);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRect(chart.translated(3, 3));
    p.setBrush(QColor(250, 250, 248));
    p.drawRect(chart);
    const char16_t* rows[] = {u"Ш Б", u"М Н К", u"Ы М Б Ш", u"Б Ы Н К М", u"И Н Ш М К", u"Н Ш Ы И К Б"};
    QFont chartFont(QStringLiteral("DejaVu Sans"));
    chartFont.setBold(true);
    qreal rowY = chart.top() + 8;
    for (int i = 0; i < 6; ++i) {
        const int px = 17 - i * 2;
        chartFont.setPixelSize(px);
        p.setFont(chartFont);
        p.setPen(QColor(20, 20, 24));
        rowY += px + 3;
        p.drawText(QRectF(chart.left(), rowY - px - 2, chart.width(), px + 4), Qt::AlignCenter,
                   QString::fromUtf16(rows[i]));
    }
    p.setPen(Qt::NoPen);

    vignette(p, size, 60);
    p.end();
    paint::addGrain(image, 2, 505);
    return image;
}

// --- slide 6: a desktop laser engraver marking a wooden disc -----------------------------------

// A black aluminium profile from a to b, `h` px tall on screen, with a light top and a slot.
void drawRail(QPainter& p, const QPointF& a, const QPointF& b, qreal h, qreal top) {
    const QPolygonF front({a, b, b + QPointF(0, h), a + QPointF(0, h)});
    const QPolygonF upper({a + QPointF(top * 0.4, -top), b + QPointF(top * 0.4, -top), b, a});
    QLinearGradient fg(0, a.y(), 0, a.y() + h);
    fg.setColorAt(0, QColor(70, 72, 78));
    fg.setColorAt(1, QColor(22, 22, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPolygon(front);
    p.setBrush(QColor(96, 98, 106));
    p.drawPolygon(upper);
    p.setPen(QPen(QColor(8, 8, 10), 1.4));
    p.drawLine(a + QPointF(0, h / 2), b + QPointF(0, h / 2));
    p.setPen(QPen(QColor(150, 152, 160, 120), 0.8));
    p.drawLine(a, b);
}

QImage paintSlide06(const QSize& size) {
    QImage image = startCanvas(size, QColor(40, 36, 34));
    QPainter p(&image);
    paint::prepare(p);

    // A warm workshop wall and a wooden bench top receding from us.
    QLinearGradient wall(0, 0, 0, 110);
    wall.setColorAt(0, QColor(58, 54, 56));
    wall.setColorAt(1, QColor(86, 78, 72));
    p.fillRect(QRectF(0, 0, 471, 110), wall);
    glowSpot(p, QPointF(380, 20), 120, QColor(120, 100, 70), 0.25);
    // Pegboard holes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 28, 28, 120));
    for (int y = 12; y < 100; y += 14)
        for (int x = 8 + (y / 14 % 2) * 7; x < 471; x += 14)
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    const QPolygonF bench({QPointF(-100, 104), QPointF(571, 104), QPointF(900, 314), QPointF(-430, 314)});
    QLinearGradient bg(0, 104, 0, 314);
    bg.setColorAt(0, QColor(120, 84, 52));
    bg.setColorAt(1, QColor(176, 126, 80));
    p.setBrush(bg);
    p.drawPolygon(bench);
    p.save();
    QPainterPath benchClip;
    benchClip.addPolygon(bench);
    p.setClipPath(benchClip);
    std::mt19937 random(61);
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    for (int i = 0; i < 160; ++i) {
        const qreal u = unit(random);
        const qreal v0 = unit(random), v1 = std::min(1.0, v0 + 0.2 + unit(random) * 0.5);
        p.setPen(QPen(QColor(70, 44, 24, int(20 + 40 * unit(random))), 0.6 + unit(random)));
        p.drawLine(quadPoint(bench, u, v0), quadPoint(bench, u + (unit(random) - 0.5) * 0.01, v1));
    }
    p.setPen(QPen(QColor(60, 38, 20, 150), 1.2));
    for (const qreal u : {0.2, 0.4, 0.6, 0.8})
        p.drawLine(quadPoint(bench, u, 0), quadPoint(bench, u, 1));
    p.restore();
    p.fillRect(QRectF(0, 102, 471, 3), QColor(30, 22, 16, 160));

    // The engraver's frame: four profiles on little feet.
    const QPointF bl(104, 132), br(372, 128), fr(428, 250), fl(44, 256);
    softShadow(p, QPointF(236, 210), 220, 70, 90);
    drawRail(p, bl, br, 10, 4);
    // The control box at the back left with its blue display.
    QRectF control(8, 94, 64, 38);
    drawBox(p, control, 12, 6, QColor(40, 42, 48));
    QRectF lcd(15, 101, 34, 15);
    p.setBrush(QColor(40, 120, 230));
    p.drawRect(lcd);
    glowSpot(p, lcd.center(), 30, QColor(60, 140, 255), 0.35);
    p.setPen(QPen(QColor(200, 230, 255), 1));
    p.drawLine(QPointF(18, 106), QPointF(40, 106));
    p.drawLine(QPointF(18, 111), QPointF(33, 111));
    p.setPen(Qt::NoPen);

    // The wooden disc: a slice of a birch log with its bark and growth rings.
    const QPointF discCentre(238, 196);
    const qreal rx = 96, ry = 38, thick = 10;
    softShadow(p, discCentre + QPointF(10, thick + 6), rx + 16, ry + 10, 120);
    QPainterPath rim;
    rim.addEllipse(discCentre + QPointF(0, thick), rx, ry);
    QLinearGradient bark(discCentre.x() - rx, 0, discCentre.x() + rx, 0);
    bark.setColorAt(0, QColor(60, 44, 36));
    bark.setColorAt(0.35, QColor(200, 190, 176));
    bark.setColorAt(0.6, QColor(150, 140, 128));
    bark.setColorAt(1, QColor(50, 40, 34));
    p.setBrush(bark);
    p.drawPath(rim);
    p.drawRect(QRectF(discCentre.x() - rx, discCentre.y(), 2 * rx, thick));
    // Dark marks of birch bark on the side.
    p.setBrush(QColor(30, 24, 22, 170));
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(20.0 + i * 16 + unit(random) * 6);
        const QPointF pt = discCentre + QPointF(std::cos(a) * rx * 0.98, std::sin(a) * ry + thick * 0.55);
        p.drawRoundedRect(QRectF(pt.x() - 5, pt.y() - 1.3, 10 + unit(random) * 6, 2.6), 1, 1);
    }
    QRadialGradient wood(discCentre + QPointF(-20, -8), rx);
    wood.setColorAt(0, QColor(246, 214, 160));
    wood.setColorAt(0.85, QColor(222, 180, 120));
    wood.setColorAt(1, QColor(170, 120, 70));
    p.setBrush(wood);
    p.drawEllipse(discCentre, rx, ry);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 16; ++i) {
        const qreal k = i / 17.0 + (unit(random) - 0.5) * 0.02;
        p.setPen(QPen(QColor(170, 120, 70, 70 + i * 3), 0.8 + 0.05 * i));
        p.drawEllipse(discCentre + QPointF(2 * (1 - k), 1 * (1 - k)), rx * k, ry * k);
    }
    p.setPen(QPen(QColor(120, 80, 40, 160), 1.6));
    p.drawEllipse(discCentre, rx - 2, ry - 1);
    // A crack running in from the rim.
    p.setPen(QPen(QColor(110, 70, 40, 180), 1.0));
    p.drawLine(discCentre + QPointF(-rx * 0.92, ry * 0.15), discCentre + QPointF(-rx * 0.62, ry * 0.05));

    // The engraving: an eight-pointed star, drawn line by line; the last ray is in progress.
    auto onDisc = [&](qreal x, qreal y) { return discCentre + QPointF(x, y * ry / rx); };
    QPainterPath star;
    const int points = 8;
    for (int i = 0; i <= 2 * points; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 180.0 / points);
        const qreal r = (i % 2 == 0) ? 66 : 26;
        const QPointF pt = onDisc(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    QPainterPath inner;
    inner.addEllipse(discCentre, 16, 16 * ry / rx);
    const qreal progress = 0.86;
    QPolygonF burnt;
    for (int k = 0; k <= 200; ++k)
        burnt << star.pointAtPercent(progress * k / 200.0);
    for (const qreal w : {6.0, 3.5})
        p.setPen(QPen(QColor(120, 70, 30, w > 4 ? 70 : 140), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)),
            p.drawPolyline(burnt);
    p.setPen(QPen(QColor(52, 30, 16), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(burnt);
    p.setPen(QPen(QColor(70, 40, 20, 200), 2.4));
    p.drawPath(inner);
    const QPointF spot = burnt.last();

    // The side profiles and the front profile, then the gantry over the disc.
    const qreal gv = 0.36, raise = 66;
    const QPointF gl = lerp(bl, fl, gv) + QPointF(0, -raise), gr = lerp(br, fr, gv) + QPointF(0, -raise);
    drawRail(p, bl, fl, 10, 4);
    drawRail(p, br, fr, 10, 4);
    drawRail(p, fl, fr, 12, 5);
    for (const QPointF& corner : {bl, br, fr, fl}) {
        p.setBrush(QColor(20, 20, 22));
        p.drawRoundedRect(QRectF(corner.x() - 8, corner.y() - 4, 16, 18), 2, 2);
    }
    // End plates carrying the gantry, with stepper motors.
    for (const QPointF& end : {gl, gr}) {
        drawBox(p, QRectF(end.x() - 9, end.y() - 6, 18, raise + 8), 6, 3, QColor(44, 46, 52));
    }
    drawBox(p, QRectF(gr.x() + 12, gr.y() - 4, 22, 22), 8, 4, QColor(30, 30, 34));
    p.setBrush(QColor(170, 172, 180));
    p.drawRect(QRectF(gr.x() + 12, gr.y() - 4, 22, 4));
    drawRail(p, gl, gr, 12, 5);

    // The laser module riding on the gantry: a finned heat sink, a fan and the focus tube.
    const QPointF moduleTop(spot.x(), gl.y() + (gr.y() - gl.y()) * (spot.x() - gl.x()) / (gr.x() - gl.x()) - 26);
    drawBox(p, QRectF(moduleTop.x() - 20, moduleTop.y(), 40, 40), 12, 6, QColor(36, 38, 44));
    p.setPen(QPen(QColor(110, 114, 124), 1));
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(moduleTop.x() - 20 + i * 5, moduleTop.y() + 4),
                   QPointF(moduleTop.x() - 20 + i * 5, moduleTop.y() + 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 60, 40));
    p.drawEllipse(QPointF(moduleTop.x() + 13, moduleTop.y() + 34), 2.2, 2.2);
    glowSpot(p, QPointF(moduleTop.x() + 13, moduleTop.y() + 34), 7, QColor(255, 60, 40), 0.6);
    const qreal tubeBottom = moduleTop.y() + 50;
    drawCylinder(p, spot.x(), moduleTop.y() + 40, tubeBottom, 12, QColor(120, 124, 132), 1.0, false);
    // A ribbon cable looping back to the control box.
    QPainterPath cable;
    cable.moveTo(moduleTop.x() + 4, moduleTop.y());
    cable.cubicTo(moduleTop.x() - 20, moduleTop.y() - 50, 90, 30, 60, 96);
    p.setPen(QPen(QColor(20, 20, 22), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.drawPath(cable);

    // The violet beam, the burning spot and the smoke.
    drawSmoke(p, spot - QPointF(0, 2), 60, 50, 66, QColor(220, 220, 230));
    glowLine(p, QPointF(spot.x(), tubeBottom), spot, QColor(120, 100, 255), 1.6, 8);
    glowSpot(p, spot, 44, QColor(255, 130, 50), 0.55, 0.45);
    glowSpot(p, spot, 20, QColor(170, 150, 255), 0.9);
    glowSpot(p, spot, 7, QColor(255, 255, 255), 1.0);
    SparkSpray embers;
    embers.origin = spot;
    embers.angle = -90;
    embers.spread = 60;
    embers.count = 18;
    embers.speedMin = 20;
    embers.speedMax = 70;
    embers.gravity = 60;
    embers.life = 0.5;
    embers.width = 0.7;
    embers.seed = 67;
    drawSparks(p, embers);

    vignette(p, size, 110);
    p.end();
    paint::addGrain(image, 3, 606);
    return image;
}

// --- slides 7 and 8: laser treatments of the skin ----------------------------------------------

// A capsule of a glove's finger from a to b.
void drawFinger(QPainter& p, const QPointF& a, const QPointF& b, qreal w, const QColor& glove) {
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(w);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath finger = stroker.createStroke(line);
    const QPointF n = QPointF(-(b - a).y(), (b - a).x()) / std::max(1.0, QLineF(a, b).length()) * (w / 2);
    QLinearGradient g(a + n, a - n);
    g.setColorAt(0, mix(glove, Qt::white, 0.45));
    g.setColorAt(0.5, glove);
    g.setColorAt(1, glove.darker(150));
    p.setPen(QPen(glove.darker(170), 0.8));
    p.setBrush(g);
    p.drawPath(finger);
}

// A cosmetic laser handpiece whose window touches `tip`, its body running off at `angle` degrees,
// held in a gloved hand.
void drawHandpiece(QPainter& p, const QPointF& tip, qreal angle, qreal length, qreal w, const QColor& glove,
                   const QColor& sleeve, bool handOnLeft) {
    p.save();
    p.translate(tip);
    p.rotate(angle);
    if (!handOnLeft)
        p.scale(1, -1);
    // Cable from the back end.
    QPainterPath cable(QPointF(length - 4, 0));
    cable.cubicTo(QPointF(length + 60, 0), QPointF(length + 80, 60), QPointF(length + 200, 80));
    p.setPen(QPen(QColor(40, 44, 52), w * 0.32, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(QPen(QColor(120, 126, 140, 120), w * 0.08));
    p.drawPath(cable.translated(0, -w * 0.06));
    // The body: a pale grey shell shaded as a cylinder lying along x.
    auto shell = [&](qreal y0, qreal y1, const QColor& base) {
        QLinearGradient g(0, y0, 0, y1);
        g.setColorAt(0, base.darker(230));
        g.setColorAt(0.22, mix(base, Qt::white, 0.6));
        g.setColorAt(0.5, base);
        g.setColorAt(1, base.darker(210));
        return g;
    };
    p.setPen(Qt::NoPen);
    QPainterPath body;
    body.moveTo(34, -w / 2);
    body.lineTo(length - w / 2, -w / 2);
    body.arcTo(QRectF(length - w, -w / 2, w, w), 90, -180);
    body.lineTo(34, w / 2);
    body.closeSubpath();
    p.setBrush(shell(-w / 2, w / 2, QColor(226, 230, 236)));
    p.drawPath(body);
    QPainterPath cone;
    cone.moveTo(6, -w * 0.28);
    cone.lineTo(36, -w / 2);
    cone.lineTo(36, w / 2);
    cone.lineTo(6, w * 0.28);
    cone.closeSubpath();
    p.setBrush(shell(-w / 2, w / 2, QColor(150, 60, 160)));
    p.drawPath(cone);
    p.setBrush(shell(-w * 0.3, w * 0.3, QColor(60, 64, 72)));
    p.drawRoundedRect(QRectF(0, -w * 0.3, 8, w * 0.6), 2, 2);
    // Rubber grip with ridges, a trigger button and a blue status ring.
    p.setBrush(shell(-w / 2 - 1, w / 2 + 1, QColor(80, 86, 96)));
    p.drawRoundedRect(QRectF(length * 0.34, -w / 2 - 1, length * 0.28, w + 2), 4, 4);
    p.setPen(QPen(QColor(30, 32, 38, 140), 1));
    for (qreal x = length * 0.36; x < length * 0.6; x += 5)
        p.drawLine(QPointF(x, -w / 2), QPointF(x, w / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(shell(-w / 2, w / 2, QColor(60, 150, 230)));
    p.drawRect(QRectF(length * 0.7, -w / 2, 5, w));
    glowSpot(p, QPointF(length * 0.7 + 2.5, -w * 0.25), 9, QColor(80, 180, 255), 0.5);
    // The gloved hand: the sleeve, the palm under the body, fingers wrapped over it.
    QPainterPath arm;
    arm.moveTo(length * 0.5, -w * 0.2);
    arm.lineTo(length * 0.5 + 260, -w * 1.0);
    arm.lineTo(length * 0.5 + 260, -w * 3.0);
    arm.lineTo(length * 0.4, -w * 1.5);
    arm.closeSubpath();
    QLinearGradient sg(0, -w * 0.2, 0, -w * 4);
    sg.setColorAt(0, mix(sleeve, Qt::white, 0.4));
    sg.setColorAt(1, sleeve.darker(140));
    p.setBrush(sg);
    p.drawPath(arm);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(length * 0.36, -w * 1.5, length * 0.3, w * 1.3), w * 0.5, w * 0.5);
    QLinearGradient pg(0, -w * 1.5, 0, -w * 0.2);
    pg.setColorAt(0, glove.darker(140));
    pg.setColorAt(0.6, glove);
    pg.setColorAt(1, mix(glove, Qt::white, 0.3));
    p.setBrush(pg);
    p.drawPath(palm);
    // Index finger laid along the shell towards the tip, thumb over the top.
    drawFinger(p, QPointF(length * 0.42, -w * 0.42), QPointF(length * 0.16, -w * 0.3), w * 0.36, glove);
    for (int i = 0; i < 3; ++i) {
        const qreal x = length * (0.46 + i * 0.065);
        drawFinger(p, QPointF(x + 6, -w * 0.7), QPointF(x - 6, w * 0.34), w * 0.34, glove);
    }
    drawFinger(p, QPointF(length * 0.56, w * 0.7), QPointF(length * 0.36, w * 0.5), w * 0.4, glove);
    p.restore();
}

QImage paintSlide07(const QSize& size) {
    QImage image = startCanvas(size, QColor(200, 214, 214));
    QPainter p(&image);
    paint::prepare(p);

    // A calm treatment room, out of focus: soft teal wall, a lamp, and the laser unit on its cart.
    drawOutOfFocus(p, size, 6, [&](QPainter& q) {
        QLinearGradient wall(0, 0, 472, 315);
        wall.setColorAt(0, QColor(176, 204, 206));
        wall.setColorAt(1, QColor(110, 140, 148));
        q.fillRect(QRect(QPoint(0, 0), size), wall);
        q.fillRect(QRectF(0, 250, 472, 65), QColor(90, 110, 116));
        glowSpot(q, QPointF(60, 40), 110, QColor(255, 250, 230), 0.6);
        q.setPen(Qt::NoPen);
        drawBox(q, QRectF(40, 130, 96, 190), 26, 12, QColor(236, 240, 242));
        q.setBrush(QColor(40, 46, 56));
        q.drawRoundedRect(QRectF(50, 92, 80, 54), 5, 5);
        q.setBrush(QColor(60, 170, 200));
        q.drawRect(QRectF(56, 98, 68, 42));
        q.setBrush(QColor(200, 80, 160));
        q.drawRect(QRectF(60, 124, 24, 10));
        q.setBrush(QColor(60, 150, 230));
        q.drawRect(QRectF(48, 170, 88, 6));
        q.setBrush(QColor(250, 250, 250, 140));
        q.drawRoundedRect(QRectF(160, 20, 70, 110), 6, 6);
    });

    // The pillow under the head.
    QPainterPath pillow;
    pillow.addRoundedRect(QRectF(300, 150, 220, 180), 60, 60);
    QRadialGradient pg(QPointF(380, 190), 160);
    pg.setColorAt(0, QColor(252, 252, 252));
    pg.setColorAt(1, QColor(190, 200, 206));
    p.setBrush(pg);
    p.drawPath(pillow);

    // The patient, reclining, her face turned up a little; a white gown on the shoulders.
    QTransform face;
    face.translate(290, 56);
    face.rotate(-12);
    face.scale(-1.6, 1.6);
    QPainterPath gown;
    gown.moveTo(250, 315);
    gown.cubicTo(262, 290, 290, 270, 330, 262);
    gown.cubicTo(380, 254, 440, 258, 490, 270);
    gown.lineTo(490, 315);
    gown.closeSubpath();
    softShadow(p, QPointF(360, 300), 150, 40, 90);
    drawProfileFace(p, face, FaceStyle{});
    QLinearGradient gg(0, 255, 0, 315);
    gg.setColorAt(0, QColor(250, 250, 252));
    gg.setColorAt(1, QColor(196, 206, 216));
    p.setPen(QPen(QColor(170, 180, 190), 1));
    p.setBrush(gg);
    p.drawPath(gown);
    p.setPen(QPen(QColor(170, 182, 194), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(300, 276);
    folds.cubicTo(320, 290, 330, 300, 334, 315);
    folds.moveTo(380, 262);
    folds.cubicTo(372, 282, 376, 300, 388, 315);
    p.drawPath(folds);
    // A towel band keeping the hair off the forehead.
    p.save();
    p.setTransform(face, true);
    QPainterPath band;
    band.moveTo(33, 24);
    band.cubicTo(20, 0, -20, -12, -46, 12);
    band.lineTo(-54, 30);
    band.cubicTo(-26, 4, 14, 10, 36, 36);
    band.closeSubpath();
    QLinearGradient bandShade(0, -10, 0, 36);
    bandShade.setColorAt(0, QColor(255, 255, 255));
    bandShade.setColorAt(1, QColor(200, 210, 220));
    p.setPen(QPen(QColor(180, 190, 200), 0.6));
    p.setBrush(bandShade);
    p.drawPath(band);
    p.restore();

    // The handpiece pressed to her cheek, the treated skin glowing red under the window.
    const QPointF contact = face.map(QPointF(12, 76));
    glowSpot(p, contact, 46, QColor(255, 60, 40), 0.35);
    drawHandpiece(p, contact, -58, 180, 32, QColor(140, 170, 235), QColor(240, 244, 250), false);
    glowSpot(p, contact, 16, QColor(255, 120, 90), 0.9);
    glowSpot(p, contact, 5, QColor(255, 240, 230), 1.0);

    vignette(p, size, 70);
    p.end();
    paint::addGrain(image, 2, 707);
    return image;
}

QImage paintSlide08(const QSize& size) {
    QImage image = startCanvas(size, QColor(190, 200, 206));
    QPainter p(&image);
    paint::prepare(p);

    // The room behind, out of focus: the laser unit with its screen, a cabinet and a lamp.
    drawOutOfFocus(p, size, 7, [&](QPainter& q) {
        QLinearGradient wall(0, 0, 0, 400);
        wall.setColorAt(0, QColor(150, 176, 190));
        wall.setColorAt(1, QColor(200, 212, 218));
        q.fillRect(QRect(QPoint(0, 0), size), wall);
        glowSpot(q, QPointF(420, 20), 140, QColor(255, 248, 230), 0.55);
        q.setPen(Qt::NoPen);
        drawBox(q, QRectF(40, 70, 110, 260), 30, 14, QColor(236, 240, 244));
        q.setBrush(QColor(40, 46, 56));
        q.drawRoundedRect(QRectF(52, 30, 92, 60), 5, 5);
        q.setBrush(QColor(60, 150, 210));
        q.drawRect(QRectF(58, 36, 80, 48));
        q.setBrush(QColor(255, 200, 80));
        q.drawRect(QRectF(64, 66, 30, 10));
        q.setBrush(QColor(230, 60, 60));
        q.drawEllipse(QPointF(120, 130), 8, 8);
        q.setBrush(QColor(220, 228, 232));
        q.drawRect(QRectF(200, 120, 120, 150));
        q.setBrush(QColor(160, 180, 190));
        q.drawRect(QRectF(206, 126, 108, 64));
    });

    // The couch and the pillow, then the patient lying face up with her shoulders under a sheet.
    QLinearGradient couch(0, 318, 0, 400);
    couch.setColorAt(0, QColor(90, 150, 170));
    couch.setColorAt(1, QColor(40, 80, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(couch);
    p.drawRoundedRect(QRectF(-20, 318, 640, 100), 16, 16);
    softShadow(p, QPointF(430, 330), 170, 26, 90);
    QPainterPath pillow;
    pillow.moveTo(250, 340);
    pillow.cubicTo(250, 290, 320, 280, 430, 282);
    pillow.cubicTo(540, 284, 610, 290, 610, 340);
    pillow.cubicTo(610, 356, 250, 356, 250, 340);
    QLinearGradient pg(0, 280, 0, 352);
    pg.setColorAt(0, QColor(252, 252, 254));
    pg.setColorAt(1, QColor(180, 192, 200));
    p.setBrush(pg);
    p.drawPath(pillow);

    // Facing up, chin towards the body on the left.
    const qreal s = 1.7;
    const QTransform face(0, -s, -s, 0, 520, 234);
    FaceStyle style;
    style.hairBun = false;
    style.hair = QColor(110, 70, 40);
    style.hairlineTilt = 14;
    // Her hair spread on the pillow.
    p.save();
    p.setTransform(face, true);
    QPainterPath spread;
    spread.moveTo(20, -6);
    spread.cubicTo(-20, -40, -70, -30, -70, 30);
    spread.cubicTo(-70, 80, -60, 110, -44, 120);
    spread.lineTo(-30, 60);
    spread.closeSubpath();
    QLinearGradient sh(-70, 0, 0, 0);
    sh.setColorAt(0, style.hair.darker(170));
    sh.setColorAt(1, style.hair);
    p.setBrush(sh);
    p.drawPath(spread);
    p.restore();
    drawProfileFace(p, face, style);
    // The sheet over her shoulders and chest.
    QPainterPath gown;
    gown.moveTo(336, 336);
    gown.cubicTo(318, 300, 306, 270, 298, 242);
    gown.cubicTo(286, 222, 262, 206, 236, 200);
    gown.cubicTo(200, 190, 150, 184, 110, 190);
    gown.cubicTo(60, 196, 20, 204, -20, 206);
    gown.lineTo(-20, 330);
    gown.closeSubpath();
    QLinearGradient gg(0, 190, 0, 330);
    gg.setColorAt(0, QColor(252, 248, 250));
    gg.setColorAt(0.3, QColor(236, 228, 234));
    gg.setColorAt(1, QColor(176, 166, 180));
    p.setPen(QPen(QColor(190, 180, 190), 1));
    p.setBrush(gg);
    p.drawPath(gown);
    p.setPen(QPen(QColor(200, 186, 196), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(270, 214);
    folds.cubicTo(250, 240, 246, 280, 252, 320);
    folds.moveTo(160, 200);
    folds.cubicTo(150, 240, 160, 280, 150, 320);
    folds.moveTo(60, 198);
    folds.cubicTo(80, 230, 70, 280, 84, 320);
    p.drawPath(folds);

    // The eye shield: a dark cup over the eye, held by a thin strap round the head.
    p.save();
    p.setTransform(face, true);
    p.setPen(QPen(QColor(40, 42, 48), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath strap;
    strap.moveTo(26, 47);
    strap.cubicTo(10, 44, -8, 44, -40, 46);
    p.drawPath(strap);
    QPainterPath cup;
    cup.moveTo(23, 40);
    cup.cubicTo(36, 39, 42, 46, 42, 51);
    cup.cubicTo(42, 56, 36, 62, 23, 61);
    cup.cubicTo(20, 54, 20, 47, 23, 40);
    QLinearGradient cg(22, 0, 42, 0);
    cg.setColorAt(0, QColor(20, 22, 26));
    cg.setColorAt(0.6, QColor(90, 96, 108));
    cg.setColorAt(1, QColor(30, 32, 38));
    p.setPen(QPen(QColor(10, 10, 12), 0.8));
    p.setBrush(cg);
    p.drawPath(cup);
    p.setPen(QPen(QColor(220, 230, 240, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(27, 42, 12, 16), 20 * 16, 70 * 16);
    p.restore();

    // The handpiece held from above; it paints a grid of aiming dots on her cheek.
    // It works on the forehead; the aiming grid lies across the brow and temple.
    const QPointF contact = face.map(QPointF(34, 24));
    const QPointF window = contact + QPointF(4, -36);
    glowSpot(p, face.map(QPointF(28, 26)), 46, QColor(255, 60, 40), 0.3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            const QPointF dot = face.map(QPointF(31.5 - i * 4.2 + j * 0.8, 20 + j * 4.2));
            glowSpot(p, dot, 5.0, QColor(255, 40, 40), 1.0);
            glowSpot(p, dot, 1.6, QColor(255, 220, 210), 1.0);
        }
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QPolygonF cone({window + QPointF(-4, 0), window + QPointF(4, 0), face.map(QPointF(31, 14)),
                    face.map(QPointF(21, 17)), face.map(QPointF(21, 35)), face.map(QPointF(36, 35))});
    QLinearGradient coneShade(window, contact);
    coneShade.setColorAt(0, QColor(255, 40, 30, 70));
    coneShade.setColorAt(1, QColor(255, 40, 30, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(coneShade);
    p.drawPolygon(cone);
    p.restore();
    drawHandpiece(p, window, -78, 200, 34, QColor(150, 140, 230), QColor(236, 242, 250), false);
    glowSpot(p, window, 10, QColor(255, 120, 100), 0.8);

    vignette(p, size, 70);
    p.end();
    paint::addGrain(image, 2, 808);
    return image;
}

} // namespace

std::vector<PictureRecipe> slidesOneToEight() {
    return {
        slideRecipe(1, paintSlide01), slideRecipe(2, paintSlide02), slideRecipe(3, paintSlide03),
        slideRecipe(4, paintSlide04), slideRecipe(5, paintSlide05), slideRecipe(6, paintSlide06),
        slideRecipe(7, paintSlide07), slideRecipe(8, paintSlide08),
    };
}
