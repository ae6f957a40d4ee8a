// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The whole program in one process, with its real windows and window manager; its paced
// delays run on a fake clock and a scripted pump, so "a click during a run" is a click at a
// chosen turn of the delay.
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "program.h"
#include "run_nesting.h"
#include "scripted_pump.h"
#include "window_clicks.h"
#include "window_manager.h"

#include <QTest>

// No laser sequence or pulse run in these tests comes near this many turns; past it a run
// that should have stopped has not.
constexpr int kRunawayPumpCalls = 2'000'000;

struct ProgramOnFakeClock {
    FakeClock clock{36000.0};
    ScriptedPump pump{&clock, 0.001};
    RunNesting nesting;
    WindowManager windows{clock, pump, nesting};
    // The depth of nested runs each time the program was ended.
    QList<int> ends;

    ProgramOnFakeClock() {
        registerWindows(windows);
        windows.setEndHandler([this] { ends << nesting.depth(); });
        pump.onEveryCall([](int calls) {
            if (calls > kRunawayPumpCalls)
                qFatal("a run went on after it should have stopped");
        });
    }
    void start() { windows.showForm(kStartWindow); }
    // Starts the program and opens a window the way a user does, from the main window.
    FormWindow* open(FormId id);

    Form1* form1() const { return static_cast<Form1*>(windows.existing(FormId::Form1)); }
    Form2* form2() const { return static_cast<Form2*>(windows.existing(FormId::Form2)); }
    Form3* form3() const { return static_cast<Form3*>(windows.existing(FormId::Form3)); }
    Form4* form4() const { return static_cast<Form4*>(windows.existing(FormId::Form4)); }

    bool shown(FormId id) const {
        FormWindow* window = windows.existing(id);
        return window && window->isVisible();
    }
};

// A real click on a control of a shown window.
inline void click(QWidget* control) {
    clickInWindow(control->window(), control->mapTo(control->window(), control->rect().center()));
}

// A click on a window's background, at its top left corner outside every control.
inline void clickBackground(QWidget* window) {
    QCOMPARE(controlAt(window, QPoint(3, 3)), window);
    clickInWindow(window, QPoint(3, 3));
}

inline FormWindow* ProgramOnFakeClock::open(FormId id) {
    start();
    if (id == FormId::Form1) {
        click(form2()->command3());
    } else if (id == FormId::Form4) {
        click(form2()->command4());
    } else if (id == FormId::Form3) {
        // The start picture covers the badge picture until another slide is shown.
        form2()->hScroll1()->setValue(3);
        click(form2()->image(17));
    }
    FormWindow* window = windows.existing(id);
    if (!window || !window->isVisible())
        qFatal("window Form%d did not open", int(id) + 1);
    window->activateWindow();
    return window;
}
