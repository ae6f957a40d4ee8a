// SPDX-License-Identifier: GPL-2.0-or-later
// The paced delay on a fake clock: its limit, when it pumps, nesting, and midnight.
#include "paced_delay.h"
#include "scripted_pump.h"

#include <QTest>
#include <cmath>

namespace {
// 10:00:00, where the single-precision clock steps in 1/256 s.
constexpr double kMorning = 36000.0;
} // namespace

class TestPacedDelay : public QObject {
    Q_OBJECT
private slots:
    void paceFactorAndLimit_data();
    void paceFactorAndLimit();
    void returnsWithoutPumpingWhenAlreadyAtLimit();
    void pumpsOnEveryTurnUntilLimit();
    void nestedDelayEndsOuterWaitAtNextTest();
    void speedChangeDuringWaitTakesEffectNextTime();
    void waitAcrossMidnightEndsAfterNominalLength_data();
    void waitAcrossMidnightEndsAfterNominalLength();
    void clockStepsRoundTheWaitUp_data();
    void clockStepsRoundTheWaitUp();
};

void TestPacedDelay::paceFactorAndLimit_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("paceFactor");
    QTest::addColumn<double>("waitSeconds");
    QTest::newRow("v=1") << 1 << 0.8 << 0.004;
    QTest::newRow("v=5") << 5 << 1.2 << 0.006;
    QTest::newRow("v=10") << 10 << 1.7 << 0.0085;
}

void TestPacedDelay::paceFactorAndLimit() {
    QFETCH(int, speed);
    QFETCH(double, paceFactor);
    QFETCH(double, waitSeconds);
    // Just after midnight the single-precision clock is fine enough to show the wait itself;
    // each pump moves it on by a microsecond.
    FakeClock clock(0.5);
    ScriptedPump pump(&clock, 1e-6);
    PacedDelay delay(clock, pump, [speed] { return std::int16_t(speed); });
    delay.run();
    QCOMPARE(delay.paceFactor(), paceFactor);
    QCOMPARE(delay.delayStartTime(), 0.5f);
    const double waited = double(float(clock.now())) - 0.5;
    QVERIFY2(waited >= waitSeconds - 1e-7 && waited < waitSeconds + 2e-6, qPrintable(QString::number(waited, 'g', 12)));
}

void TestPacedDelay::returnsWithoutPumpingWhenAlreadyAtLimit() {
    // Each reading moves the clock a whole second on: the first test finds the limit passed.
    FakeClock clock(kMorning, 1.0);
    ScriptedPump pump;
    PacedDelay delay(clock, pump, [] { return std::int16_t(1); });
    delay.run();
    QCOMPARE(pump.calls(), 0);
    QCOMPARE(clock.readings(), 2);
}

void TestPacedDelay::pumpsOnEveryTurnUntilLimit() {
    FakeClock clock(kMorning);
    ScriptedPump pump(&clock, 0.001);
    PacedDelay delay(clock, pump, [] { return std::int16_t(1); });
    delay.run();
    // One reading for the start time, then one test per turn: every test but the last pumped.
    QVERIFY(pump.calls() > 0);
    QCOMPARE(clock.readings(), pump.calls() + 2);
    QVERIFY(double(float(clock.now())) >= double(float(kMorning)) + 0.8 * 0.005);
    QVERIFY(double(float(clock.now() - 0.001)) < double(float(kMorning)) + 0.8 * 0.005);
}

void TestPacedDelay::nestedDelayEndsOuterWaitAtNextTest() {
    FakeClock clock(kMorning);
    ScriptedPump pump(&clock, 0.0001);
    std::int16_t speed = 10;
    PacedDelay delay(clock, pump, [&speed] { return speed; });
    int pumpsWhenNestedEnded = -1;
    int readingsWhenNestedEnded = -1;
    // At the first pump a handler runs another delay of the same window, at speed 1.
    pump.at(1, [&] {
        speed = 1;
        delay.run();
        pumpsWhenNestedEnded = pump.calls();
        readingsWhenNestedEnded = clock.readings();
    });
    delay.run();
    QVERIFY(pumpsWhenNestedEnded > 1);
    // The outer wait compared the clock against the nested delay's limit, already reached, and
    // returned at its next test: one more reading, no more pumping.
    QCOMPARE(pump.calls(), pumpsWhenNestedEnded);
    QCOMPARE(clock.readings(), readingsWhenNestedEnded + 1);
    QCOMPARE(delay.paceFactor(), 0.8);
}

