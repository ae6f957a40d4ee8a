// SPDX-License-Identifier: GPL-2.0-or-later
// One wave step of the pumping, transition and emission paths on a recording surface.
#include "emission_steps.h"
#include "fake_form1_controls.h"
#include "form1_model.h"
#include "path_steps.h"
#include "recording_surface.h"
#include "wave_step.h"

#include <QTest>

using Kind = RecordingSurface::Kind;

namespace {
// The values the laser button sets before any wave step.
void setUpPathValues(Form1State& state) {
    // These fix the numbers below: with pathStep at -2 the pumping path climbs 2 twips a pass, and
    // a marker box runs from its point to a corner 40 up and 40 left.
    state.waveAmplitude = 5;
    state.pathStep = -2;
    state.markerDx = -40;
    state.markerDy = -40;
}

// Members are initialised in declaration order, so model, surface and controls must stay above
// paths and emission, which are built from them. Both step objects work on the state that state()
// hands to a test, so a value set there is what the next step starts from, and what a step leaves
// there feeds the one after.
struct StepFixture {
    Form1Model model;
    RecordingSurface surface;
    FakeForm1Controls controls;
    PathSteps paths{model.state(), surface};
    EmissionSteps emission{model.state(), surface, controls};
    StepFixture() {
        // load() comes first, so that the path values set next are the ones the steps see. The
        // black that phaseColourRule expects with no flag set also comes from it.
        model.load();
        setUpPathValues(model.state());
    }
    Form1State& state() { return model.state(); }
};
} // namespace

// QtTest runs a slot ending in _data before the test of the same name and calls that test once per
// row. The tests that step a path build their own StepFixture, so no path position or colour
// carries over between rows.
class TestPathSteps : public QObject {
    Q_OBJECT
private slots:
    void waveStepLaw_data();
    void waveStepLaw();
    void pumpingStepFromStart();
    void pumpingEraseRetracesToTheBit();
    void transitionShiftPerAtom_data();
    void transitionShiftPerAtom();
    void transitionEraseUsesDoubleBoxes();
    void phaseColourRule_data();
    void phaseColourRule();
    void eraseStepsKeepPathColour();
    void emissionStep_data();
    void emissionStep();
    void emissionColours();
};

void TestPathSteps::waveStepLaw_data() {
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("lastPhase");
    QTest::addColumn<double>("phaseAfter");
    // Pass number × 0.1 would give 21, 31 and 41 passes for 2, 3 and 4, and a single-precision
    // phase 31, 41 and 100 for 3, 4 and 10: the last phases below tell the accumulated double.
    QTest::newRow("2") << 2 << 20 << 1.9000000000000006 << 2.0000000000000004;
    // The 30th pass runs at 2.9000000000000012. The next sum, 3.0000000000000013, is already above
    // 3, so the loop ends one pass short of the 31 that exact tenths would give.
    QTest::newRow("3") << 3 << 30 << 2.9000000000000012 << 3.0000000000000013;
    QTest::newRow("4") << 4 << 40 << 3.900000000000002 << 4.000000000000002;
    // From 5 on the rounding falls the other way: the sum reaches 4.999999999999998, still within
    // 5, so there is a 51st pass.
    QTest::newRow("5") << 5 << 51 << 4.999999999999998 << 5.099999999999998;
    QTest::newRow("6") << 6 << 61 << 5.999999999999995 << 6.099999999999994;
    QTest::newRow("7") << 7 << 71 << 6.999999999999991 << 7.099999999999991;
    QTest::newRow("8") << 8 << 81 << 7.999999999999988 << 8.099999999999987;
    QTest::newRow("9") << 9 << 91 << 8.999999999999984 << 9.099999999999984;
    QTest::newRow("10") << 10 << 101 << 9.99999999999998 << 10.09999999999998;
}

void TestPathSteps::waveStepLaw() {
    QFETCH(int, end);
    QFETCH(int, passes);
    QFETCH(double, lastPhase);
    QFETCH(double, phaseAfter);
    // A start value far outside the range shows that the step resets the phase itself and takes
    // nothing from the caller.
    double phase = 42.0;
    int count = 0;
    double last = -1.0;
    // The body sees the current phase only through the caller's variable, so the step has to
    // advance that very variable and leave it at the first value past the end.
    runWaveStep(phase, double(end), [&] {
        ++count;
        last = phase;
    });
    QCOMPARE(count, passes);
    // A plain == is needed here and below, since QCOMPARE on doubles is a fuzzy comparison and
    // would accept sums that differ only in their last bits.
    QVERIFY(last == lastPhase);
    QVERIFY(phase == phaseAfter);
}

