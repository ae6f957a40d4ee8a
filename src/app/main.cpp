#include "control_font.h"
#include "event_pump.h"
#include "program.h"
#include "run_nesting.h"
#include "seconds_clock.h"
#include "window_manager.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installControlFontSubstitution();

    SystemSecondsClock clock;
    QtEventPump pump;
    RunNesting nesting;
    WindowManager windows(clock, pump, nesting);
    registerWindows(windows);
    windows.showForm(kStartWindow);
    return app.exec();
}
