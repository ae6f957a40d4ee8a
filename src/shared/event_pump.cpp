#include "event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <thread>

void QtEventPump::pumpEvents() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    const bool handledSome = dispatcher ? dispatcher->processEvents(QEventLoop::AllEvents) : false;
    if (!dispatcher)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The paced delay turns here until its clock reaches the limit. With nothing to handle, a
    // short sleep spares the core; it is far below the clock's step (at least 1/512 s for most
    // of the day), so the wait still ends at the same reading of the clock.
    if (!handledSome)
        std::this_thread::sleep_for(kIdleNap);
}
