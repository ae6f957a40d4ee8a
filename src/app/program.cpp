// SPDX-License-Identifier: GPL-2.0-or-later
#include "program.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

// Ties the four windows to the window manager and opens the first one. The constructor only
// registers factories, so a window is not built until showForm first asks for it.
void registerWindows(WindowManager& manager) {
    manager.setFactory(FormId::Form1, [](const WindowServices& services) { return std::make_unique<Form1>(services); });
    manager.setFactory(FormId::Form2, [](const WindowServices& services) { return std::make_unique<Form2>(services); });
    manager.setFactory(FormId::Form3, [](const WindowServices& services) { return std::make_unique<Form3>(services); });
    manager.setFactory(FormId::Form4, [](const WindowServices& services) { return std::make_unique<Form4>(services); });
}

bool screenCanShowWindows() {
    constexpr int kLeastDepth = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is no depth to judge, so the answer is yes. A depth of 8 is
    // refused, 15 is accepted.
    if (!screen || screen->depth() >= kLeastDepth)
        return true;
    std::fprintf(stderr, "%s: the screen has %d bits per pixel; the program needs a screen of %d bits or more\n",
                 qPrintable(QCoreApplication::applicationName()), screen->depth(), kLeastDepth);
    return false;
}

// The class declares m_windows last, so the clock, pump and nesting count exist before it refers
// to them and outlive it.
Program::Program() : m_windows(m_clock, m_pump, m_nesting) {
    registerWindows(m_windows);
}

void Program::start() {
    m_windows.showForm(kStartWindow);
}
