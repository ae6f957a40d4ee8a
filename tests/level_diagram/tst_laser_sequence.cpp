// SPDX-License-Identifier: GPL-2.0-or-later
// The laser button's five-atom run on a recording surface and on the real raster surface.
#include "level_fixture.h"
#include "raster_surface.h"
#include "shared_texts.h"
#include "twips.h"

#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

using Kind = RecordingSurface::Kind;
using Recording = LevelFixture<RecordingSurface>;

namespace {
double round1(double value) {
    return std::round(value * 10.0) / 10.0;
}

int countPoints(const RecordingSurface& surface, ColourValue colour) {
    int count = 0;
    for (const auto& op : surface.ops())
        count += op.kind == Kind::Point && op.colour == colour;
    return count;
}
QString colourName(ColourValue colour) {
    switch (colour) {
    case colours::kBlack:
        return QStringLiteral("black");
    case colours::kWhite:
        return QStringLiteral("white");
    case colours::kRed:
        return QStringLiteral("red");
    case colours::kGreen:
        return QStringLiteral("green");
    case colours::kMagenta:
        return QStringLiteral("magenta");
    default:
        return QString::number(colour, 16);
    }
}

// One drawing call as a line of text, places to a tenth of a twip (the precision the expected
// places are known to): "point 100,300 black", "line 100,300 5100,300 black",
// "box 2179.8,292 2139.8,252 green", "text 5200,200 black n3".
QString describe(const RecordingSurface::Op& op) {
    auto at = [](float x, float y) { return QStringLiteral("%1,%2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1); };
    const QString colour = colourName(op.colour);
    switch (op.kind) {
    case Kind::Point:
        return QStringLiteral("point %1 %2").arg(at(op.x1, op.y1), colour);
    case Kind::Line:
        return QStringLiteral("line %1 %2 %3").arg(at(op.x1, op.y1), at(op.x2, op.y2), colour);
    case Kind::Box:
        return QStringLiteral("box %1 %2 %3").arg(at(op.x1, op.y1), at(op.x2, op.y2), colour);
    case Kind::Circle:
        return QStringLiteral("circle %1 %2").arg(at(op.x1, op.y1), colour);
    case Kind::Text:
        return QStringLiteral("text %1 %2 %3").arg(at(op.x1, op.y1), colour, op.text);
    case Kind::Clear:
        return QStringLiteral("clear");
    }
    return QString();
}

// The calls of a run without those of its wave steps. A wave step follows each paced delay
// (`stepStarts` holds where the surface's list stood at each one) and is a row of passes, each
// a point and a box drawn from it, all in the colours of the step's first pass.
QStringList withoutWaveSteps(const std::vector<RecordingSurface::Op>& ops, const std::vector<std::size_t>& stepStarts) {
    std::vector<bool> inStep(ops.size(), false);
    for (std::size_t start : stepStarts) {
        for (std::size_t i = start; i + 1 < ops.size(); i += 2) {
            const auto& point = ops[i];
            const auto& box = ops[i + 1];
            const bool pass = point.kind == Kind::Point && box.kind == Kind::Box && box.x1 == point.x1 &&
                              box.y1 == point.y1 && point.colour == ops[start].colour &&
                              box.colour == ops[start + 1].colour;
            if (!pass)
                break;
            inStep[i] = inStep[i + 1] = true;
        }
    }
    QStringList calls;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (!inStep[i])
            calls << describe(ops[i]);
    }
    return calls;
}
} // namespace

class TestLaserSequence : public QObject {
    Q_OBJECT
private slots:
    void undisturbedRunDelays_data();
    void undisturbedRunDelays();
    void undisturbedRunEndPoints();
    void emissionEnd_data();
    void emissionEnd();
    void pointCountMovedDuringEmission_data();
    void pointCountMovedDuringEmission();
    void atomCountLabels();
    void fixedDrawingElementsInOrder();
    void speedScrollBarSetToOne_data();
    void speedScrollBarSetToOne();
    void secondClickDuringFirstPumping();
    void nestingIsBounded();
    void rasterAfterUndisturbedRun();
};

void TestLaserSequence::undisturbedRunDelays_data() {
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("delays");
    QTest::newRow("point count 2") << 2 << 522;
    QTest::newRow("point count 10") << 10 << 490;
}

void TestLaserSequence::undisturbedRunDelays() {
    QFETCH(int, pointCount);
    QFETCH(int, delays);
    Recording f;
    f.controls.pointCount = std::int16_t(pointCount);
    f.sequence.Command2_Click();
    QCOMPARE(f.pump.calls(), delays);
    // Every pumping and transition step is 81 points: 34 + 34 pumping and 14 + 14 transition
    // steps per atom.
    QCOMPARE(countPoints(f.surface, colours::kGreen), 5 * 34 * 81);
    QCOMPARE(countPoints(f.surface, colours::kMagenta), 5 * 14 * 81);
}

void TestLaserSequence::undisturbedRunEndPoints() {
    Recording f;
    f.sequence.Command2_Click();
    Form1State& s = f.state();
    QCOMPARE(round1(s.savedPumpX), 2179.8);
    QCOMPARE(s.savedPumpY, 292);
    const double transitionEnds[] = {2597.7, 3015.6, 3433.5, 3851.4, 4269.3};
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(round1(entry(s.recordedX, k)), transitionEnds[k - 1]);
        QCOMPARE(entry(s.recordedY, k), 2560.0);
    }
    QCOMPARE(round1(s.pathX), 4269.3);
    QCOMPARE(s.pathY, 2560);
    QCOMPARE(s.pathColour, colours::kWhite);
    QCOMPARE(s.atomCounter, 6);
    QVERIFY(s.emissionFlag);
    QVERIFY(!s.pumpingFlag);
    QVERIFY(!s.transitionFlag);
    QCOMPARE(f.surface.foregroundColour(), colours::kBlack);
    QCOMPARE(f.surface.count(Kind::Clear), 1);
    QCOMPARE(f.controls.explanation, shared_texts::explanationSentences().join(QString()));

