// SPDX-License-Identifier: GPL-2.0-or-later
// The two device pictures: a cutaway ruby laser, once at rest and once firing. They lie on
// the black drawing surface of the device window, one over the other, and the window draws
// its own red pulse along the beam, so the beam has to run along the picture row where the
// pulse travels and leave the device at the pulse's starting point.
#include "paint_helpers.h"
#include "picture_recipe.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr QSize kSize(800, 166);
// The rod axis and the beam: the pulse runs along pixel row 77 of the picture (its centre).
constexpr double kAxisY = 77.5;
// Where the beam comes out of the output nozzle (the pulse starts at about x = 273).
constexpr double kBeamExitX = 270.0;

// The device is drawn in a slight oblique view from the front right: a point nearer to the
// viewer (z > 0) moves left by kSlant * z, so the right-hand end faces show as ellipses.
constexpr double kSlant = 0.22;

// Housing: a tube between two end caps, with an output nozzle on the right cap.
constexpr double kBodyLeft = 24.0;
constexpr double kBodyRight = 246.0;
constexpr double kBodyRadius = 38.0;
constexpr double kWallThickness = 5.0;
constexpr double kCapRadius = 44.0;
constexpr double kLeftCapLeft = 14.0;
constexpr double kRightCapRight = 256.0;
constexpr double kNozzleRadius = 11.0;
// The front half of the tube is cut away between these two planes.
constexpr double kWindowLeft = 34.0;
constexpr double kWindowRight = 244.0;

constexpr double kRodLeft = 52.0;
constexpr double kRodRight = 222.0;
constexpr double kRodRadius = 9.0;

constexpr double kMirrorRadius = 20.0;
constexpr double kMirrorThickness = 4.0;
constexpr double kRearMirrorLeft = 38.0;
constexpr double kOutputMirrorLeft = 226.0;

constexpr double kHelixLeft = 60.0;
constexpr double kHelixRight = 214.0;
constexpr double kHelixRadius = 17.0;
constexpr int kHelixTurns = 9;
constexpr double kTubeWidth = 4.6;

constexpr double kRailTop = 146.0;

// Shading of a metal cylinder lit from above left, across its height.
QLinearGradient steel(double top, double bottom, double brightness = 1.0) {
    auto shade = [brightness](int r, int g, int b) {
        return QColor(std::min(255, int(r * brightness)), std::min(255, int(g * brightness)),
                      std::min(255, int(b * brightness)));
    };
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.00, shade(70, 76, 88));
    g.setColorAt(0.12, shade(150, 158, 172));
    g.setColorAt(0.24, shade(205, 211, 222));
    g.setColorAt(0.36, shade(140, 147, 160));
    g.setColorAt(0.70, shade(82, 88, 100));
    g.setColorAt(0.90, shade(46, 50, 60));
    g.setColorAt(1.00, shade(26, 28, 34));
    return g;
}

// The outline of a cylinder lying along x, from its hidden left end to its visible right end.
QPainterPath cylinderOutline(double left, double right, double centreY, double radius) {
    const double rx = kSlant * radius;
    QPainterPath path;
    path.moveTo(left, centreY - radius);
    path.lineTo(right, centreY - radius);
    path.arcTo(QRectF(right - rx, centreY - radius, 2 * rx, 2 * radius), 90, -180);
    path.lineTo(left, centreY + radius);
    path.arcTo(QRectF(left - rx, centreY - radius, 2 * rx, 2 * radius), 270, -180);
    path.closeSubpath();
    return path;
}

QRectF endFace(double x, double centreY, double radius) {
    const double rx = kSlant * radius;
    return QRectF(x - rx, centreY - radius, 2 * rx, 2 * radius);
}

// A flat end face of a metal part, lit from the upper left.
QLinearGradient faceShade(const QRectF& face, double brightness) {
    auto shade = [brightness](int r, int g, int b) {
        return QColor(std::min(255, int(r * brightness)), std::min(255, int(g * brightness)),
                      std::min(255, int(b * brightness)));
    };
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0.0, shade(150, 156, 168));
    g.setColorAt(0.5, shade(104, 110, 122));
    g.setColorAt(1.0, shade(52, 56, 66));
    return g;
}

