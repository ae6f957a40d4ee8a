// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form1_state.h"

// A wave step is a loop of passes over the wave phase, from 0 while the phase is at most the
// end, adding the double nearest 0.1 after every pass. The phase is accumulated, never
// computed from the pass number: its drift decides the pass count (20 for an end of 2, 51 for
// 5, 81 for 8, 101 for 10).
template <typename Pass> void runWaveStep(double& wavePhase, double end, Pass pass) {
    wavePhase = 0.0;
    while (wavePhase <= end) {
        pass();
        wavePhase += 0.1;
    }
}

// At the start of a draw step the phase flags choose the path colour; the flag tested last
// among those set wins, and with none set the colour stays as it was.
inline void applyPhaseColourRule(Form1State& state) {
    if (state.pumpingFlag)
        state.pathColour = colours::kGreen;
    if (state.transitionFlag)
        state.pathColour = colours::kMagenta;
    if (state.emissionFlag)
        state.pathColour = colours::kRed;
}
