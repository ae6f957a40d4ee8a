// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"
#include "form1_controls.h"
#include "form1_state.h"

// One wave step of all five emission paths at once (рис2 draws, стир2 erases), with as many
// passes as the point-count scroll bar asks for at that call.
class EmissionSteps {
public:
    static constexpr int kPaths = 5;

    EmissionSteps(Form1State& state, DrawingSurface& surface, const Form1Controls& controls)
        : m_state(state), m_surface(surface), m_controls(controls) {}

    void рис2();
    void стир2();

private:
    void step(ColourValue pointColour);

    Form1State& m_state;
    DrawingSurface& m_surface;
    const Form1Controls& m_controls;
};