void drawMetalCylinder(QPainter& p, double left, double right, double centreY, double radius, double brightness) {
    p.setPen(QPen(QColor(18, 20, 24), 0.8));
    p.setBrush(steel(centreY - radius, centreY + radius, brightness));
    p.drawPath(cylinderOutline(left, right, centreY, radius));
    const QRectF face = endFace(right, centreY, radius);
    p.setBrush(faceShade(face, brightness));
    p.drawEllipse(face);
}

void drawScrew(QPainter& p, QPointF centre) {
    QRadialGradient head(centre - QPointF(0.6, 0.6), 2.2);
    head.setColorAt(0.0, QColor(220, 224, 232));
    head.setColorAt(1.0, QColor(70, 74, 84));
    p.setPen(QPen(QColor(20, 22, 26), 0.6));
    p.setBrush(head);
    p.drawEllipse(centre, 1.9, 1.9);
    p.setPen(QPen(QColor(30, 32, 38), 0.7));
    p.drawLine(centre + QPointF(-1.2, 0.9), centre + QPointF(1.2, -0.9));
}

// Hatching of a cut wall, as engineering drawings show a section.
void hatch(QPainter& p, const QPainterPath& area) {
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient metal(0, area.boundingRect().top(), 0, area.boundingRect().bottom());
    metal.setColorAt(0.0, QColor(196, 202, 212));
    metal.setColorAt(1.0, QColor(150, 156, 168));
    p.setBrush(metal);
    p.drawPath(area);
    p.setClipPath(area);
    p.setPen(QPen(QColor(96, 102, 116), 0.9));
    const QRectF box = area.boundingRect();
    for (double x = box.left() - box.height(); x < box.right(); x += 4.0)
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    p.restore();
}

// The region where the front half of the tube has been cut away. Each cut is a half circle
// of the tube, which the oblique view turns into a half ellipse bulging to the left.
QPainterPath windowArea(double radius) {
    const double rx = kSlant * radius;
    QPainterPath path;
    path.moveTo(kWindowLeft, kAxisY - radius);
    path.lineTo(kWindowRight, kAxisY - radius);
    path.arcTo(QRectF(kWindowRight - rx, kAxisY - radius, 2 * rx, 2 * radius), 90, 180);
    path.lineTo(kWindowLeft, kAxisY + radius);
    path.arcTo(QRectF(kWindowLeft - rx, kAxisY - radius, 2 * rx, 2 * radius), 270, -180);
    path.closeSubpath();
    return path;
}

// One point of the lamp's helix: its place in the picture and whether it lies in front of
// the rod.
struct HelixPoint {
    QPointF at;
    double depth;
};

HelixPoint helixPoint(double turn) {
    const double angle = 2 * std::numbers::pi * turn;
    const double x = kHelixLeft + (kHelixRight - kHelixLeft) * turn / kHelixTurns;
    const double y = kAxisY - kHelixRadius * std::cos(angle);
    const double z = kHelixRadius * std::sin(angle);
    return {QPointF(x - kSlant * z, y), z};
}

