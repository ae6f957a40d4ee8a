// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"
#include "form1_controls.h"
#include "form1_state.h"
#include "paced_delay.h"
#include "random_source.h"
#include "run_nesting.h"
#include "seconds_clock.h"

// The free-motion figure: points that move in straight lines and bounce off the surface's
// edges, drawn as a closed chain with a chord and a fan of diagonals, erased in white after
// one paced delay. It shares the path colour, the atom counter (its loop index), the phase
// flags and the emission and recorded atom positions (its vertex sets 2 and 3) with the laser
// sequence, so either can run inside the other's delay and find the state the other left.
class FreeMotionFigure {
public:
    inline static const QString kInvitation = QStringLiteral("C l i c k   m y !");

    FreeMotionFigure(Form1State& state, DrawingSurface& surface, PacedDelay& delay, Form1Controls& controls,
                     RunNesting& nesting, SecondsClock& clock, RandomSource& random);

    void Picture1_Click();
    void Command3_Click();

    void Цикл();
    void рисование();
    void Стирание();

private:
    void randomSetUp();
    void moveSet(Form1State::Column& x, Form1State::Column& y, Form1State::Column& vx, Form1State::Column& vy, int k);
    void drawLines(ColourValue colour);
    void printInvitation();
    float randomIn(float scale);

    Form1State& m_state;
    DrawingSurface& m_surface;
    PacedDelay& m_delay;
    Form1Controls& m_controls;
    RunNesting& m_nesting;
    SecondsClock& m_clock;
    RandomSource& m_random;
};
