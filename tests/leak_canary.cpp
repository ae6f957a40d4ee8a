// SPDX-License-Identifier: GPL-2.0-or-later
// Loses one block on purpose after doing what the window tests do (a window with text and a
// picture, painted on the offscreen platform), then ends normally. In the sanitizer build
// LeakSanitizer must report that block at exit: if the sanitizer options ever turn leak
// detection off, or the leak check breaks down at exit as it can with some runtimes, the
// report is missing and this test fails.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

namespace {

// Out of line, so that no copy of the only pointer to the block stays in main's frame.
[[gnu::noinline]] void loseBlock() {
    char* volatile block = new char[48];
    std::memset(block, 1, 48);
    block = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Рубиновый лазер")));
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/badge.jpg")));
    layout->addWidget(picture);
    window.show();
    QApplication::processEvents();
    if (window.grab().isNull())
        return 1;
    loseBlock();
    return 0;
}
