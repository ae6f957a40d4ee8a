// SPDX-License-Identifier: GPL-2.0-or-later
// The system clock: its reading against the system's local time of day, and its answer to
// "when can you first read this?", which bounds how long the paced delay lets the pump sleep.
#include "seconds_clock.h"

#include <QTest>
#include <QTime>
#include <chrono>

class TestSecondsClock : public QObject {
    Q_OBJECT
private slots:
    void firstMillisecondReaching_data();
    void firstMillisecondReaching();
    void timeUntilReadingIsBoundedByTheWaitLeft();
    void readsLocalTimeSinceMidnight();
};

void TestSecondsClock::firstMillisecondReaching_data() {
    QTest::addColumn<double>("reading");
    QTest::addColumn<qlonglong>("millisecond");
    // A reading is the count of milliseconds / 1000 rounded to single precision, so a step of
    // the clock is first read at the first millisecond past the half-way point below it.
    // 10:00: steps of 1/256 s; half-way between 36000 and 36000 + 1/256 lies 36000.001953125,
    // so 36000.002 is the first millisecond that reads the step above.
    QTest::newRow("day, one step up") << 36000.0 + 1.0 / 256 << 36000002LL;
    // Two steps up: half-way at 36000.005859375.
    QTest::newRow("day, two steps up") << 36000.0 + 2.0 / 256 << 36000006LL;
    // 19:26:40: steps of 1/128 s; half-way below 70000 + 1/128 is 70000.00390625.
    QTest::newRow("evening, one step up") << 70000.0 + 1.0 / 128 << 70000004LL;
    // A limit between two steps is first reached at the step above it: 36000.005 lies between
    // 36000 + 1/256 and 36000 + 2/256.
    QTest::newRow("day, between steps") << 36000.005 << 36000006LL;
    // Midnight itself is read before midnight: 86399.997 rounds up to 86400.
    QTest::newRow("midnight") << 86400.0 << 86399997LL;
    // Past midnight the count goes on into the next day: 0.002 s after it.
    QTest::newRow("next day") << 86400.002 << 86400002LL;
}

void TestSecondsClock::firstMillisecondReaching() {
    QFETCH(double, reading);
    QFETCH(qlonglong, millisecond);
    QCOMPARE(SystemSecondsClock::firstMillisecondReaching(reading), millisecond);
}

void TestSecondsClock::timeUntilReadingIsBoundedByTheWaitLeft() {
    using namespace std::chrono;
    SystemSecondsClock clock;
    // A reading already passed needs no wait; one a second ahead (well away from midnight's
    // wrap in either direction) needs at most that second and at least that second less one
    // step of the clock and the time the two calls take.
    const double now = double(clock.seconds());
    QCOMPARE(clock.timeUntilReading(now - 1.0 < 0.0 ? 0.0 : now - 1.0), nanoseconds::zero());
    if (now > 86398.0)
        QSKIP("too close to midnight");
    const nanoseconds left = clock.timeUntilReading(now + 1.0);
    QVERIFY2(left <= milliseconds(1001) && left >= milliseconds(980), qPrintable(QString::number(left.count())));
}

// The animations' pace follows the clock, and the figure's random set-up is seeded from it: it
// is to read the local time of day in seconds. The test also runs under time zones set in its
// environment, east and west of Greenwich and off the whole hour, where a clock that counts in
// universal time, or counts the hours or minutes wrong, reads another time.
void TestSecondsClock::readsLocalTimeSinceMidnight() {
    SystemSecondsClock clock;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double reading = double(clock.seconds());
        const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        if (after < before)
            continue; // midnight came between the readings
        // A reading is rounded to single precision: at most 1/256 s off after 18:12.
        constexpr double kTolerance = 1.0 / 256 + 0.001;
        QVERIFY2(reading >= before - kTolerance && reading <= after + kTolerance,
                 qPrintable(QStringLiteral("%1 read, local time %2 to %3 (TZ %4)")
                                .arg(reading, 0, 'f', 4)
                                .arg(before, 0, 'f', 3)
                                .arg(after, 0, 'f', 3)
                                .arg(qEnvironmentVariable("TZ"))));
        return;
    }
    QSKIP("midnight came between every pair of readings");
}

QTEST_APPLESS_MAIN(TestSecondsClock)
#include "tst_seconds_clock.moc"
