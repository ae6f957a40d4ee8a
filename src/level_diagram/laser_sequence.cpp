// SPDX-License-Identifier: GPL-2.0-or-later
#include "laser_sequence.h"

#include "shared_texts.h"

namespace {
constexpr float kLevelLineLeft = 100.0f;
constexpr float kLevelLineLength = 5000.0f;
// The loop limits 300, 2450 and 5800 further down belong to these levels but are written as plain
// numbers, so a level and its limit must be changed together.
constexpr float kLevelN3 = 300.0f;
constexpr float kLevelN2 = 2500.0f;
constexpr float kLevelN1 = 5800.0f;
constexpr int kAtoms = 5;
constexpr int kPumpStartX = 150;
// The pump path starts on the n1 line, so this has to equal kLevelN1.
constexpr int kPumpStartY = 5800;
} // namespace

// The two path helpers work on the same state, which is how the loops here see the coordinates
// they move.
LaserSequence::LaserSequence(Form1State& state, DrawingSurface& surface, PacedDelay& delay, Form1Controls& controls,
                             RunNesting& nesting)
    : m_state(state), m_surface(surface), m_delay(delay), m_controls(controls), m_nesting(nesting),
      m_paths(state, surface), m_emission(state, surface, controls) {}

// Picks the Russian noun form for the number: 1 атом, 2 to 4 атома, 5 атомов. Other values give an
// empty string. The leading space parts the word from the number.
QString LaserSequence::atomWord(int atomCounter) {
    if (atomCounter >= 2 && atomCounter <= 4)
        return QStringLiteral(" атома");
    if (atomCounter == 1)
        return QStringLiteral(" атом");
    if (atomCounter == 5)
        return QStringLiteral(" атомов");
    return QString();
}

void LaserSequence::printAt(float x, float y, std::initializer_list<PrintItem> items) {
    m_surface.setForegroundColour(colours::kBlack);
    // The white point cannot be seen on the white surface; it only sets where the text begins.
    m_surface.setPoint(x, y, colours::kWhite);
    m_surface.print(items);
}

void LaserSequence::levelLinesWithLabels() {
    const std::pair<float, const char*> levels[] = {{kLevelN3, "n3"}, {kLevelN2, "n2"}, {kLevelN1, "n1"}};
    for (const auto& [y, label] : levels) {
        m_surface.setPoint(kLevelLineLeft, y, colours::kBlack);
        m_surface.drawLineBy(kLevelLineLength, 0.0f);
        // The offset counts from the current position, so this must directly follow the line.
        m_surface.setPointBy(100.0f, -100.0f, colours::kWhite);
        m_surface.print({label});
    }
}

// The pump path crosses n2 and ends at n3, and erasing it in white cuts gaps in both lines; this
// closes them.
void LaserSequence::upperLevelLines() {
    m_surface.setPoint(kLevelLineLeft, kLevelN3, colours::kBlack);
    m_surface.drawLineBy(kLevelLineLength, 0.0f);
    m_surface.setPoint(kLevelLineLeft, kLevelN2, colours::kBlack);
    m_surface.drawLineBy(kLevelLineLength, 0.0f);
}

// Takes five atoms one after another through накачка and переход32, each of which draws a path and
// then erases it, and finally lets all five emit together in излучение. The handler returns only
// at the end. A second click during a delay starts a nested sequence on the same state, if the
// nesting bound allows it.
void LaserSequence::Command2_Click() {
    const RunNesting::Scope scope = m_nesting.enter();
    if (!scope)
        return;
    Form1State& s = m_state;
    s.waveAmplitude = 5;
    s.pathStep = -2;
    s.markerDx = -40;
    s.markerDy = -40;
    m_controls.setExplanationText(s.explanation.join(QString()));
    m_controls.setSpeedValue(1);
    m_surface.clear();

    // The counter is kept in the shared state because переход32 stores the atom's end place under
    // it.
    for (s.atomCounter = 1; s.atomCounter <= kAtoms; s.atomCounter = s.atomCounter + 1) {
        // The white " атомав" covers both " атом" and " атома", and so removes the last count.
        m_surface.setForegroundColour(colours::kWhite);
        m_surface.setPoint(100.0f, 5850.0f, colours::kWhite);
        m_surface.print({s.atomCounter - 1, " атомав"});
        m_surface.setForegroundColour(colours::kBlack);
        m_surface.setPoint(100.0f, 5850.0f, colours::kWhite);
        m_surface.print({s.atomCounter, atomWord(s.atomCounter)});

        s.pathX = kPumpStartX;
        s.pathY = kPumpStartY;
        printAt(5000.0f, 2000.0f, {shared_texts::kPumpCaption});
        накачка();
        upperLevelLines();
        m_surface.setPoint(float(s.pathX), float(s.pathY), colours::kBlack);
        m_surface.drawBoxBy(float(s.markerDx), float(s.markerDy), s.pathColour);
        переход32();
    }

    printAt(5000.0f, 2700.0f, {shared_texts::kEmissionCaption});
    излучение();
    // The white pass has gone over the end places, so the five markers are put back in red.
    for (int e = 1; e <= kAtoms; ++e) {
        m_surface.setPoint(float(entry(s.emissionX, e)), float(entry(s.emissionY, e)), colours::kRed);
        m_surface.drawBoxBy(float(s.markerDx), float(s.markerDy), colours::kRed);
    }
    levelLinesWithLabels();
    printAt(5500.0f, 6100.0f, {5, " квантов"});
}

