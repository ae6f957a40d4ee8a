// SPDX-License-Identifier: GPL-2.0-or-later
// The free-motion figure: its random set-up, motion, lines, start and stop, and how it meets
// the laser sequence, on a recording surface and on the real raster surface.
#include "level_fixture.h"
#include "raster_surface.h"
#include "shared_texts.h"
#include "twips.h"

#include <QGuiApplication>
#include <QTest>
#include <cmath>

using Kind = RecordingSurface::Kind;
using Recording = LevelFixture<RecordingSurface>;

namespace {
// The largest single-precision number below 1.
const float kAlmostOne = std::nextafter(1.0f, 0.0f);

std::vector<RecordingSurface::Op> linesAfter(const RecordingSurface& surface, std::size_t from) {
    std::vector<RecordingSurface::Op> lines;
    for (std::size_t i = from; i < surface.ops().size(); ++i) {
        if (surface.ops()[i].kind == Kind::Line)
            lines.push_back(surface.ops()[i]);
    }
    return lines;
}
} // namespace

class TestFreeMotionFigure : public QObject {
    Q_OBJECT
private slots:
    void randomSetUpOrderAndRanges_data();
    void randomSetUpOrderAndRanges();
    void bounceOffEachEdge_data();
    void bounceOffEachEdge();
    void pointOnEdgeKeepsVelocity();
    void lineOrder_data();
    void lineOrder();
    void startFromButtonBeforeAnySetUp();
    void pointCountRaisedDuringRun();
    void surfaceClickStartsAndStops();
    void buttonStartsAndStops();
    void laserSequenceInsideRunningFigure();
    void surfaceClickInsideTransitionTurnsPathGreen();
    void surfaceClickStopsFigureUnderSequence();
    void stoppedFigureLeavesOnlyInvitation();
    void penWidthFollowsSpeed();
};

void TestFreeMotionFigure::randomSetUpOrderAndRanges_data() {
    QTest::addColumn<float>("r");
    QTest::newRow("r = 0") << 0.0f;
    QTest::newRow("r just below 1") << kAlmostOne;
    QTest::newRow("r = 0.5") << 0.5f;
}

void TestFreeMotionFigure::randomSetUpOrderAndRanges() {
    QFETCH(float, r);
    Recording f;
    f.controls.pointCount = 3;
    // Point 2 draws from a list of twelve distinct numbers, to tell the order of the draws.
    for (int i = 0; i < 12; ++i)
        f.random.values.push_back(r);
    for (int i = 1; i <= 12; ++i)
        f.random.values.push_back(float(i) / 16.0f);
    for (int i = 0; i < 12; ++i)
        f.random.values.push_back(r);
    f.state().runFlag = true; // a stopping click: the set-up runs, the loop does not
    f.clock.set(12345.5);
    f.figure.Picture1_Click();
    QCOMPARE(f.random.reseeds, 1);
    QCOMPARE(f.random.lastSeed, 12345.5f);
    Form1State& s = f.state();
    auto expect = [](float value, float scale, float offset) { return double(std::floor(value * scale) - offset); };
    for (int k : {1, 3}) {
        QCOMPARE(entry(s.set1X, k), expect(r, 11295.0f, 0));
        QCOMPARE(entry(s.set1Y, k), expect(r, 6735.0f, 0));
        QCOMPARE(entry(s.set1VelocityX, k), expect(r, 70.0f, 35));
        QCOMPARE(entry(s.set2VelocityY, k), expect(r, 30.0f, 15));
        QCOMPARE(entry(s.recordedY, k), expect(r, 6735.0f, 0));
        QCOMPARE(entry(s.set3VelocityY, k), expect(r, 50.0f, 25));
    }
    QVERIFY(entry(s.set1X, 1) >= 0 && entry(s.set1X, 1) <= 11294);
    QVERIFY(entry(s.set1VelocityX, 1) >= -35 && entry(s.set1VelocityX, 1) <= 34);
    const double draws[] = {entry(s.set1X, 2),         entry(s.set1Y, 2),         entry(s.set1VelocityX, 2),
                            entry(s.set1VelocityY, 2), entry(s.emissionX, 2),     entry(s.emissionY, 2),
                            entry(s.set2VelocityX, 2), entry(s.set2VelocityY, 2), entry(s.recordedX, 2),
                            entry(s.recordedY, 2),     entry(s.set3VelocityX, 2), entry(s.set3VelocityY, 2)};
    const float scales[] = {11295, 6735, 70, 70, 11295, 6735, 30, 30, 11295, 6735, 50, 50};
    const float offsets[] = {0, 0, 35, 35, 0, 0, 15, 15, 0, 0, 25, 25};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(draws[i], expect(float(i + 1) / 16.0f, scales[i], offsets[i]));
    // The set-up's loop leaves the atom counter one past the point count.
    QCOMPARE(s.atomCounter, 4);
    QVERIFY(!s.transitionFlag);
    QVERIFY(s.pumpingFlag);
}

