// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "colours.h"

#include <QStringList>
#include <cstdint>
#include <optional>

// The window variables of the demonstration window. The run flag and the cycle flag are
// always written together, the cycle flag first, with no events handled in between.
struct Form4State {
    bool runFlag = false;
    bool cycleFlag = false;

    // x of the pulse in twips: 4100 plus a multiple of 10, never above 11390.
    int pulsePosition = 0;
    // Empty until the laser button is first clicked; empty moves the pulse by nothing.
    std::optional<std::int16_t> pulseStep;
    int pulseLine = 0;
    ColourValue pulseColour = colours::kBlack;

    // Stored by Load, shown joined by the laser button.
    QStringList explanation;
};
