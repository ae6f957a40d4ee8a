// SPDX-License-Identifier: GPL-2.0-or-later
#include "path_steps.h"

#include "wave_step.h"

#include <cmath>

// Plots wave steps along the path and leaves pathX and pathY at the last point, so consecutive
// steps join up. An erase therefore needs the position put back to its draw step's start first.
// Draw steps take their colour from the phase flags, erase steps use white.
void PathSteps::pumpingStep(ColourValue colour) {
    Form1State& s = m_state;
    runWaveStep(s.wavePhase, kWaveEnd, [&] {
        const double sine = std::sin(s.wavePhase);
        s.pathX = s.pathX + s.waveAmplitude * sine;
        s.pathY = s.pathY + s.pathStep;
        m_surface.setPoint(float(s.pathX), float(s.pathY), colour);
        m_surface.drawBoxBy(float(s.markerDx), float(s.markerDy), colour);
    });
}

void PathSteps::transitionStep(ColourValue colour, int boxDx, int boxDy) {
    Form1State& s = m_state;
    runWaveStep(s.wavePhase, kWaveEnd, [&] {
        const double sine = std::sin(s.wavePhase);
        // The swing grows with the atom counter: counter 3 and amplitude 10 move x by at most 15 a
        // pass. The counter must not change between drawing and erasing.
        const int reach = s.atomCounter * s.waveAmplitude;
        s.pathX = s.pathX + (reach * sine) / 2.0;
        s.pathY = s.pathY - s.pathStep;
        m_surface.setPoint(float(s.pathX), float(s.pathY), colour);
        m_surface.drawBoxBy(float(boxDx), float(boxDy), colour);
    });
}

void PathSteps::рис1() {
    applyPhaseColourRule(m_state);
    pumpingStep(m_state.pathColour);
}

void PathSteps::стир1() {
    pumpingStep(colours::kWhite);
}

void PathSteps::рис23() {
    applyPhaseColourRule(m_state);
    transitionStep(m_state.pathColour, m_state.markerDx, m_state.markerDy);
}

void PathSteps::стир23() {
    transitionStep(colours::kWhite, 2 * m_state.markerDx, 2 * m_state.markerDy);
}