// A point that crosses an edge is drawn beyond it, by at most its speed, gets the reversed
// velocity along that axis and comes back in the next frame; the other axis is untouched. The
// surface is 11295 × 6735 twips. Sets 2 and 3 bounce by the same rule, without being drawn.
void TestFreeMotionFigure::bounceOffEachEdge_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("alongX");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("beyond");
    struct Edge {
        const char* name;
        bool alongX;
        double start, velocity, beyond;
    };
    const Edge edges[] = {
        {"right", true, 11290, 30, 11320},
        {"left", true, 10, -30, -20},
        {"bottom", false, 6730, 20, 6750},
        {"top", false, 10, -25, -15},
    };
    for (int set = 1; set <= 3; ++set) {
        for (const Edge& edge : edges)
            QTest::addRow("set %d, %s edge", set, edge.name)
                << set << edge.alongX << edge.start << edge.velocity << edge.beyond;
    }
}

void TestFreeMotionFigure::bounceOffEachEdge() {
    QFETCH(int, set);
    QFETCH(bool, alongX);
    QFETCH(double, start);
    QFETCH(double, velocity);
    QFETCH(double, beyond);
    Recording f;
    f.controls.pointCount = 2;
    f.state().pointCount = 2;
    Form1State& s = f.state();
    Form1State::Column* positions[3][2] = {
        {&s.set1X, &s.set1Y}, {&s.emissionX, &s.emissionY}, {&s.recordedX, &s.recordedY}};
    Form1State::Column* velocities[3][2] = {{&s.set1VelocityX, &s.set1VelocityY},
                                            {&s.set2VelocityX, &s.set2VelocityY},
                                            {&s.set3VelocityX, &s.set3VelocityY}};
    const int axis = alongX ? 0 : 1, other = 1 - axis;
    // The point stands in the middle along the other axis and moves there too.
    const double middle = alongX ? 3000 : 5000;
    entry(*positions[set - 1][axis], 1) = start;
    entry(*velocities[set - 1][axis], 1) = velocity;
    entry(*positions[set - 1][other], 1) = middle;
    entry(*velocities[set - 1][other], 1) = 7;

    f.figure.рисование();
    QCOMPARE(entry(*positions[set - 1][axis], 1), beyond);
    QCOMPARE(entry(*velocities[set - 1][axis], 1), -velocity);
    QCOMPARE(entry(*positions[set - 1][other], 1), middle + 7);
    QCOMPARE(entry(*velocities[set - 1][other], 1), 7.0);
    if (set == 1) {
        // Drawn beyond the edge: the chain's first line starts at point 1.
        const auto line = f.surface.opsOfKind(Kind::Line)[0];
        QCOMPARE(alongX ? line.x1 : line.y1, float(beyond));
    }
    f.figure.рисование();
    QCOMPARE(entry(*positions[set - 1][axis], 1), start);
    QCOMPARE(entry(*velocities[set - 1][axis], 1), -velocity);
}

void TestFreeMotionFigure::pointOnEdgeKeepsVelocity() {
    Recording f;
    f.state().pointCount = 2;
    entry(f.state().set1X, 1) = 20;
    entry(f.state().set1VelocityX, 1) = -20;
    entry(f.state().set1Y, 2) = 6700;
    entry(f.state().set1VelocityY, 2) = 35;
    entry(f.state().emissionX, 1) = 5;
    entry(f.state().set2VelocityX, 1) = -10;
    f.figure.рисование();
    QCOMPARE(entry(f.state().set1X, 1), 0.0);
    QCOMPARE(entry(f.state().set1VelocityX, 1), -20.0);
    QCOMPARE(entry(f.state().set1Y, 2), 6735.0);
    QCOMPARE(entry(f.state().set1VelocityY, 2), 35.0);
    // Sets 2 and 3 move and bounce as well, without being drawn.
    QCOMPARE(entry(f.state().emissionX, 1), -5.0);
    QCOMPARE(entry(f.state().set2VelocityX, 1), 10.0);
    QCOMPARE(f.state().atomCounter, 2);
}

