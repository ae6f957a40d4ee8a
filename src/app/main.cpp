// SPDX-License-Identifier: GPL-2.0-or-later
#include "application_identity.h"
#include "program.h"

#include <QApplication>

// Creates the application first, because the screen check needs it, then starts the program and
// its event loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!screenCanShowWindows())
        return 1;
    setApplicationIdentity();
    Program program;
    program.start();
    return app.exec();
}
