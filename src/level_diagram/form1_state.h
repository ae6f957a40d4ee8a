// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "colours.h"

#include <QStringList>
#include <array>
#include <cstddef>

// The window variables of the level-diagram window. The laser sequence and the free-motion
// figure share them: the atom counter is the index of the figure's point loops, the emission
// and recorded atom positions are its vertex sets 2 and 3, and the path colour is its pen.
// A number never assigned reads as 0. Whole-number variables are held in int, which can hold
// every value they reach without overflow.
struct Form1State {
    // Arrays are indexed from 1; entry 0 is never used.
    static constexpr std::size_t kEntries = 200;
    using Column = std::array<double, kEntries + 1>;

    // Set by Load.
    QStringList explanation;
    double eraseColour = 0.0;
    ColourValue pathColour = colours::kBlack;

    // The moving point of the pumping and transition paths: x in double precision once a
    // wave step has moved it, y always a whole number.
    double pathX = 0.0;
    int pathY = 0;
    double savedPumpX = 0.0;
    int savedPumpY = 0;
    int markerDx = 0;
    int markerDy = 0;
    int pathStep = 0;
    int waveAmplitude = 0;
    int atomCounter = 0;
    // Accumulated by repeated addition of 0.1; never computed from the pass number.
    double wavePhase = 0.0;

    bool pumpingFlag = false;
    bool transitionFlag = false;
    bool emissionFlag = false;

    Column emissionX{};
    Column emissionY{};
    Column recordedX{};
    Column recordedY{};

    int pointCount = 0;

    // The free-motion figure.
    bool runFlag = false;
    int penWidth = 0;
    Column set1X{};
    Column set1Y{};
    Column set1VelocityX{};
    Column set1VelocityY{};
    Column set2VelocityX{};
    Column set2VelocityY{};
    Column set3VelocityX{};
    Column set3VelocityY{};
};

// Bounds-checked entry k (1..200) of a position array.
inline double& entry(Form1State::Column& column, int k) {
    return column.at(std::size_t(k));
}
