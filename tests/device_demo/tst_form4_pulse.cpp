// SPDX-License-Identifier: GPL-2.0-or-later
// The emission pulse on a recording surface: sweeps, the edge wrap, the empty pulse step,
// nested runs and how they unwind.
#include "form4_fixture.h"

#include <QTest>

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// The positions of the circles between two clears, checking that each one is drawn as the
// pulse draws it: a point in the pulse colour on the pulse line, then a filled circle there.
QList<int> circlesOf(const std::vector<Op>& ops, std::size_t from, std::size_t to) {
    QList<int> xs;
    for (std::size_t i = from; i < to; ++i) {
        if (ops[i].kind != Kind::Circle)
            continue;
        const Op& circle = ops[i];
        const Op& point = ops.at(i - 1);
        if (point.kind != Kind::Point || point.x1 != circle.x1 || point.y1 != circle.y1 ||
            point.colour != colours::kPulseRed || circle.y1 != 3320.0f || circle.radius != 275.0f ||
            circle.colour != colours::kPulseRed) {
            qWarning("circle %d is not a pulse circle", int(i));
            return {};
        }
        xs << int(circle.x1);
    }
    return xs;
}

// The two captions right after position `at`, white text placed by black points.
bool captionsAt(const std::vector<Op>& ops, std::size_t at) {
    if (at + 4 > ops.size())
        return false;
    const Op& pumpPoint = ops[at];
    const Op& pumpText = ops[at + 1];
    const Op& emissionPoint = ops[at + 2];
    const Op& emissionText = ops[at + 3];
    return pumpPoint.kind == Kind::Point && pumpPoint.x1 == 6600.0f && pumpPoint.y1 == 1000.0f &&
           pumpPoint.colour == colours::kBlack && pumpText.kind == Kind::Text && pumpText.x1 == 6600.0f &&
           pumpText.y1 == 1000.0f && pumpText.colour == colours::kWhite &&
           pumpText.text == QStringLiteral(" Длина волны накачки = 560 нм") && emissionPoint.kind == Kind::Point &&
           emissionPoint.x1 == 6600.0f && emissionPoint.y1 == 1500.0f && emissionPoint.colour == colours::kBlack &&
           emissionText.kind == Kind::Text && emissionText.x1 == 6600.0f && emissionText.y1 == 1500.0f &&
           emissionText.colour == colours::kWhite &&
           emissionText.text == QStringLiteral(" Длина волны излучения = 694,3 нм");
}

std::vector<std::size_t> clearIndices(const std::vector<Op>& ops) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Clear)
            at.push_back(i);
    }
    return at;
}

QList<int> expectedCircles(int first, int step, int count) {
    QList<int> xs;
    for (int k = 0; k < count; ++k)
        xs << first + k * step;
    return xs;
}

} // namespace

class TestForm4Pulse : public QObject {
    Q_OBJECT
private slots:
    void sweeps_data();
    void sweeps();
    void emptyPulseStepStandsStill();
    void speedIsReadAtEveryAdvance();
    void beamButtonDuringRun_data();
    void beamButtonDuringRun();
    void nestedRunEndsWithTheOuterOne_data();
    void nestedRunEndsWithTheOuterOne();
    void startPastTheNestingBoundIsIgnored_data();
    void startPastTheNestingBoundIsIgnored();
};

void TestForm4Pulse::sweeps_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("advancesPerSweep");
    QTest::addColumn<int>("lastCircle");
    QTest::addColumn<int>("wrapPosition");
    QTest::newRow("1") << 1 << 720 << 11290 << 11300;
    QTest::newRow("2") << 2 << 360 << 11280 << 11300;
    QTest::newRow("3") << 3 << 240 << 11270 << 11300;
    QTest::newRow("4") << 4 << 180 << 11260 << 11300;
    QTest::newRow("5") << 5 << 144 << 11250 << 11300;
    QTest::newRow("6") << 6 << 120 << 11240 << 11300;
    QTest::newRow("7") << 7 << 103 << 11240 << 11310;
    QTest::newRow("8") << 8 << 90 << 11220 << 11300;
    QTest::newRow("9") << 9 << 80 << 11210 << 11300;
    QTest::newRow("10") << 10 << 72 << 11200 << 11300;
}