    // Five red atom markers at the ends of the emission paths, then the quanta line last.
    const auto& ops = f.surface.ops();
    const auto quanta = ops.back();
    QCOMPARE(quanta.kind, Kind::Text);
    QCOMPARE(quanta.text, QStringLiteral(" 5  квантов"));
    QCOMPARE(quanta.x1, 5500.0f);
    QCOMPARE(quanta.y1, 6100.0f);
    const float redMarkerXs[] = {6911.7f, 7329.6f, 7747.5f, 8165.4f, 8583.3f};
    // The markers follow the last erase step: the last five red boxes of the run.
    std::vector<RecordingSurface::Op> redBoxes;
    for (const auto& op : ops) {
        if (op.kind == Kind::Box && op.colour == colours::kRed)
            redBoxes.push_back(op);
    }
    QVERIFY(redBoxes.size() >= 5);
    for (int k = 0; k < 5; ++k) {
        const auto& marker = redBoxes[redBoxes.size() - 5 + std::size_t(k)];
        QCOMPARE(marker.y1, 5920.0f);
        QCOMPARE(marker.y2, 5880.0f);
        QVERIFY2(qAbs(marker.x1 - redMarkerXs[k]) < 0.06f, qPrintable(QString::number(marker.x1)));
    }
}

void TestLaserSequence::emissionEnd_data() {
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("endY");
    QTest::addColumn<double>("shift");
    QTest::newRow("2") << 2 << 21 << 5920.0 << 4314.0;
    QTest::newRow("5") << 5 << 8 << 5824.0 << 801.0;
    QTest::newRow("6") << 6 << 7 << 5976.0 << 27.0;
    // After five steps entry 1 stands at exactly 5800, still inside: a sixth step follows.
    QTest::newRow("8") << 8 << 6 << 6448.0 << 1075.0;
    QTest::newRow("10") << 10 << 5 << 6600.0 << 1358.0;
}

void TestLaserSequence::emissionEnd() {
    QFETCH(int, pointCount);
    QFETCH(int, steps);
    QFETCH(double, endY);
    QFETCH(double, shift);
    Recording f;
    f.controls.pointCount = std::int16_t(pointCount);
    f.sequence.Command2_Click();
    QCOMPARE(f.pump.calls(), 480 + 2 * steps);
    for (int e = 1; e <= 5; ++e) {
        QCOMPARE(entry(f.state().emissionY, e), endY);
        QCOMPARE(std::round(entry(f.state().emissionX, e) - entry(f.state().recordedX, e)), shift);
    }
}