// Half turns of the helix, either those behind the rod or those in front of it.
QPainterPath helixHalves(bool front) {
    QPainterPath path;
    constexpr int kSteps = 40;
    for (int half = 0; half < 2 * kHelixTurns; ++half) {
        const bool isFront = half % 2 == 0;
        if (isFront != front)
            continue;
        for (int step = 0; step <= kSteps; ++step) {
            const double turn = (half + double(step) / kSteps) / 2.0;
            const QPointF at = helixPoint(turn).at;
            if (step == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
    }
    return path;
}

void drawTube(QPainter& p, const QPainterPath& path, bool lit, bool behind) {
    p.setBrush(Qt::NoBrush);
    if (lit) {
        p.setPen(QPen(QColor(150, 190, 255), kTubeWidth + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor(225, 238, 255), kTubeWidth - 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor(255, 255, 255), kTubeWidth - 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        return;
    }
    // Quartz glass: a grey tube with a dark rim and a glint along its upper side.
    // The turns behind the rod lie in its shadow.
    const double shade = behind ? 0.7 : 1.0;
    auto grey = [shade](int r, int g, int b) { return QColor(int(r * shade), int(g * shade), int(b * shade)); };
    p.setPen(QPen(grey(58, 62, 70), kTubeWidth + 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(grey(128, 134, 146), kTubeWidth - 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(grey(205, 210, 220), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-0.5, -0.9));
}

// The lamp's ends: from the first and the last turn a straight lead goes up through the
// wall to a bushing on top of the housing.
void drawLampLeads(QPainter& p) {
    for (double x : {kHelixLeft, kHelixRight}) {
        const double top = kAxisY - kHelixRadius;
        // The sealed electrode end of the glass tube.
        QLinearGradient glass(x - 3, 0, x + 3, 0);
        glass.setColorAt(0.0, QColor(90, 94, 104));
        glass.setColorAt(0.4, QColor(190, 196, 206));
        glass.setColorAt(1.0, QColor(70, 74, 84));
        p.setPen(QPen(QColor(40, 42, 48), 0.7));
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(x - 2.6, top - 9, 5.2, 9.5), 1.5, 1.5);
        // The wire through the wall.
        p.setPen(QPen(QColor(200, 150, 80), 1.4));
        p.drawLine(QPointF(x, top - 9), QPointF(x, kAxisY - kBodyRadius - 6));
    }
}

void drawBushings(QPainter& p) {
    for (double x : {kHelixLeft, kHelixRight}) {
        const double base = kAxisY - kBodyRadius;
        QLinearGradient porcelain(x - 4, 0, x + 4, 0);
        porcelain.setColorAt(0.0, QColor(250, 248, 240));
        porcelain.setColorAt(0.6, QColor(200, 196, 186));
        porcelain.setColorAt(1.0, QColor(120, 116, 108));
        p.setPen(QPen(QColor(40, 40, 40), 0.6));
        p.setBrush(porcelain);
        QPainterPath body;
        body.moveTo(x - 4.5, base + 1);
        body.lineTo(x - 3.0, base - 7);
        body.lineTo(x + 3.0, base - 7);
        body.lineTo(x + 4.5, base + 1);
        body.closeSubpath();
        p.drawPath(body);
        for (double ring : {base - 2.2, base - 4.8}) {
            p.drawRoundedRect(QRectF(x - 4.4, ring - 0.9, 8.8, 1.8), 0.9, 0.9);
        }
        p.setPen(QPen(QColor(30, 30, 30), 0.6));
        p.setBrush(QColor(210, 170, 90));
        p.drawRect(QRectF(x - 1.5, base - 10, 3, 3));
    }
}

// The charging capacitor, strapped on top of the housing and wired to the lamp.
void drawCapacitor(QPainter& p) {
    constexpr double left = 100, right = 176, centreY = 18, radius = 9.5;
    const double housingTop = kAxisY - kBodyRadius;
    // The straps holding it.
    for (double x : {114.0, 162.0}) {
        QLinearGradient strap(x - 3, 0, x + 3, 0);
        strap.setColorAt(0.0, QColor(60, 64, 72));
        strap.setColorAt(0.5, QColor(150, 156, 168));
        strap.setColorAt(1.0, QColor(50, 54, 62));
        p.setPen(QPen(QColor(16, 18, 22), 0.6));
        p.setBrush(strap);
        p.drawRect(QRectF(x - 3, centreY, 6, housingTop - centreY + 1));
    }
    QLinearGradient can(0, centreY - radius, 0, centreY + radius);
    can.setColorAt(0.00, QColor(20, 40, 80));
    can.setColorAt(0.20, QColor(80, 120, 190));
    can.setColorAt(0.32, QColor(150, 185, 235));
    can.setColorAt(0.45, QColor(60, 95, 160));
    can.setColorAt(1.00, QColor(12, 22, 48));
    p.setPen(QPen(QColor(8, 12, 24), 0.8));
    p.setBrush(can);
    p.drawPath(cylinderOutline(left, right, centreY, radius));
    const QRectF face = endFace(right, centreY, radius);
    p.setBrush(faceShade(face, 1.1));
    p.drawEllipse(face);
    // The straps' bands round the can.
    for (double x : {114.0, 162.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(steel(centreY - radius - 0.6, centreY + radius + 0.6, 0.9));
        p.drawRect(QRectF(x - 3, centreY - radius - 0.6, 6, 2 * radius + 1.2));
    }
    // Polarity marks on the sleeve.
    p.setPen(QPen(QColor(230, 235, 245), 1.1));
    p.drawLine(QPointF(124, 18), QPointF(128, 18));
    p.drawLine(QPointF(126, 16), QPointF(126, 20));
    p.drawLine(QPointF(149, 18), QPointF(153, 18));
    // Terminals and the wires down to the lamp's bushings.
    p.setPen(QPen(QColor(30, 30, 30), 0.6));
    p.setBrush(QColor(200, 160, 80));
    p.drawRect(QRectF(left - 5, centreY - 2, 5, 4));
    p.drawRect(QRectF(right + 1.5, centreY - 2, 5, 4));
    auto wire = [&](const QPainterPath& path, const QColor& colour) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(10, 10, 12), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(colour.lighter(160), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path.translated(-0.3, -0.6));
    };
    QPainterPath leftWire;
    leftWire.moveTo(left - 4, centreY);
    leftWire.cubicTo(kHelixLeft + 8, centreY, kHelixLeft, centreY + 6, kHelixLeft, housingTop - 9);
    wire(leftWire, QColor(170, 30, 30));
    QPainterPath rightWire;
    rightWire.moveTo(right + 5, centreY);
    rightWire.cubicTo(kHelixRight - 8, centreY, kHelixRight, centreY + 6, kHelixRight, housingTop - 9);
    wire(rightWire, QColor(40, 40, 46));
    // The supply cable, leaving the picture on the left.
    QPainterPath supply;
    supply.moveTo(left - 4, centreY - 1);
    supply.cubicTo(70, 4, 30, 12, -2, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(8, 8, 10), 5.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(supply);
    p.setPen(QPen(QColor(54, 56, 62), 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(supply);
    p.setPen(QPen(QColor(120, 124, 134), 0.8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(supply.translated(0, -0.9));
}

void drawStand(QPainter& p) {
    // The base rail.
    QLinearGradient rail(0, kRailTop, 0, kRailTop + 10);
    rail.setColorAt(0.0, QColor(150, 156, 166));
    rail.setColorAt(0.15, QColor(96, 102, 114));
    rail.setColorAt(1.0, QColor(30, 32, 38));
    p.setPen(QPen(QColor(14, 16, 20), 0.8));
    p.setBrush(rail);
    p.drawRoundedRect(QRectF(4, kRailTop, 266, 10), 1.5, 1.5);
    // Two saddles under the tube.
    for (double centre : {74.0, 200.0}) {
        QPainterPath saddle;
        saddle.moveTo(centre - 15, kAxisY + kBodyRadius - 8);
        saddle.lineTo(centre + 15, kAxisY + kBodyRadius - 8);
        saddle.lineTo(centre + 12, kRailTop - 5);
        saddle.lineTo(centre + 20, kRailTop - 5);
        saddle.lineTo(centre + 20, kRailTop);
        saddle.lineTo(centre - 20, kRailTop);
        saddle.lineTo(centre - 20, kRailTop - 5);
        saddle.lineTo(centre - 12, kRailTop - 5);
        saddle.closeSubpath();
        QLinearGradient metal(centre - 20, 0, centre + 20, 0);
        metal.setColorAt(0.0, QColor(120, 126, 138));
        metal.setColorAt(0.35, QColor(90, 96, 108));
        metal.setColorAt(1.0, QColor(36, 38, 46));
        p.setPen(QPen(QColor(14, 16, 20), 0.8));
        p.setBrush(metal);
        p.drawPath(saddle);
        drawScrew(p, QPointF(centre - 16, kRailTop - 2.5));
        drawScrew(p, QPointF(centre + 16, kRailTop - 2.5));
    }
}

void drawMirror(QPainter& p, double left, bool output) {
    const double right = left + kMirrorThickness;
    // The holder ring behind the glass.
    drawMetalCylinder(p, left - 3, left, kAxisY, kMirrorRadius + 3, 0.75);
    const QRectF face = endFace(right, kAxisY, kMirrorRadius);
    if (output) {
        // A partly transmitting mirror: clear blue glass with a thin coating.
        QLinearGradient glass(0, kAxisY - kMirrorRadius, 0, kAxisY + kMirrorRadius);
        glass.setColorAt(0.0, QColor(90, 150, 190));
        glass.setColorAt(0.25, QColor(190, 230, 250));
        glass.setColorAt(1.0, QColor(30, 60, 90));
        p.setPen(QPen(QColor(20, 40, 60), 0.7));
        p.setBrush(glass);
        p.drawPath(cylinderOutline(left, right, kAxisY, kMirrorRadius));
        QLinearGradient coat(face.topLeft(), face.bottomRight());
        coat.setColorAt(0.0, QColor(200, 235, 255, 230));
        coat.setColorAt(0.5, QColor(120, 170, 210, 170));
        coat.setColorAt(1.0, QColor(60, 90, 150, 200));
        p.setBrush(coat);
        p.drawEllipse(face);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
        p.drawArc(face.adjusted(1.0, 2.0, -1.0, -2.0), 100 * 16, 50 * 16);
    } else {
        // A fully reflecting mirror: silver on glass.
        QLinearGradient edge(0, kAxisY - kMirrorRadius, 0, kAxisY + kMirrorRadius);
        edge.setColorAt(0.0, QColor(120, 130, 140));
        edge.setColorAt(0.25, QColor(230, 236, 242));
        edge.setColorAt(1.0, QColor(50, 54, 62));
        p.setPen(QPen(QColor(20, 22, 26), 0.7));
        p.setBrush(edge);
        p.drawPath(cylinderOutline(left, right, kAxisY, kMirrorRadius));
        QLinearGradient silver(face.topLeft(), face.bottomRight());
        silver.setColorAt(0.0, QColor(250, 250, 255));
        silver.setColorAt(0.45, QColor(170, 176, 188));
        silver.setColorAt(0.55, QColor(215, 220, 230));
        silver.setColorAt(1.0, QColor(80, 84, 96));
        p.setBrush(silver);
        p.drawEllipse(face);
    }
}

void drawRod(QPainter& p, bool lit) {
    const QPainterPath outline = cylinderOutline(kRodLeft, kRodRight, kAxisY, kRodRadius);
    QLinearGradient body(0, kAxisY - kRodRadius, 0, kAxisY + kRodRadius);
    if (lit) {
        body.setColorAt(0.00, QColor(220, 70, 100));
        body.setColorAt(0.18, QColor(255, 215, 225));
        body.setColorAt(0.40, QColor(255, 80, 110));
        body.setColorAt(0.75, QColor(225, 20, 60));
        body.setColorAt(1.00, QColor(140, 0, 30));
    } else {
        body.setColorAt(0.00, QColor(110, 10, 30));
        body.setColorAt(0.18, QColor(245, 130, 150));
        body.setColorAt(0.40, QColor(200, 25, 60));
        body.setColorAt(0.75, QColor(120, 0, 28));
        body.setColorAt(1.00, QColor(55, 0, 14));
    }
    p.setPen(QPen(lit ? QColor(120, 0, 20) : QColor(40, 0, 8), 0.7));
    p.setBrush(body);
    p.drawPath(outline);
    if (lit) {
        // Light building up along the axis between the mirrors.
        p.save();
        p.setClipPath(outline);
        QLinearGradient core(0, kAxisY - kRodRadius, 0, kAxisY + kRodRadius);
        core.setColorAt(0.0, QColor(255, 0, 0, 0));
        core.setColorAt(0.5, QColor(255, 200, 190, 190));
        core.setColorAt(1.0, QColor(255, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawRect(QRectF(kRodLeft - 3, kAxisY - kRodRadius, kRodRight - kRodLeft + 6, 2 * kRodRadius));
        p.restore();
    }
    // The polished right end face.
    const QRectF face = endFace(kRodRight, kAxisY, kRodRadius);
    QRadialGradient end(face.center() + QPointF(-0.6, -2.5), kRodRadius);
    if (lit) {
        end.setColorAt(0.0, QColor(255, 240, 240));
        end.setColorAt(0.5, QColor(255, 90, 100));
        end.setColorAt(1.0, QColor(200, 20, 40));
    } else {
        end.setColorAt(0.0, QColor(255, 170, 180));
        end.setColorAt(0.5, QColor(190, 30, 60));
        end.setColorAt(1.0, QColor(90, 0, 20));
    }
    p.setBrush(end);
    p.drawEllipse(face);
}

// The V-blocks that carry the rod at both ends.
void drawRodSupports(QPainter& p) {
    const double floor = kAxisY + kBodyRadius - kWallThickness;
    for (double x : {kRodLeft + 3.0, kRodRight - 5.0}) {
        QLinearGradient metal(x - 3, 0, x + 5, 0);
        metal.setColorAt(0.0, QColor(150, 156, 168));
        metal.setColorAt(1.0, QColor(50, 54, 62));
        p.setPen(QPen(QColor(16, 18, 22), 0.7));
        p.setBrush(metal);
        QPainterPath block;
        block.moveTo(x - 3, floor + 1);
        block.lineTo(x - 3, kAxisY + kRodRadius - 3);
        block.lineTo(x + 5, kAxisY + kRodRadius - 3);
        block.lineTo(x + 5, floor + 1);
        block.closeSubpath();
        p.drawPath(block);
    }
}

void drawHousingBack(QPainter& p) {
    // The left cap, the tube and the right cap with its nozzle.
    drawMetalCylinder(p, kLeftCapLeft, kBodyLeft, kAxisY, kCapRadius, 0.95);
    drawMetalCylinder(p, kBodyLeft, kBodyRight, kAxisY, kBodyRadius, 1.0);

    // The cut: the back half of the tube's inside, a polished reflector.
    const double inner = kBodyRadius - kWallThickness;
    const QPainterPath window = windowArea(kBodyRadius);
    const QPainterPath inside = windowArea(inner);
    hatch(p, window.subtracted(inside));
    QLinearGradient reflector(0, kAxisY - inner, 0, kAxisY + inner);
    reflector.setColorAt(0.00, QColor(22, 22, 26));
    reflector.setColorAt(0.25, QColor(92, 90, 88));
    reflector.setColorAt(0.50, QColor(150, 146, 138));
    reflector.setColorAt(0.62, QColor(120, 116, 110));
    reflector.setColorAt(0.85, QColor(56, 54, 54));
    reflector.setColorAt(1.00, QColor(16, 16, 18));
    p.setPen(QPen(QColor(20, 20, 24), 0.8));
    p.setBrush(reflector);
    p.drawPath(inside);
    p.setBrush(Qt::NoBrush);
    p.drawPath(window);
}

void drawHousingFront(QPainter& p) {
    drawMetalCylinder(p, kBodyRight, kRightCapRight, kAxisY, kCapRadius, 0.95);
    drawMetalCylinder(p, kRightCapRight, kBeamExitX, kAxisY, kNozzleRadius, 1.05);
    // The exit hole of the nozzle.
    const QRectF hole = endFace(kBeamExitX, kAxisY, 4.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    p.drawEllipse(hole);
    for (double angle : {50.0, 130.0, 230.0, 310.0}) {
        const double a = angle * std::numbers::pi / 180;
        const QRectF face = endFace(kRightCapRight, kAxisY, kCapRadius);
        drawScrew(p, face.center() + QPointF(std::cos(a) * face.width() * 0.36, -std::sin(a) * face.height() * 0.36));
    }
    for (double y : {kAxisY - kCapRadius + 8, kAxisY + kCapRadius - 8}) {
        drawScrew(p, QPointF(kLeftCapLeft + 3, y));
        drawScrew(p, QPointF(kBodyRight + 5, y));
    }
}

// The lamp's glow as a soft halo round the helix, added onto what is already drawn.
void addLampGlow(QPainter& p, double strength, int radius, double width) {
    QImage glow(kSize, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter g(&glow);
        paint::prepare(g);
        g.setPen(QPen(QColor(170, 205, 255), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPath(helixHalves(false));
        g.drawPath(helixHalves(true));
    }
    paint::blur(glow, radius, paint::Edges::Transparent);
    p.save();
    p.setClipPath(windowArea(kBodyRadius - kWallThickness));
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setOpacity(strength);
    p.drawImage(0, 0, glow);
    p.restore();
}

void drawBeam(QPainter& p) {
    auto line = [&](double from, double to) {
        for (auto [width, alpha] : {std::pair{11.0, 28}, std::pair{7.0, 50}, std::pair{4.0, 140}}) {
            p.setPen(QPen(QColor(255, 30, 20, alpha), width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(from, kAxisY), QPointF(to, kAxisY));
        }
        p.setPen(QPen(QColor(255, 60, 40), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(from, kAxisY), QPointF(to, kAxisY));
        p.setPen(QPen(QColor(255, 215, 200), 0.9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(from, kAxisY), QPointF(to, kAxisY));
    };
    line(kBeamExitX, kSize.width() + 1);
    // A flare where it leaves the nozzle.
    QRadialGradient flare(QPointF(kBeamExitX + 1, kAxisY), 10);
    flare.setColorAt(0.0, QColor(255, 230, 220, 230));
    flare.setColorAt(0.3, QColor(255, 60, 40, 120));
    flare.setColorAt(1.0, QColor(255, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flare);
    p.drawEllipse(QPointF(kBeamExitX + 1, kAxisY), 10, 10);
}

// The beam inside the device, where the cut lets it be seen: between the mirrors, and on
// through the partly transmitting one.
void drawCavityBeam(QPainter& p, double from) {
    p.save();
    p.setClipPath(windowArea(kBodyRadius - kWallThickness));
    for (auto [width, alpha] : {std::pair{6.0, 50}, std::pair{3.0, 150}}) {
        p.setPen(QPen(QColor(255, 40, 30, alpha), width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(from, kAxisY), QPointF(kWindowRight, kAxisY));
    }
    p.setPen(QPen(QColor(255, 200, 190), 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(from, kAxisY), QPointF(kWindowRight, kAxisY));
    p.restore();
}

QImage paintDevice(bool lit) {
    QImage image = paint::canvas(kSize, Qt::black);
    QPainter p(&image);
    paint::prepare(p);

    drawStand(p);
    drawHousingBack(p);
    if (lit)
        addLampGlow(p, 0.7, 9, 9.0);
    drawRodSupports(p);
    drawMirror(p, kRearMirrorLeft, false);
    drawTube(p, helixHalves(false), lit, true);
    if (lit)
        drawCavityBeam(p, kRearMirrorLeft + kMirrorThickness);
    drawRod(p, lit);
    drawMirror(p, kOutputMirrorLeft, true);
    if (lit)
        drawCavityBeam(p, kRodRight);
    drawTube(p, helixHalves(true), lit, false);
    drawLampLeads(p);
    if (lit)
        addLampGlow(p, 0.45, 3, 4.0);
    drawHousingFront(p);
    drawBushings(p);
    drawCapacitor(p);
    if (lit)
        drawBeam(p);
    return image;
}

} // namespace

std::vector<PictureRecipe> devicePictures() {
    return {
        {QStringLiteral("beam_off.jpg"), kSize, [] { return paintDevice(false); }},
        {QStringLiteral("beam_on.jpg"), kSize, [] { return paintDevice(true); }},
    };
}