// A laser start runs two whole sweeps and the start of a third; the exit button then ends it.
void TestForm4Pulse::sweeps() {
    QFETCH(int, speed);
    QFETCH(int, advancesPerSweep);
    QFETCH(int, lastCircle);
    QFETCH(int, wrapPosition);

    Form4Fixture f;
    f.model.Form_Load();
    f.controls.speed = std::int16_t(speed);
    QList<int> wrappedAt;
    bool inRun = false;
    f.surface.onClear = [&] {
        if (inRun)
            wrappedAt << f.model.state().pulsePosition;
    };
    f.onEveryPump([&](int) {
        inRun = true;
        if (wrappedAt.size() == 2 && f.model.state().runFlag)
            f.model.Command1_Click();
    });
    f.model.Command2_Click();
    QVERIFY(!f.runaway);

    const std::vector<Op>& ops = f.surface.ops();
    const std::vector<std::size_t> clears = clearIndices(ops);
    QCOMPARE(clears.size(), std::size_t(3));
    QCOMPARE(clears[0], std::size_t(0));
    QCOMPARE(wrappedAt, QList<int>({wrapPosition, wrapPosition}));
    for (std::size_t at : clears)
        QVERIFY2(captionsAt(ops, at + 1), "captions after every clear");

    const int move = 10 * speed;
    // The first sweep starts from 4100 without a circle there.
    QCOMPARE(circlesOf(ops, clears[0], clears[1]), expectedCircles(4100 + move, move, advancesPerSweep - 1));
    // A sweep after an edge wrap starts with the wrapping advance's circle at 4100.
    const QList<int> second = circlesOf(ops, clears[1], clears[2]);
    QCOMPARE(second, expectedCircles(4100, move, advancesPerSweep));
    QCOMPARE(second.last(), lastCircle);
    QVERIFY(lastCircle < 11295 && lastCircle + move == wrapPosition);
    QCOMPARE(circlesOf(ops, clears[2], ops.size()), QList<int>({4100}));
    QVERIFY(f.controls.beamOnShown);
}

// Before the laser button is ever clicked the pulse step is empty: the start/stop button
// starts a run whose pulse stands at 4100, with no edge wrap however long it runs.
void TestForm4Pulse::emptyPulseStepStandsStill() {
    Form4Fixture f;
    f.model.Form_Load();
    f.onEveryPump([&](int call) {
        if (call == 3000)
            f.model.Command1_Click();
    });
    f.model.Command3_Click();
    QVERIFY(!f.runaway);

    QVERIFY(!f.model.state().pulseStep.has_value());
    QCOMPARE(f.surface.count(Kind::Clear), 0);
    QVERIFY(captionsAt(f.surface.ops(), 0));
    QCOMPARE(f.surface.count(Kind::Text), 2);
    const QList<int> circles = circlesOf(f.surface.ops(), 0, f.surface.ops().size());
    QVERIFY(circles.size() > 100);
    QCOMPARE(circles, QList<int>(circles.size(), 4100));
    QCOMPARE(f.model.state().pulsePosition, 4100);
    QCOMPARE(f.controls.startStopText, QStringLiteral("Стоп"));
    QVERIFY(f.controls.beamOnShown);
}

// A change of the speed scroll bar during a sweep changes the move from the next advance on.
void TestForm4Pulse::speedIsReadAtEveryAdvance() {
    Form4Fixture f;
    f.model.Form_Load();
    f.onEveryPump([&](int) {
        const int circles = f.surface.count(Kind::Circle);
        if (circles == 3)
            f.controls.speed = 3;
        if (circles == 5)
            f.model.Command1_Click();
    });
    f.model.Command2_Click();
    QVERIFY(!f.runaway);
    QCOMPARE(circlesOf(f.surface.ops(), 0, f.surface.ops().size()), QList<int>({4200, 4300, 4400, 4430, 4460}));
}

