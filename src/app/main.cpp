#include "program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!screenCanShowWindows())
        return 1;
    Program program;
    program.start();
    return app.exec();
}