void TestPathSteps::pumpingStepFromStart() {
    StepFixture f;
    f.state().pathX = 150;
    f.state().pathY = 5800;
    f.state().pumpingFlag = true;
    f.paths.рис1();
    const auto& ops = f.surface.ops();
    // The step runs to phase 8, hence the 81 passes of row "8" above, and a pass records a point
    // and then its box.
    QCOMPARE(int(ops.size()), 2 * 81);
    QCOMPARE(ops[0].kind, Kind::Point);
    QCOMPARE(ops[0].x1, 150.0f);
    // The first pass already moves y by one step, 5800 - 2 = 5798, while x stays at 150 because
    // the phase is still 0.
    QCOMPARE(ops[0].y1, 5798.0f);
    QCOMPARE(ops[1].kind, Kind::Box);
    QCOMPARE(ops[1].x2, 110.0f);
    QCOMPARE(ops[1].y2, 5758.0f);
    QCOMPARE(ops[0].colour, colours::kGreen);
    QCOMPARE(ops[1].colour, colours::kGreen);
    // 81 passes of 2 twips lift the path by 162: 5800 - 162 = 5638.
    QCOMPARE(f.state().pathY, 5638);
    // The sideways move is 5 × sin(phase) summed over the passes, which gives 59.700660. The
    // expected value has six decimals, hence the tolerance.
    QVERIFY(qAbs(f.state().pathX - 209.700660) < 1e-6);
    // The pen is left at the far corner of the last box, 40 short of the path in both directions,
    // not at the path point itself.
    QCOMPARE(f.surface.currentX(), float(f.state().pathX) - 40.0f);
    QCOMPARE(f.surface.currentY(), 5598.0f);
    QVERIFY(f.state().wavePhase == 8.099999999999987);
}

void TestPathSteps::pumpingEraseRetracesToTheBit() {
    StepFixture f;
    f.state().pumpingFlag = true;
    f.state().pathX = 150;
    f.state().pathY = 5800;
    for (int i = 0; i < 3; ++i)
        f.paths.рис1();
    const double drawnX = f.state().pathX;
    // Plain auto takes a copy, so the drawn operations outlive the forget() below, which empties
    // the surface for the erase.
    const auto drawn = f.surface.ops();
    f.surface.forget();
    // Both coordinates go back to the start, because an erase step advances them just as a draw
    // step does and must set out from the same place.
    f.state().pathX = 150;
    f.state().pathY = 5800;
    for (int i = 0; i < 3; ++i)
        f.paths.стир1();
    // Exact equality matters: any drift between drawing and erasing would add up over the steps
    // and leave traces on the screen.
    QVERIFY(f.state().pathX == drawnX);
    const auto& erased = f.surface.ops();
    // Equal sizes come first, as a failed QCOMPARE leaves the test and so keeps erased[i] within
    // bounds.
    QCOMPARE(erased.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        QCOMPARE(erased[i].x1, drawn[i].x1);
        QCOMPARE(erased[i].y1, drawn[i].y1);
        QCOMPARE(erased[i].x2, drawn[i].x2);
        QCOMPARE(erased[i].y2, drawn[i].y2);
        QCOMPARE(erased[i].colour, colours::kWhite);
    }
}

void TestPathSteps::transitionShiftPerAtom_data() {
    QTest::addColumn<int>("atom");
    QTest::addColumn<double>("shift");
    // The shift grows in proportion to the atom number, 29.850330 for each: atom 5 gives 5 ×
    // 29.850330 = 149.251650. Atom 2 matches the sideways move of a pumping step.
    QTest::newRow("atom 1") << 1 << 29.850330;
    QTest::newRow("atom 2") << 2 << 59.700660;
    QTest::newRow("atom 5") << 5 << 149.251650;
    QTest::newRow("atom 6") << 6 << 179.101980;
}