void TestForm4Pulse::beamButtonDuringRun_data() {
    QTest::addColumn<bool>("clickedBefore");
    QTest::addColumn<int>("advances");
    QTest::addColumn<QString>("beamOnChanges");
    QTest::addColumn<bool>("beamOffAtEnd");
    QTest::addColumn<QString>("beamText");
    // Clicked once before the run, the button reads "Луч выкл": its click after the 5th advance
    // shows the beam-off picture and the run goes on, until the 72nd advance (speed 10) wraps at
    // the edge and shows the beam-on picture again. The test stops the run after the 80th.
    QTest::newRow("reads Луч выкл") << true << 80 << "5:hidden 72:shown" << true << "Луч вкл";
    // Reading "Луч вкл" (the run shows beam-on all the same), its click keeps the beam-on
    // picture and stops the run: no advance follows.
    QTest::newRow("reads Луч вкл") << false << 5 << "" << false << "Луч выкл";
}

// The beam button clicked in the paced delay after the 5th pulse advance of a laser run at
// speed 10. Every turn of the delays notes, by the advances made so far, when the beam-on
// picture was shown or hidden.
void TestForm4Pulse::beamButtonDuringRun() {
    QFETCH(bool, clickedBefore);
    QFETCH(int, advances);
    QFETCH(QString, beamOnChanges);
    QFETCH(bool, beamOffAtEnd);
    QFETCH(QString, beamText);
    Form4Fixture f;
    f.model.Form_Load();
    if (clickedBefore)
        f.model.Command4_Click();
    QStringList changes;
    bool beamOnBefore = true; // the pulse loop shows it before the first advance
    bool clicked = false;
    f.onEveryPump([&](int) {
        const int advance = f.surface.count(Kind::Circle);
        if (advance == 5 && !clicked) {
            clicked = true;
            f.model.Command4_Click();
        }
        if (advance == 80)
            f.stopRun();
        if (f.controls.beamOnShown != beamOnBefore)
            changes << QStringLiteral("%1:%2").arg(advance).arg(f.controls.beamOnShown ? "shown" : "hidden");
        beamOnBefore = f.controls.beamOnShown;
    });
    f.model.Command2_Click();
    QVERIFY(!f.runaway);
    QCOMPARE(f.surface.count(Kind::Circle), advances);
    QCOMPARE(changes.join(' '), beamOnChanges);
    QVERIFY(f.controls.beamOnShown);
    QCOMPARE(f.controls.beamOffShown, beamOffAtEnd);
    QCOMPARE(f.controls.beamText, beamText);
}

void TestForm4Pulse::nestedRunEndsWithTheOuterOne_data() {
    QTest::addColumn<QString>("stopper");
    QTest::addColumn<int>("opsByStopper");
    QTest::addColumn<QString>("startStopText");
    QTest::newRow("start/stop button") << "start/stop" << 1 << "Пуск";
    QTest::newRow("exit button") << "exit" << 0 << "Стоп";
    QTest::newRow("beam button") << "beam" << 0 << "Стоп";
    QTest::newRow("background click") << "background" << 0 << "Стоп";
}

