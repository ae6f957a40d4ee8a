// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"
#include "emission_steps.h"
#include "form1_controls.h"
#include "form1_state.h"
#include "paced_delay.h"
#include "path_steps.h"
#include "run_nesting.h"

// The laser button's run: five atoms pumped from n1 to n3 and falling to n2, then five quanta
// emitted down past n1. It tests no flag and always runs to its end; other handlers run only
// inside the paced delay before each wave step, where a second click runs a whole sequence
// nested on the same variables, and this one goes on from the state that one left.
class LaserSequence {
public:
    LaserSequence(Form1State& state, DrawingSurface& surface, PacedDelay& delay, Form1Controls& controls,
                  RunNesting& nesting);

    void Command2_Click();

    void накачка();
    void переход32();
    void излучение();

    static QString atomWord(int atomCounter);

private:
    void levelLinesWithLabels();
    void upperLevelLines();
    void printAt(float x, float y, std::initializer_list<PrintItem> items);
    void copyRecordedToEmission();

    Form1State& m_state;
    DrawingSurface& m_surface;
    PacedDelay& m_delay;
    Form1Controls& m_controls;
    RunNesting& m_nesting;
    PathSteps m_paths;
    EmissionSteps m_emission;
};
