#include "seconds_clock.h"

#include <QTime>

float SystemSecondsClock::seconds() {
    return float(double(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0);
}