void TestPathSteps::transitionShiftPerAtom() {
    QFETCH(int, atom);
    QFETCH(double, shift);
    StepFixture f;
    f.state().transitionFlag = true;
    f.state().atomCounter = atom;
    f.state().pathX = 2179.8;
    f.state().pathY = 292;
    f.paths.рис23();
    // The transition path runs down the screen where pumping runs up, by the same 81 × 2 = 162
    // twips.
    QCOMPARE(f.state().pathY, 292 + 162);
    QVERIFY2(qAbs(f.state().pathX - 2179.8 - shift) < 1e-5,
             qPrintable(QString::number(f.state().pathX - 2179.8, 'f', 6)));
    // The first point lies 2 twips straight below the start.
    QCOMPARE(f.surface.ops()[0].x1, 2179.8f);
    QCOMPARE(f.surface.ops()[0].y1, 294.0f);
    QCOMPARE(f.surface.ops()[0].colour, colours::kMagenta);
    QCOMPARE(f.surface.currentX(), float(f.state().pathX) - 40.0f);
}

void TestPathSteps::transitionEraseUsesDoubleBoxes() {
    StepFixture f;
    f.state().atomCounter = 3;
    f.state().pathX = 2179.8;
    f.state().pathY = 292;
    f.paths.стир23();
    // Here the erasing box is twice the drawn one, 80 twips instead of 40, and the pen ends 80
    // from the path accordingly. стир1, in contrast, repeats the box of рис1 exactly.
    const auto boxes = f.surface.opsOfKind(Kind::Box);
    QCOMPARE(int(boxes.size()), 81);
    QCOMPARE(boxes[0].x1 - boxes[0].x2, 80.0f);
    QCOMPARE(boxes[0].y1 - boxes[0].y2, 80.0f);
    QCOMPARE(boxes[0].colour, colours::kWhite);
    QCOMPARE(f.surface.currentX(), float(f.state().pathX) - 80.0f);
    QCOMPARE(f.surface.currentY(), float(f.state().pathY) - 80.0f);
}

void TestPathSteps::phaseColourRule_data() {
    QTest::addColumn<bool>("pumping");
    QTest::addColumn<bool>("transition");
    QTest::addColumn<bool>("emission");
    QTest::addColumn<int>("colour");
    // Emission outranks transition, which outranks pumping. The rows with several flags set pin
    // that order down.
    QTest::newRow("all three") << true << true << true << colours::kRed;
    QTest::newRow("pumping and transition") << true << true << false << colours::kMagenta;
    QTest::newRow("pumping and emission") << true << false << true << colours::kRed;
    QTest::newRow("pumping alone") << true << false << false << colours::kGreen;
    QTest::newRow("transition alone") << false << true << false << colours::kMagenta;
    QTest::newRow("none keeps black of load") << false << false << false << colours::kBlack;
}

void TestPathSteps::phaseColourRule() {
    QFETCH(bool, pumping);
    QFETCH(bool, transition);
    QFETCH(bool, emission);
    QFETCH(int, colour);
    StepFixture f;
    f.state().pumpingFlag = pumping;
    f.state().transitionFlag = transition;
    f.state().emissionFlag = emission;
    f.state().pathX = 150;
    f.state().pathY = 5800;
    f.paths.рис1();
    // The rule is checked twice: in the stored pathColour and in the colour of the last operation,
    // which shows that the new colour is already used by this step.
    QCOMPARE(f.state().pathColour, colour);
    QCOMPARE(f.surface.ops().back().colour, colour);
}

void TestPathSteps::eraseStepsKeepPathColour() {
    StepFixture f;
    f.state().transitionFlag = true;
    f.state().atomCounter = 1;
    f.state().pathX = 2179.8;
    f.state().pathY = 292;
    f.paths.рис23();
    // рис23 has moved y down to 454, so it is put back before the erase.
    f.state().pathY = 292;
    f.paths.стир23();
    QCOMPARE(f.state().pathColour, colours::kMagenta);
    f.state().pathY = 5800;
    f.paths.стир1();
    QCOMPARE(f.state().pathColour, colours::kMagenta);
}