// A laser click during a run nests a second run, which starts the pulse again from 4100 on a
// cleared surface. One stopping click inside the nested run ends both, and neither draws
// anything after it.
void TestForm4Pulse::nestedRunEndsWithTheOuterOne() {
    QFETCH(QString, stopper);
    QFETCH(int, opsByStopper);
    QFETCH(QString, startStopText);

    Form4Fixture f;
    f.model.Form_Load();
    std::size_t opsAtStop = 0;
    int depthInNested = 0;
    bool nested = false;
    bool stopped = false;
    f.onEveryPump([&](int) {
        const int circles = f.surface.count(Kind::Circle);
        if (!nested && circles == 5) {
            nested = true;
            f.model.Command2_Click();
        } else if (nested && !stopped && circles == 8) {
            stopped = true;
            depthInNested = f.nesting.depth();
            if (stopper == "start/stop")
                f.model.Command3_Click();
            else if (stopper == "exit")
                f.model.Command1_Click();
            else if (stopper == "beam")
                f.model.Command4_Click();
            else
                f.model.Form_Click();
            opsAtStop = f.surface.ops().size();
        }
    });
    f.model.Command2_Click();
    QVERIFY(!f.runaway);

    QVERIFY(stopped);
    QCOMPARE(depthInNested, 2);
    QCOMPARE(f.nesting.depth(), 0);
    QVERIFY(!f.model.state().runFlag && !f.model.state().cycleFlag);
    QCOMPARE(f.controls.startStopText, startStopText);

    const std::vector<Op>& ops = f.surface.ops();
    QCOMPARE(ops.size(), opsAtStop);
    const std::vector<std::size_t> clears = clearIndices(ops);
    QCOMPARE(int(clears.size()), 2 + opsByStopper);
    QCOMPARE(circlesOf(ops, clears[0], clears[1]), QList<int>({4200, 4300, 4400, 4500, 4600}));
    QVERIFY(captionsAt(ops, clears[1] + 1));
    // After the nested start only the nested run draws, up to the stop.
    QCOMPARE(circlesOf(ops, clears[1], ops.size()), QList<int>({4200, 4300, 4400}));
    if (opsByStopper == 1)
        QCOMPARE(ops.back().kind, Kind::Clear);
    else
        QCOMPARE(ops.back().kind, Kind::Circle);
}

void TestForm4Pulse::startPastTheNestingBoundIsIgnored_data() {
    QTest::addColumn<bool>("byStartStop");
    QTest::newRow("laser button") << false;
    QTest::newRow("start/stop button after a stop") << true;
}

// With room for two runs on the stack, a third start is dropped whole: no clear, no restart
// of the pulse, no flags set. A stop at that depth still ends every run.
void TestForm4Pulse::startPastTheNestingBoundIsIgnored() {
    QFETCH(bool, byStartStop);
    Form4Fixture f(2);
    f.model.Form_Load();
    int step = 0;
    f.onEveryPump([&](int) {
        const int circles = f.surface.count(Kind::Circle);
        if (step == 0 && circles == 2) {
            step = 1;
            f.model.Command2_Click();
        } else if (step == 1 && circles == 4) {
            step = 2;
            if (byStartStop) {
                f.model.Command3_Click();
                f.model.Command3_Click();
            } else {
                f.model.Command2_Click();
            }
        } else if (step == 2 && circles == 6) {
            step = 3;
            f.model.Command3_Click();
        }
    });
    f.model.Command2_Click();
    QVERIFY(!f.runaway);

    QCOMPARE(step, byStartStop ? 2 : 3);
    QCOMPARE(f.nesting.deepest(), 2);
    QCOMPARE(f.nesting.depth(), 0);
    QVERIFY(!f.model.state().runFlag && !f.model.state().cycleFlag);
    const std::vector<std::size_t> clears = clearIndices(f.surface.ops());
    QCOMPARE(clears.size(), std::size_t(3));
    QCOMPARE(clears.back(), f.surface.ops().size() - 1);
    QCOMPARE(circlesOf(f.surface.ops(), clears[1], clears[2]),
             byStartStop ? QList<int>({4200, 4300}) : QList<int>({4200, 4300, 4400, 4500}));
    QCOMPARE(f.controls.startStopText, QStringLiteral("Пуск"));
}

QTEST_GUILESS_MAIN(TestForm4Pulse)
#include "tst_form4_pulse.moc"