void TestLaserSequence::pointCountMovedDuringEmission_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("movedInDelay");
    QTest::addColumn<int>("delays");
    QTest::addColumn<double>("endY");
    QTest::addColumn<bool>("redLeft");
    // The atoms take 480 delays; every emission step reads the bar afresh, so a step moves
    // 160 twips down at point count 2 and 808 at 10, from y 2560, while entry 1 is at most 5800.
    // Held at 2: 21 draw and 21 erase steps, and the erase retraces the paths.
    QTest::newRow("held at 2") << 2 << 2 << 0 << 480 + 21 + 21 << 5920.0 << false;
    // Draw: 2560, 2720, 2880, then 3688, 4496, 5304, 6112 (6 steps); erase at 10 from 2560:
    // 3368, 4176, 4984, 5792, 6600 (5 steps).
    QTest::newRow("2, then 10 from the third draw step") << 2 << 10 << 480 + 3 << 480 + 6 + 5 << 6600.0 << true;
    // Draw: 21 steps at 2; erase: 5 steps at 10.
    QTest::newRow("2, then 10 between the halves") << 2 << 10 << 480 + 21 + 1 << 480 + 21 + 5 << 6600.0 << true;
    // Draw: 5 steps at 10; erase: one step at 10 to 3368, then 16 at 2 to 5928.
    QTest::newRow("10, then 2 from the second erase step") << 10 << 2 << 480 + 5 + 2 << 480 + 5 + 17 << 5928.0 << true;
}

// The point-count scroll bar moved inside a paced delay of the emission phase: the following
// steps take the new count, and an erase that reads another count than its draw leaves red.
void TestLaserSequence::pointCountMovedDuringEmission() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, movedInDelay);
    QFETCH(int, delays);
    QFETCH(double, endY);
    QFETCH(bool, redLeft);
    Recording f;
    f.controls.pointCount = std::int16_t(before);
    f.pump.at(movedInDelay, [&] { f.controls.pointCount = std::int16_t(after); });
    f.sequence.Command2_Click();
    QCOMPARE(f.pump.calls(), delays);
    for (int e = 1; e <= 5; ++e)
        QCOMPARE(entry(f.state().emissionY, e), endY);
    QCOMPARE(f.state().pointCount, after);

    // Red points below n2 (the emission paths) that no white point covers again.
    std::set<std::pair<float, float>> erased;
    for (const auto& op : f.surface.ops()) {
        if (op.kind == Kind::Point && op.colour == colours::kWhite)
            erased.insert({op.x1, op.y1});
    }
    int left = 0;
    for (const auto& op : f.surface.ops()) {
        if (op.kind == Kind::Point && op.colour == colours::kRed && op.y1 > 2560.0f && op.y1 < 5900.0f)
            left += erased.count({op.x1, op.y1}) == 0;
    }
    QCOMPARE(left > 0, redLeft);
}

void TestLaserSequence::atomCountLabels() {
    Recording f;
    f.sequence.Command2_Click();
    QStringList texts;
    for (const auto& op : f.surface.ops()) {
        if (op.kind == Kind::Text && op.x1 == 100.0f && op.y1 == 5850.0f)
            texts << QStringLiteral("%1:%2").arg(op.colour == colours::kWhite ? "white" : "black", op.text);
    }
    const QStringList expected = {
        "white: 0  атомав", "black: 1  атом",   "white: 1  атомав", "black: 2  атома",  "white: 2  атомав",
        "black: 3  атома",  "white: 3  атомав", "black: 4  атома",  "white: 4  атомав", "black: 5  атомов",
    };
    QCOMPARE(texts, expected);
    QCOMPARE(LaserSequence::atomWord(1), QStringLiteral(" атом"));
}

