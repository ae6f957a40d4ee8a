// SPDX-License-Identifier: GPL-2.0-or-later
// The program's event pump: a sleep bounded by the caller that any event ends at once.
#include "event_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <chrono>
#include <thread>

namespace {
using namespace std::chrono_literals;

// Stands for a window: counts the events it is sent, and can post another from its handler.
class Receiver : public QObject {
public:
    int handled = 0;
    bool postAgain = false;
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        if (postAgain) {
            postAgain = false;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return true;
    }
};
} // namespace

class TestEventPump : public QObject {
    Q_OBJECT
private slots:
    void pendingEventIsHandledWithoutWaiting();
    void eventArrivingDuringTheSleepEndsIt();
    void sleepEndsByTheBoundWithNothingToHandle_data();
    void sleepEndsByTheBoundWithNothingToHandle();
    void threadWithoutEventLoopStillWaits();
};

void TestEventPump::pendingEventIsHandledWithoutWaiting() {
    QtEventPump pump;
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QElapsedTimer elapsed;
    elapsed.start();
    // A bound of five seconds: only the pending event can end this turn in time.
    pump.pumpEventsWaiting(5s);
    QCOMPARE(receiver.handled, 1);
    QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
}

void TestEventPump::eventArrivingDuringTheSleepEndsIt() {
    QtEventPump pump;
    Receiver receiver;
    // The handler of the first event posts a second one, which comes while the next turn
    // sleeps: it ends that turn too, long before the bound.
    receiver.postAgain = true;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    pump.pumpEventsWaiting(5s);
    QElapsedTimer elapsed;
    elapsed.start();
    pump.pumpEventsWaiting(5s);
    QCOMPARE(receiver.handled, 2);
    QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
}

void TestEventPump::sleepEndsByTheBoundWithNothingToHandle_data() {
    QTest::addColumn<int>("boundMicroseconds");
    // Below a millisecond, a plain sleep; above, the dispatcher's sleep and then the rest.
    QTest::newRow("0.4 ms") << 400;
    QTest::newRow("30.6 ms") << 30600;
}

void TestEventPump::sleepEndsByTheBoundWithNothingToHandle() {
    QFETCH(int, boundMicroseconds);
    QtEventPump pump;
    const std::chrono::microseconds bound(boundMicroseconds);
    const auto start = std::chrono::steady_clock::now();
    pump.pumpEventsWaiting(bound);
    const auto slept = std::chrono::steady_clock::now() - start;
    // Never shorter than the bound, which is what spares the core; and not much longer, which
    // would make the paced delay late (the slack allows for a busy machine).
    QVERIFY2(slept >= bound, qPrintable(QString::number(slept.count())));
    QVERIFY2(slept < bound + 50ms, qPrintable(QString::number(slept.count())));
}

// A thread that runs no event loop has no dispatcher: the pump has nothing to handle there, and
// a caller that asked it to wait must not turn at once, or its paced delay would spin.
void TestEventPump::threadWithoutEventLoopStillWaits() {
    std::chrono::steady_clock::duration slept{};
    std::thread plain([&slept] {
        QtEventPump pump;
        const auto start = std::chrono::steady_clock::now();
        pump.pumpEventsWaiting(30ms);
        slept = std::chrono::steady_clock::now() - start;
    });
    plain.join();
    QVERIFY2(slept >= 30ms, qPrintable(QString::number(slept.count())));
    QVERIFY2(slept < 80ms, qPrintable(QString::number(slept.count())));
}

QTEST_GUILESS_MAIN(TestEventPump)
#include "tst_event_pump.moc"
