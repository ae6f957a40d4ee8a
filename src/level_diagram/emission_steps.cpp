// SPDX-License-Identifier: GPL-2.0-or-later
#include "emission_steps.h"

#include "wave_step.h"

#include <cmath>

// Moves the five emission paths together, each pass shifting x by a shared sine and y by a fixed
// amount, and marks each new place. рис2 draws and стир2 repeats the motion in white.
void EmissionSteps::step(ColourValue pointColour) {
    Form1State& s = m_state;
    s.pointCount = m_controls.pointCountValue();
    runWaveStep(s.wavePhase, double(s.pointCount), [&] {
        const double sine = std::sin(s.wavePhase);
        for (int e = 1; e <= kPaths; ++e) {
            double& x = entry(s.emissionX, e);
            double& y = entry(s.emissionY, e);
            x = x + (sine * (s.waveAmplitude * s.atomCounter)) / 2.0;
            // With the laser sequence's pathStep of -2, y grows by 8 a pass, towards the n1 line.
            y = y - 4 * s.pathStep;
            m_surface.setPoint(float(x), float(y), pointColour);
            m_surface.drawBoxBy(float(s.markerDx), float(s.markerDy), s.pathColour);
        }
    });
}

void EmissionSteps::рис2() {
    applyPhaseColourRule(m_state);
    step(colours::kRed);
}

void EmissionSteps::стир2() {
    m_state.pathColour = colours::kWhite;
    step(colours::kWhite);
}
