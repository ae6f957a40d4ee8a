// SPDX-License-Identifier: GPL-2.0-or-later
#include "free_motion_figure.h"

#include "shared_texts.h"

#include <cmath>
#include <optional>

// Animates a chain of points by drawing a frame, waiting and drawing the same lines in white. A
// start sets runFlag and stays in Цикл until a click handled inside the delay clears it. Only
// Picture1_Click gives the points random places and velocities; Command3_Click continues with
// whatever the shared state holds.
FreeMotionFigure::FreeMotionFigure(Form1State& state, DrawingSurface& surface, PacedDelay& delay,
                                   Form1Controls& controls, RunNesting& nesting, SecondsClock& clock,
                                   RandomSource& random)
    : m_state(state), m_surface(surface), m_delay(delay), m_controls(controls), m_nesting(nesting), m_clock(clock),
      m_random(random) {}

void FreeMotionFigure::printInvitation() {
    m_surface.setPoint(100.0f, 150.0f, colours::kWhite);
    m_surface.print({kInvitation});
}

void FreeMotionFigure::Picture1_Click() {
    Form1State& s = m_state;
    std::optional<RunNesting::Scope> scope;
    // A click during a run ends it: runFlag is false when Цикл is reached below, so its loop makes
    // no pass. The points are still set anew, ready for the next start.
    if (s.runFlag) {
        s.runFlag = false;
        m_surface.clear();
        printInvitation();
    } else {
        // The scope sits in an optional outside the branch because it must last until Цикл
        // returns, while a stop takes none.
        scope.emplace(m_nesting.enter());
        if (!*scope)
            return;
        s.runFlag = true;
    }
    // Read before randomSetUp, which fills only this many points. Points added later by the scroll
    // bar start from what their entries already hold.
    s.pointCount = m_controls.pointCountValue();
    m_random.reseed(m_clock.seconds());
    s.transitionFlag = false;
    randomSetUp();
    Цикл();
}

void FreeMotionFigure::Command3_Click() {
    Form1State& s = m_state;
    if (!s.runFlag) {
        const RunNesting::Scope scope = m_nesting.enter();
        if (!scope)
            return;
        s.runFlag = true;
        m_controls.setStartStopText(shared_texts::kStop);
        Цикл();
        // The extra frame is never erased: it stays until the surface is cleared or repainted.
        рисование();
    } else {
        // Unlike a picture click, this stop does not clear the surface.
        s.runFlag = false;
        m_controls.setStartStopText(shared_texts::kStart);
        printInvitation();
    }
}

// Rounds down to a whole number: 0.99 with a scale of 70 gives 69, and 0 gives 0.
float FreeMotionFigure::randomIn(float scale) {
    return std::floor(m_random.next() * scale);
}

void FreeMotionFigure::randomSetUp() {
    Form1State& s = m_state;
    for (s.atomCounter = 1; s.atomCounter <= s.pointCount; s.atomCounter = s.atomCounter + 1) {
        const int k = s.atomCounter;
        entry(s.set1X, k) = randomIn(m_surface.width());
        entry(s.set1Y, k) = randomIn(m_surface.height());
        // Centres the velocity on zero, so points start in both directions: 69 becomes 34 and 0
        // becomes -35.
        entry(s.set1VelocityX, k) = randomIn(70.0f) - 35.0f;
        entry(s.set1VelocityY, k) = randomIn(70.0f) - 35.0f;
        // Sets 2 and 3 overwrite the laser sequence's positions. They are moved in each frame but
        // not drawn.
        entry(s.emissionX, k) = randomIn(m_surface.width());
        entry(s.emissionY, k) = randomIn(m_surface.height());
        entry(s.set2VelocityX, k) = randomIn(30.0f) - 15.0f;
        entry(s.set2VelocityY, k) = randomIn(30.0f) - 15.0f;
        entry(s.recordedX, k) = randomIn(m_surface.width());
        entry(s.recordedY, k) = randomIn(m_surface.height());
        entry(s.set3VelocityX, k) = randomIn(50.0f) - 25.0f;
        entry(s.set3VelocityY, k) = randomIn(50.0f) - 25.0f;
    }
}

void FreeMotionFigure::Цикл() {
    Form1State& s = m_state;
    s.pumpingFlag = true;
    while (s.runFlag) {
        // Taken once a frame, before drawing, so that Стирание covers the same lines. A new count
        // between the two would leave lines behind.
        s.pointCount = m_controls.pointCountValue();
        рисование();
        m_delay.run();
        Стирание();
    }
}

void FreeMotionFigure::moveSet(Form1State::Column& x, Form1State::Column& y, Form1State::Column& vx,
                               Form1State::Column& vy, int k) {
    // Strict tests and no clamping: a point on an edge keeps its velocity, one past it is drawn
    // there and comes back in the next frame.
    entry(x, k) = entry(x, k) + entry(vx, k);
    entry(y, k) = entry(y, k) + entry(vy, k);
    // A point 5 past the width with velocity 20 turns to -20 and is 15 inside in the next frame.
    if (entry(x, k) > m_surface.width() || entry(x, k) < 0)
        entry(vx, k) = -entry(vx, k);
    if (entry(y, k) > m_surface.height() || entry(y, k) < 0)
        entry(vy, k) = -entry(vy, k);
}

void FreeMotionFigure::рисование() {
    Form1State& s = m_state;
    // The speed bar also sets the thickness. Стирание keeps this pen, so the white lines are as
    // wide as the drawn ones.
    s.penWidth = m_controls.speedValue();
    m_surface.setPenWidth(s.penWidth);
    for (s.atomCounter = 1; s.atomCounter <= s.pointCount; s.atomCounter = s.atomCounter + 1) {
        const int k = s.atomCounter;
        moveSet(s.set1X, s.set1Y, s.set1VelocityX, s.set1VelocityY, k);
        moveSet(s.emissionX, s.emissionY, s.set2VelocityX, s.set2VelocityY, k);
        moveSet(s.recordedX, s.recordedY, s.set3VelocityX, s.set3VelocityY, k);
    }
    drawLines(s.pathColour);
}

void FreeMotionFigure::Стирание() {
    drawLines(ColourValue(m_state.eraseColour));
}

void FreeMotionFigure::drawLines(ColourValue colour) {
    Form1State& s = m_state;
    auto line = [&](int from, int to) {
        m_surface.drawLine(float(entry(s.set1X, from)), float(entry(s.set1Y, from)), float(entry(s.set1X, to)),
                           float(entry(s.set1Y, to)), colour);
    };
    // With 4 points the chain is 1-2, 2-3, 3-4, the chord is 1-3 and the fan is 4-1, 4-2, 4-3.
    const int last = s.pointCount;
    for (s.atomCounter = 1; s.atomCounter <= last - 1; s.atomCounter = s.atomCounter + 1)
        line(s.atomCounter, s.atomCounter + 1);
    // Needs at least 2 points: a count of 1 would read the unused entry 0, and 0 would make the
    // bounds check throw.
    line(1, last - 1);
    for (s.atomCounter = 1; s.atomCounter <= last - 1; s.atomCounter = s.atomCounter + 1)
        line(last, s.atomCounter);
}