void TestFreeMotionFigure::lineOrder_data() {
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<QString>("lines");
    QTest::newRow("2") << 2 << "1-2 1-1 2-1";
    QTest::newRow("3") << 3 << "1-2 2-3 1-2 3-1 3-2";
    QTest::newRow("10") << 10
                        << "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-10 1-9 10-1 10-2 10-3 10-4 10-5 10-6 10-7 10-8 10-9";
}

void TestFreeMotionFigure::lineOrder() {
    QFETCH(int, pointCount);
    QFETCH(QString, lines);
    Recording f;
    f.state().pointCount = pointCount;
    // Point k sits at x = k twips, so each line tells which points it joins.
    for (int k = 1; k <= pointCount; ++k)
        entry(f.state().set1X, k) = k;
    f.figure.Стирание();
    QStringList drawn;
    for (const auto& op : f.surface.opsOfKind(Kind::Line)) {
        drawn << QStringLiteral("%1-%2").arg(op.x1).arg(op.x2);
        QCOMPARE(op.colour, colours::kWhite);
    }
    QCOMPARE(drawn.join(' '), lines);
    QCOMPARE(int(drawn.size()), 2 * pointCount - 1);
    QCOMPARE(f.state().atomCounter, pointCount);
}

void TestFreeMotionFigure::startFromButtonBeforeAnySetUp() {
    Recording f;
    f.controls.pointCount = 4;
    f.pump.at(3, [&] { f.figure.Command3_Click(); });
    f.figure.Command3_Click();
    QCOMPARE(f.controls.startStopTexts, QStringList({shared_texts::kStop, shared_texts::kStart}));
    const auto lines = f.surface.opsOfKind(Kind::Line);
    // Three frames and their erases, then the extra frame: 7 lines each.
    QCOMPARE(int(lines.size()), 7 * 7);
    for (const auto& op : lines) {
        QCOMPARE(op.x1, 0.0f);
        QCOMPARE(op.y1, 0.0f);
        QCOMPARE(op.x2, 0.0f);
        QCOMPARE(op.y2, 0.0f);
    }
    QCOMPARE(f.random.reseeds, 0);
}

// The point-count bar raised from 3 to 5 inside the second paced delay: the erase that follows
// still removes the 3-point frame, and from the next frame on 5 points are drawn. Points 4 and
// 5 were never set up, so they sit at (0,0) and the lines to them run to the top-left corner.
void TestFreeMotionFigure::pointCountRaisedDuringRun() {
    Recording f;
    f.controls.pointCount = 3;
    QList<int> linesAtPump;
    f.pump.onEveryCall([&](int call) {
        linesAtPump << f.surface.count(Kind::Line);
        if (call == 2)
            f.controls.pointCount = 5;
        if (call == 3)
            f.state().runFlag = false;
    });
    f.figure.Picture1_Click();
    linesAtPump << f.surface.count(Kind::Line);
    // Frame 1; erase 1 and frame 2; erase 2 and frame 3; erase 3: 2 × point count − 1 lines each.
    QList<int> perInterval;
    for (int i = 0; i < linesAtPump.size(); ++i)
        perInterval << linesAtPump[i] - (i == 0 ? 0 : linesAtPump[i - 1]);
    QCOMPARE(perInterval, QList<int>({5, 5 + 5, 5 + 9, 9}));

    // Frame 3 (lines 20 to 28): the chain 1-2, 2-3 joins set-up points; the other seven lines
    // reach (0,0).
    const auto lines = f.surface.opsOfKind(Kind::Line);
    int toCorner = 0;
    for (int i = 20; i < 29; ++i) {
        const auto& line = lines[std::size_t(i)];
        toCorner += (line.x1 == 0.0f && line.y1 == 0.0f) || (line.x2 == 0.0f && line.y2 == 0.0f);
    }
    QCOMPARE(toCorner, 7);
    QCOMPARE(f.state().pointCount, 5);
}

