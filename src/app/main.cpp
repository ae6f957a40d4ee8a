#include "application_identity.h"
#include "program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setApplicationIdentity();
    Program program;
    program.start();
    return app.exec();
}
