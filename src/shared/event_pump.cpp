#include "event_pump.h"

#include <QCoreApplication>

void QtEventPump::pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