void TestFreeMotionFigure::surfaceClickStartsAndStops() {
    Recording f;
    f.controls.pointCount = 3;
    f.pump.at(5, [&] {
        QVERIFY(f.state().runFlag);
        f.figure.Picture1_Click();
    });
    f.figure.Picture1_Click();
    Form1State& s = f.state();
    QVERIFY(!s.runFlag);
    QCOMPARE(f.random.reseeds, 2);
    QCOMPARE(f.pump.calls(), 5);
    QCOMPARE(f.surface.count(Kind::Clear), 1);
    QVERIFY(f.controls.startStopTexts.isEmpty());
    // After the stop: the clear, the invitation, then the loop's last erase (in white, over the
    // new points) and nothing more.
    const auto& ops = f.surface.ops();
    std::size_t clearAt = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Clear)
            clearAt = i;
    }
    QCOMPARE(ops[clearAt + 1].kind, Kind::Point);
    QCOMPARE(ops[clearAt + 1].x1, 100.0f);
    QCOMPARE(ops[clearAt + 1].y1, 150.0f);
    QCOMPARE(ops[clearAt + 2].text, FreeMotionFigure::kInvitation);
    const auto erase = linesAfter(f.surface, clearAt);
    QCOMPARE(int(erase.size()), 5);
    for (const auto& op : erase)
        QCOMPARE(op.colour, colours::kWhite);
    QCOMPARE(erase[0].x1, float(entry(s.set1X, 1)));
    QCOMPARE(s.atomCounter, 3);
}

void TestFreeMotionFigure::buttonStartsAndStops() {
    Recording f;
    f.controls.pointCount = 2;
    f.state().pathColour = colours::kMagenta;
    f.pump.at(2, [&] { f.figure.Command3_Click(); });
    f.figure.Command3_Click();
    QCOMPARE(f.controls.startStopTexts, QStringList({shared_texts::kStop, shared_texts::kStart}));
    QCOMPARE(f.surface.count(Kind::Clear), 0);
    QVERIFY(!f.state().runFlag);
    // The invitation is printed inside the delay; the loop erases once more, then the extra
    // frame stays in the path colour.
    const auto& ops = f.surface.ops();
    std::size_t textAt = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Text)
            textAt = i;
    }
    QCOMPARE(ops[textAt].text, FreeMotionFigure::kInvitation);
    const auto after = linesAfter(f.surface, textAt);
    QCOMPARE(int(after.size()), 3 + 3);
    QCOMPARE(after[0].colour, colours::kWhite);
    QCOMPARE(after[5].colour, colours::kMagenta);
}

void TestFreeMotionFigure::laserSequenceInsideRunningFigure() {
    Recording f;
    f.controls.pointCount = 2;
    f.controls.speed = 4;
    int sequencePumps = 0;
    f.pump.at(2, [&] {
        const int before = f.pump.calls();
        f.sequence.Command2_Click();
        sequencePumps = f.pump.calls() - before;
    });
    f.pump.at(600, [&] { f.figure.Command3_Click(); });
    f.figure.Picture1_Click();
    QCOMPARE(sequencePumps, 522);
    // After the sequence the figure erases its frame in white and goes on in white.
    const auto& ops = f.surface.ops();
    std::size_t quantaAt = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Text && ops[i].text == QStringLiteral(" 5  квантов"))
            quantaAt = i;
    }
    QVERIFY(quantaAt > 0);
    const auto after = linesAfter(f.surface, quantaAt);
    QVERIFY(after.size() > 10);
    for (const auto& op : after)
        QCOMPARE(op.colour, colours::kWhite);
    // The sequence set the speed to 1, and the figure's frames give the pen that width.
    QCOMPARE(after.back().penWidth, 1);
}