// Everything a run draws besides its wave paths, in order, with the places and colours of the
// level diagram: the level lines at y 300, 2500 and 5800 from x 100, 5000 twips long, each
// label 100 twips right of and above its line's end; the atom count label; the captions; the
// upper lines drawn again after each pumping; the atom markers; n2 again after each emission
// draw step; the red markers, the closing lines and the quanta line. Point count 2 throughout.
void TestLaserSequence::fixedDrawingElementsInOrder() {
    Recording f;
    std::vector<std::size_t> stepStarts;
    f.pump.onEveryCall([&](int) { stepStarts.push_back(f.surface.ops().size()); });
    f.sequence.Command2_Click();

    QStringList expected{"clear"};
    auto printed = [&](const QString& at, const QString& colour, const QString& text) {
        expected << "point " + at + " white"
                 << "text " + at + " " + colour + " " + text;
    };
    auto levelLine = [&](const QString& y) {
        expected << "point 100.0," + y + " black"
                 << "line 100.0," + y + " 5100.0," + y + " black";
    };
    auto levelLinesWithLabels = [&] {
        const std::pair<QString, QString> levels[] = {{"300.0", "n3"}, {"2500.0", "n2"}, {"5800.0", "n1"}};
        for (const auto& [y, label] : levels) {
            levelLine(y);
            const QString labelAt = "5200.0," + QString::number(y.toDouble() - 100.0, 'f', 1);
            expected << "point " + labelAt + " white"
                     << "text " + labelAt + " black " + label;
        }
    };
    auto marker = [&](double x, double y, const QString& pointColour, const QString& boxColour) {
        expected << QStringLiteral("point %1,%2 %3").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1).arg(pointColour)
                 << QStringLiteral("box %1,%2 %3,%4 %5")
                        .arg(x, 0, 'f', 1)
                        .arg(y, 0, 'f', 1)
                        .arg(x - 40.0, 0, 'f', 1)
                        .arg(y - 40.0, 0, 'f', 1)
                        .arg(boxColour);
    };
    const QString words[] = {" атом", " атома", " атома", " атома", " атомов"};
    const double transitionEndX[] = {2597.7, 3015.6, 3433.5, 3851.4, 4269.3};
    for (int k = 1; k <= 5; ++k) {
        printed("100.0,5850.0", "white", QStringLiteral(" %1  атомав").arg(k - 1));
        printed("100.0,5850.0", "black", QStringLiteral(" %1 ").arg(k) + words[k - 1]);
        printed("5000.0,2000.0", "black", shared_texts::kPumpCaption);
        levelLinesWithLabels(); // the pumping phase
        levelLine("300.0");
        levelLine("2500.0");
        marker(2179.8, 292.0, "black", "green");
        levelLinesWithLabels(); // the transition phase
        marker(2179.8, 292.0, "black", "green");
        // The closing magenta marker starts at the last erase box's far corner, 80 twips left of
        // and above the transition end (y 2560).
        const double x = transitionEndX[k - 1];
        expected
            << QStringLiteral("box %1,2480.0 %2,2440.0 magenta").arg(x - 80.0, 0, 'f', 1).arg(x - 120.0, 0, 'f', 1);
    }
    printed("5000.0,2700.0", "black", shared_texts::kEmissionCaption);
    for (int step = 0; step < 21; ++step)
        levelLine("2500.0");
    for (double x : {6911.7, 7329.6, 7747.5, 8165.4, 8583.3})
        marker(x, 5920.0, "red", "red");
    levelLinesWithLabels();
    printed("5500.0,6100.0", "black", " 5  квантов");

    QCOMPARE(int(stepStarts.size()), 522);
    const QStringList drawn = withoutWaveSteps(f.surface.ops(), stepStarts);
    for (qsizetype i = 0; i < std::min(drawn.size(), expected.size()); ++i) {
        QVERIFY2(drawn[i] == expected[i],
                 qPrintable(QStringLiteral("call %1 is \"%2\", expected \"%3\"").arg(i).arg(drawn[i], expected[i])));
    }
    QCOMPARE(drawn.size(), expected.size());
}

void TestLaserSequence::speedScrollBarSetToOne_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("changes");
    QTest::newRow("already 1: no change") << 1 << 0;
    QTest::newRow("7 moves to 1") << 7 << 1;
}

void TestLaserSequence::speedScrollBarSetToOne() {
    QFETCH(int, before);
    QFETCH(int, changes);
    Recording f;
    f.controls.speed = std::int16_t(before);
    f.sequence.Command2_Click();
    QCOMPARE(int(f.controls.speed), 1);
    QCOMPARE(f.controls.speedChanges, changes);
    QCOMPARE(f.delay.paceFactor(), 0.8);
}

void TestLaserSequence::secondClickDuringFirstPumping() {
    Recording f;
    // The third paced delay of the first atom's pumping draw loop handles a laser click.
    f.pump.at(3, [&] { f.sequence.Command2_Click(); });
    f.sequence.Command2_Click();

    const auto& ops = f.surface.ops();
    QCOMPARE(f.surface.count(Kind::Clear), 2);
    // After the nested run, the first run's pumping draw loop goes on in red (the emission
    // flag the nested run left) from (4269.3, 2560) up to 292: 14 steps that stay.
    std::size_t afterNested = 0;
    int quantaLines = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Text && ops[i].text == QStringLiteral(" 5  квантов") && ++quantaLines == 1)
            afterNested = i + 1;
    }
    QCOMPARE(quantaLines, 2);
    int redPoints = 0;
    float firstRedY = 0, lastRedY = 0;
    for (std::size_t i = afterNested; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Point && ops[i].colour == colours::kRed && ops[i].y1 < 5000.0f) {
            if (redPoints == 0)
                firstRedY = ops[i].y1;
            lastRedY = ops[i].y1;
            ++redPoints;
        }
        if (ops[i].kind == Kind::Text && ops[i].text == shared_texts::kEmissionCaption)
            break;
    }
    QCOMPARE(redPoints, 14 * 81);
    QCOMPARE(firstRedY, 2558.0f);
    QCOMPARE(lastRedY, 292.0f);
    // The first run ends after that atom: six atom count labels in black in all.
    int blackLabels = 0;
    for (const auto& op : ops)
        blackLabels += op.kind == Kind::Text && op.y1 == 5850.0f && op.colour == colours::kBlack;
    QCOMPARE(blackLabels, 6);
    // That atom's transition took the sideways step of atom counter 6 and was recorded as entry 6.
    QCOMPARE(entry(f.state().recordedY, 6), 292.0 + 14 * 162);
    QCOMPARE(f.state().atomCounter, 6);
    QCOMPARE(f.nesting.depth(), 0);
    QCOMPARE(f.nesting.deepest(), 2);
}