// Draws the pump path from n1 up to n3, then erases it. Both loops end only because each path step
// lowers pathY.
void LaserSequence::накачка() {
    Form1State& s = m_state;
    s.pumpingFlag = true;
    s.transitionFlag = false;
    s.emissionFlag = false;
    levelLinesWithLabels();
    while (s.pathY > 300) {
        m_delay.run();
        m_paths.рис1();
    }
    // переход32 starts from this end twice, once to draw and once to erase.
    s.savedPumpX = s.pathX;
    s.savedPumpY = s.pathY;
    // The erase loop starts where the draw loop started, so it retraces it and ends on the
    // saved pump end.
    s.pathX = kPumpStartX;
    s.pathY = kPumpStartY;
    while (s.pathY > 300) {
        m_delay.run();
        m_paths.стир1();
    }
}

void LaserSequence::переход32() {
    Form1State& s = m_state;
    s.transitionFlag = true;
    s.pumpingFlag = false;
    s.emissionFlag = false;
    levelLinesWithLabels();
    m_surface.setPoint(float(s.pathX), float(s.pathY), colours::kBlack);
    m_surface.drawBoxBy(float(s.markerDx), float(s.markerDy), colours::kGreen);

    s.pathX = s.savedPumpX;
    s.pathY = s.savedPumpY;
    // The pump loop stops at the first y not above 300, so the lower bound of 200 leaves room for
    // an overshoot. An end below 200 would skip both loops.
    while (s.pathY >= 200 && s.pathY <= 2450) {
        m_delay.run();
        m_paths.рис23();
    }
    s.pathX = s.savedPumpX;
    s.pathY = s.savedPumpY;
    while (s.pathY >= 200 && s.pathY <= 2450) {
        m_delay.run();
        m_paths.стир23();
    }
    // No point first: the marker starts at the far corner of the last erase box.
    m_surface.drawBoxBy(float(s.markerDx), float(s.markerDy), s.pathColour);
    // Two copies are kept: излучение moves the emission one and restores it from the recorded one.
    entry(s.emissionX, s.atomCounter) = s.pathX;
    entry(s.emissionY, s.atomCounter) = s.pathY;
    entry(s.recordedX, s.atomCounter) = s.pathX;
    entry(s.recordedY, s.atomCounter) = s.pathY;
}

// Leaves atomCounter at 6, which EmissionSteps multiplies into the swing: with amplitude 5, a sine
// of 1 shifts x by 5 * 6 / 2 = 15.
void LaserSequence::copyRecordedToEmission() {
    Form1State& s = m_state;
    for (s.atomCounter = 1; s.atomCounter <= kAtoms; s.atomCounter = s.atomCounter + 1) {
        entry(s.emissionX, s.atomCounter) = entry(s.recordedX, s.atomCounter);
        entry(s.emissionY, s.atomCounter) = entry(s.recordedY, s.atomCounter);
    }
}

void LaserSequence::излучение() {
    Form1State& s = m_state;
    s.transitionFlag = false;
    s.pumpingFlag = false;
    s.emissionFlag = true;
    copyRecordedToEmission();
    // All paths get the same y change in a step, so testing the first one is enough.
    while (entry(s.emissionY, 1) <= 5800) {
        m_delay.run();
        m_emission.рис2();
        // The paths begin next to n2 and may draw over it, so the line is renewed after each step.
        m_surface.setPoint(kLevelLineLeft, kLevelN2, colours::kBlack);
        m_surface.drawLineBy(kLevelLineLength, 0.0f);
    }
    // Puts the paths back at their start, so the erase loop covers the same way down. Without it
    // the loop would find y past 5800 and erase nothing.
    copyRecordedToEmission();
    while (entry(s.emissionY, 1) <= 5800) {
        m_delay.run();
        m_emission.стир2();
    }
}
