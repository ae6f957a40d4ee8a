// SPDX-License-Identifier: GPL-2.0-or-later
#include "event_pump.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <thread>
#include <vector>

// Bounds one sleep of the pump: a one-shot wake-up, the only timer the program's own code arms,
// and only while the pump waits for events, so that a waiting turn ends when the caller's
// clock can next have moved on. It drives nothing: no handler runs because it fires. Waits
// nest (a click handled during one can start a run whose delays wait again), so each wait has
// its own.
class QtEventPump::WakeUp : public QObject {
public:
    int arm(std::chrono::milliseconds after) {
        const int id = startTimer(after, Qt::PreciseTimer);
        m_armed.push_back(id);
        return id;
    }
    // False when the wake-up has already come.
    bool disarm(int id) {
        const auto it = std::find(m_armed.begin(), m_armed.end(), id);
        if (it == m_armed.end())
            return false;
        m_armed.erase(it);
        killTimer(id);
        return true;
    }

protected:
    void timerEvent(QTimerEvent* event) override { static_cast<void>(disarm(event->timerId())); }

private:
    std::vector<int> m_armed;
};

namespace {
// A sleep below a millisecond, and none at all if the moment has passed.
void sleepUntil(std::chrono::steady_clock::time_point until) {
    const auto rest = until - std::chrono::steady_clock::now();
    if (rest > std::chrono::nanoseconds::zero() && rest < std::chrono::milliseconds(1))
        std::this_thread::sleep_for(rest);
}
} // namespace

QtEventPump::QtEventPump() : m_wakeUp(std::make_unique<WakeUp>()) {}

QtEventPump::~QtEventPump() = default;

void QtEventPump::pumpEvents() {
    pumpEventsWaiting(std::chrono::nanoseconds::zero());
}

void QtEventPump::pumpEventsWaiting(std::chrono::nanoseconds atMost) {
    using namespace std::chrono;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher) {
        // A thread with no event loop has no events to handle, and nothing could end a sleep
        // early; a caller that asked to wait still waits, so that its turns do not spin.
        ++m_turns;
        std::this_thread::sleep_for(atMost);
        return;
    }
    // The toolkit's wake-ups count in whole milliseconds and never come early. So the whole
    // milliseconds are slept in the dispatcher, where any event ends the sleep at once, and
    // the rest, below a millisecond, in a plain short sleep once the wake-up has come.
    const milliseconds whole = duration_cast<milliseconds>(atMost);
    if (whole >= 1ms) {
        const auto until = steady_clock::now() + atMost;
        const int id = m_wakeUp->arm(whole);
        const unsigned turn = ++m_turns;
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // After a run inside this wait the caller's limit has moved: it is to look at its clock
        // at once.
        const bool nothingRanInside = turn == m_turns;
        if (!m_wakeUp->disarm(id) && nothingRanInside)
            sleepUntil(until);
        return;
    }
    ++m_turns;
    const bool handledSome = dispatcher->processEvents(QEventLoop::AllEvents);
    if (!handledSome && atMost > nanoseconds::zero())
        std::this_thread::sleep_for(atMost);
}