void TestLaserSequence::nestingIsBounded() {
    Recording f;
    f.nesting = RunNesting(4);
    int clicksLeft = 40;
    int started = 0;
    f.pump.onEveryCall([&](int) {
        if (clicksLeft > 0) {
            --clicksLeft;
            const int before = f.nesting.deepest();
            f.sequence.Command2_Click();
            started += f.nesting.deepest() > before;
        }
    });
    f.sequence.Command2_Click();
    QCOMPARE(clicksLeft, 0);
    QCOMPARE(f.nesting.deepest(), 4);
    QCOMPARE(f.nesting.depth(), 0);
    QCOMPARE(f.state().atomCounter, 6);
}

void TestLaserSequence::rasterAfterUndisturbedRun() {
    LevelFixture<RasterSurface> f(DrawingSurface::Settings{});
    f.sequence.Command2_Click();
    const QImage image = f.surface.composite();
    auto pixelAt = [&](float x, float y) { return image.pixel(twips::toPixels(x), twips::toPixels(y)) & 0xFFFFFF; };
    const QRgb black = 0, red = qRgb(255, 0, 0) & 0xFFFFFF, white = 0xFFFFFF;
    for (float y : {300.0f, 2500.0f, 5800.0f}) {
        QCOMPARE(pixelAt(110.0f, y), black);
        QCOMPARE(pixelAt(3000.0f, y), black);
        QCOMPARE(pixelAt(5090.0f, y), black);
        QCOMPARE(pixelAt(5700.0f, y), white);
    }
    // The red markers where the emission paths ended (their places are checked on the
    // recording surface); the pixel grid decides the half-twips.
    for (int e = 1; e <= 5; ++e) {
        const float x = float(entry(f.state().emissionX, e));
        QCOMPARE(float(entry(f.state().emissionY, e)), 5920.0f);
        QCOMPARE(pixelAt(x, 5920.0f), red);
        QCOMPARE(pixelAt(x - 40.0f, 5880.0f), red);
    }
    auto inkIn = [&](QRect area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) == black;
        return ink;
    };
    QVERIFY(inkIn(twips::rect(5500, 6100, 1500, 240)) > 40);  // the quanta line
    QVERIFY(inkIn(twips::rect(5000, 2000, 3500, 240)) > 100); // the pump caption
    QVERIFY(inkIn(twips::rect(5000, 2700, 3500, 240)) > 100); // the emission caption
    QVERIFY(inkIn(twips::rect(100, 5850, 1200, 240)) > 40);   // " 5  атомов"

    // Every erased path left nothing: magenta only in the five markers above n2, red only in
    // the five markers, and no green at all. The end state keeps no green marker: the green
    // marker at the pump end is drawn before each transition, the transition's first boxes
    // cover it and its erase boxes, twice as large, sweep it white. One might expect the
    // finished diagram to keep that marker; drawing in the run's own order leaves none, and
    // that is right. Neither "keep" the marker nor drop it from the run.
    const QRect magentaMarkers = twips::rect(2597 - 130, 2430, 4269 - 2597 + 140, 70);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == (qRgb(255, 0, 255) & 0xFFFFFF))
                QVERIFY2(magentaMarkers.contains(x, y), qPrintable(QStringLiteral("magenta at %1,%2").arg(x).arg(y)));
            QVERIFY2(p != (qRgb(0, 255, 0) & 0xFFFFFF), qPrintable(QStringLiteral("green at %1,%2").arg(x).arg(y)));
            if (p == red)
                QVERIFY2(y >= twips::toPixels(5870.0f) && y <= twips::toPixels(5925.0f),
                         qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestLaserSequence)
#include "tst_laser_sequence.moc"