void TestPacedDelay::speedChangeDuringWaitTakesEffectNextTime() {
    FakeClock clock(kMorning);
    ScriptedPump pump(&clock, 0.0005);
    std::int16_t speed = 1;
    PacedDelay delay(clock, pump, [&speed] { return speed; });
    pump.at(1, [&] { speed = 10; });
    delay.run();
    QCOMPARE(delay.paceFactor(), 0.8);
    delay.run();
    QCOMPARE(delay.paceFactor(), 1.7);
}

void TestPacedDelay::waitAcrossMidnightEndsAfterNominalLength_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("clockStep");
    QTest::addColumn<int>("pumps");
    QTest::addColumn<double>("lastReading");
    // Started one clock step (1/128 s) before midnight. A reading below the start time is one
    // taken after midnight and counts 86400 s more, so the wait ends at the first reading at or
    // past start + pace factor × 0.005, counted on from the day before.
    // v=1, the clock moved on by 1/128 s per pump: the first reading after midnight, 0, counts
    // as 86400, past the limit 86400 − 1/128 + 0.004.
    QTest::newRow("v=1, ends at midnight") << 1 << 1.0 / 128 << 1 << 0.0;
    // v=10, by 1/512 s per pump: the limit lies 0.6875 ms past midnight. Readings 1 to 3 stand at
    // most at 86400, reading 4 is 0 (86400 < limit), reading 5 is 1/512 s (past it).
    QTest::newRow("v=10, ends past midnight") << 10 << 1.0 / 512 << 5 << 1.0 / 512;
}

void TestPacedDelay::waitAcrossMidnightEndsAfterNominalLength() {
    QFETCH(int, speed);
    QFETCH(double, clockStep);
    QFETCH(int, pumps);
    QFETCH(double, lastReading);
    const double start = 86400.0 - 1.0 / 128;
    FakeClock clock(start);
    ScriptedPump pump;
    pump.onEveryCall([&](int call) {
        // A wait that missed midnight would last a day; end it at once and let the counts fail.
        if (call > 1000)
            clock.set(start + 1.0);
        else
            clock.set(std::fmod(clock.now() + clockStep, 86400.0));
    });
    PacedDelay delay(clock, pump, [speed] { return std::int16_t(speed); });
    delay.run();
    QCOMPARE(pump.calls(), pumps);
    QCOMPARE(double(float(clock.now())), lastReading);
    QCOMPARE(double(delay.delayStartTime()), start);
}

void TestPacedDelay::clockStepsRoundTheWaitUp_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("waited");
    // From 18:12:16 the clock steps in 1/128 s: one step at v=1, two at v=10.
    QTest::newRow("evening v=1") << 70000.0 << 1 << 1.0 / 128;
    QTest::newRow("evening v=10") << 70000.0 << 10 << 2.0 / 128;
    // Between 09:06:08 and 18:12:16 it steps in 1/256 s: two steps at v=1, three at v=10.
    QTest::newRow("day v=1") << 36000.0 << 1 << 2.0 / 256;
    QTest::newRow("day v=10") << 36000.0 << 10 << 3.0 / 256;
}

void TestPacedDelay::clockStepsRoundTheWaitUp() {
    QFETCH(double, start);
    QFETCH(int, speed);
    QFETCH(double, waited);
    FakeClock clock(start);
    ScriptedPump pump(&clock, 1e-5);
    PacedDelay delay(clock, pump, [speed] { return std::int16_t(speed); });
    delay.run();
    const float before = float(start);
    const float lastReading = float(clock.now());
    QCOMPARE(double(lastReading) - double(before), waited);
}

QTEST_APPLESS_MAIN(TestPacedDelay)
#include "tst_paced_delay.moc"
