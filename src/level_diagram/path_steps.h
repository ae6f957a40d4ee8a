// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"
#include "form1_state.h"

// One wave step of the pumping path (рис1 draws, стир1 erases) or of the transition path
// (рис23, стир23): 81 points, each with its marker box, from the path position on. An erase
// step started where its draw step started repeats the same arithmetic and so falls on the
// same points to the last bit.
class PathSteps {
public:
    PathSteps(Form1State& state, DrawingSurface& surface) : m_state(state), m_surface(surface) {}

    static constexpr double kWaveEnd = 8.0;

    void рис1();
    void стир1();
    void рис23();
    void стир23();

private:
    void pumpingStep(ColourValue colour);
    void transitionStep(ColourValue colour, int boxDx, int boxDy);

    Form1State& m_state;
    DrawingSurface& m_surface;
};