void TestPathSteps::emissionStep_data() {
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("down");
    QTest::addColumn<double>("right");
    // Down is 8 twips a pass, 20 × 8 = 160. Right is 15 × sin(phase) summed over the passes, about
    // 15 × 13.695 = 205.4.
    QTest::newRow("2") << 2 << 20 << 160 << 205.4;
    QTest::newRow("3") << 3 << 30 << 240 << 297.2;
    QTest::newRow("4") << 4 << 40 << 320 << 253.5;
    QTest::newRow("5") << 5 << 51 << 408 << 100.2;
    // Near a full turn of the sine the pushes to the right and left almost cancel, which is why 6
    // ends only 3.9 from its start.
    QTest::newRow("6") << 6 << 61 << 488 << 3.9;
    QTest::newRow("7") << 7 << 71 << 568 << 41.8;
    QTest::newRow("8") << 8 << 81 << 648 << 179.1;
    QTest::newRow("9") << 9 << 91 << 728 << 289.5;
    QTest::newRow("10") << 10 << 101 << 808 << 271.6;
}

void TestPathSteps::emissionStep() {
    QFETCH(int, pointCount);
    QFETCH(int, passes);
    QFETCH(int, down);
    QFETCH(double, right);
    StepFixture f;
    f.controls.pointCount = std::int16_t(pointCount);
    f.state().emissionFlag = true;
    // Atom 6 sets the sideways amplitude of 15 on which the "right" column rests.
    f.state().atomCounter = 6;
    // entry() counts from 1, so the five paths start at 2597.7, 3015.6 and so on up to 4269.3.
    for (int e = 1; e <= 5; ++e) {
        entry(f.state().emissionX, e) = 2597.7 + 417.9 * (e - 1);
        entry(f.state().emissionY, e) = 2560;
    }
    f.emission.рис2();
    // Only the control was given the count, so the step must have read it from there into the
    // state.
    QCOMPARE(f.state().pointCount, pointCount);
    QCOMPARE(f.surface.count(Kind::Point), 5 * passes);
    QCOMPARE(f.surface.count(Kind::Box), 5 * passes);
    for (int e = 1; e <= 5; ++e) {
        QCOMPARE(entry(f.state().emissionY, e), 2560.0 + down);
        const double moved = entry(f.state().emissionX, e) - (2597.7 + 417.9 * (e - 1));
        QVERIFY2(qAbs(moved - right) < 0.05, qPrintable(QString::number(moved)));
    }
    // Paths are worked on one after the other within a pass: 1, 2, 3, 4, 5.
    const auto points = f.surface.opsOfKind(Kind::Point);
    QCOMPARE(points[0].y1, 2568.0f);
    // The second point belongs to path 2. Finishing one path before starting the next would put
    // path 1 here again.
    QCOMPARE(points[1].x1, float(2597.7 + 417.9));
}

void TestPathSteps::emissionColours() {
    StepFixture f;
    f.state().emissionFlag = true;
    f.state().pumpingFlag = true;
    f.state().atomCounter = 6;
    // White is set beforehand so that the red below can only come from the emission flag and not
    // from a colour left over.
    f.state().pathColour = colours::kWhite;
    f.emission.рис2();
    for (const auto& op : f.surface.ops())
        QCOMPARE(op.colour, colours::kRed);
    f.surface.forget();
    f.emission.стир2();
    QCOMPARE(f.state().pathColour, colours::kWhite);
    for (const auto& op : f.surface.ops())
        QCOMPARE(op.colour, colours::kWhite);
    // Without the emission flag the boxes take the path colour, the points stay red.
    f.surface.forget();
    f.state().emissionFlag = false;
    f.state().pumpingFlag = false;
    f.state().transitionFlag = true;
    f.emission.рис2();
    QCOMPARE(f.surface.opsOfKind(Kind::Point)[0].colour, colours::kRed);
    // The box is magenta although no magenta was stored before, so рис2 applies the flag rule
    // before it draws.
    QCOMPARE(f.surface.opsOfKind(Kind::Box)[0].colour, colours::kMagenta);
}

// No application object is created, as the steps draw on a recording surface and read fake
// controls. The moc include below it is needed because the Q_OBJECT class is declared in this
// source file.
QTEST_APPLESS_MAIN(TestPathSteps)
#include "tst_path_steps.moc"