void TestFreeMotionFigure::surfaceClickInsideTransitionTurnsPathGreen() {
    Recording f;
    f.controls.pointCount = 2;
    // Delays 69 to 82 precede the first atom's 14 transition draw steps. A click starts the
    // figure in delay 70, a second one stops it in the figure's first delay.
    f.pump.at(70, [&] { f.figure.Picture1_Click(); });
    f.pump.at(71, [&] { f.figure.Picture1_Click(); });
    f.sequence.Command2_Click();
    const auto& ops = f.surface.ops();
    // The first atom's transition draw steps: 1 magenta step, then 13 green ones.
    int magenta = 0, green = 0;
    std::size_t firstTransitionPoint = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Point && ops[i].colour == colours::kMagenta) {
            firstTransitionPoint = i;
            break;
        }
    }
    QVERIFY(firstTransitionPoint > 0);
    std::size_t i = firstTransitionPoint;
    for (; i < ops.size() &&
           !(ops[i].kind == Kind::Point && ops[i].colour == colours::kWhite && ops[i].y1 > 292 && ops[i].y1 < 300);
         ++i) {
        if (ops[i].kind == Kind::Point && ops[i].y1 > 292) {
            magenta += ops[i].colour == colours::kMagenta;
            green += ops[i].colour == colours::kGreen;
        }
    }
    QCOMPARE(magenta, 81);
    QCOMPARE(green, 13 * 81);
    // The marker box that closes the phase is green too: the box right before the second
    // atom's atom count overprint.
    std::size_t overprint = i;
    while (overprint < ops.size() && !(ops[overprint].kind == Kind::Text && ops[overprint].text == " 2  атомав"))
        ++overprint;
    QVERIFY(overprint < ops.size());
    std::size_t box = overprint;
    while (ops[box].kind != Kind::Box)
        --box;
    QCOMPARE(ops[box].colour, colours::kGreen);
    // The figure's last erase left the atom counter at its point count, 2: the atom in hand
    // was recorded as entry 2 and the loop went on with atoms 3, 4 and 5.
    QCOMPARE(f.state().atomCounter, 6);
    int labels = 0;
    for (const auto& op : ops)
        labels += op.kind == Kind::Text && op.y1 == 5850.0f && op.colour == colours::kBlack;
    QCOMPARE(labels, 4);
}

void TestFreeMotionFigure::surfaceClickStopsFigureUnderSequence() {
    Recording f;
    f.controls.pointCount = 3;
    int atomCounterAfterStop = -1;
    // The figure runs; in its first delay the laser button starts a sequence; in the
    // sequence's fifth delay the surface is clicked, which stops the figure under it.
    f.pump.at(1, [&] { f.sequence.Command2_Click(); });
    f.pump.at(6, [&] {
        f.figure.Picture1_Click();
        atomCounterAfterStop = f.state().atomCounter;
    });
    f.figure.Picture1_Click();
    QCOMPARE(atomCounterAfterStop, 4);
    QVERIFY(!f.state().runFlag);
    QCOMPARE(f.nesting.depth(), 0);
}

void TestFreeMotionFigure::stoppedFigureLeavesOnlyInvitation() {
    LevelFixture<RasterSurface> f(DrawingSurface::Settings{});
    f.controls.pointCount = 5;
    LinearRandomSource realRandom;
    realRandom.reseed(4321.0f);
    for (int i = 0; i < 60; ++i)
        f.random.values.push_back(realRandom.next());
    f.pump.at(4, [&] { f.figure.Command3_Click(); });
    f.figure.Picture1_Click();
    const QImage image = f.surface.composite();
    const QRect text = twips::rect(100, 150, 4000, 300);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                continue;
            QVERIFY2(text.contains(x, y), qPrintable(QStringLiteral("figure pixel at %1,%2").arg(x).arg(y)));
            ++ink;
        }
    }
    QVERIFY(ink > 40);
}

void TestFreeMotionFigure::penWidthFollowsSpeed() {
    LevelFixture<RasterSurface> f(DrawingSurface::Settings{});
    f.controls.speed = 10;
    f.state().pointCount = 2;
    entry(f.state().set1X, 1) = 1500;
    entry(f.state().set1Y, 1) = 3000;
    entry(f.state().set1X, 2) = 6000;
    entry(f.state().set1Y, 2) = 3000;
    f.figure.рисование();
    QCOMPARE(f.state().penWidth, 10);
    QCOMPARE(f.surface.penWidth(), 10);
    const QImage image = f.surface.composite();
    int thickness = 0;
    for (int y = 180; y < 220; ++y)
        thickness += (image.pixel(250, y) & 0xFFFFFF) == 0;
    QCOMPARE(thickness, 10);
    // A laser sequence started later draws with that width too.
    f.sequence.Command2_Click();
    QCOMPARE(f.surface.penWidth(), 10);
}

QTEST_MAIN(TestFreeMotionFigure)
#include "tst_free_motion_figure.moc"
