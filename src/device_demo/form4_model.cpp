// SPDX-License-Identifier: GPL-2.0-or-later
#include "form4_model.h"

#include "number_text.h"
#include "shared_texts.h"

// Runs the emission pulse and answers the window's clicks. A start sets both flags through
// setFlags and enters Цикл, which calls излучение, which alternates рис and Задержка until a flag
// is cleared. The click that clears it is handled inside the delay, so the loops unwind only after
// that handler returns. The delay gets a callback for the speed, so it can read the scroll bar's
// current value.
Form4Model::Form4Model(Form4Controls& controls, DrawingSurface& surface, const WindowServices& services)
    : m_controls(controls), m_surface(surface), m_services(services),
      m_delay(services.clock, services.pump, [this] { return m_controls.speedValue(); }) {}

// Clearing runFlag alone would leave Цикл spinning: излучение would return at once without a
// delay, so no click could come to clear cycleFlag.
void Form4Model::setFlags(bool value) {
    m_state.cycleFlag = value;
    m_state.runFlag = value;
}

void Form4Model::Form_Load() {
    m_state.explanation = shared_texts::explanationSentences();
    m_controls.setBeamOnPictureVisible(false);
}

// Goes further than Command1_Click: the pictures return to beam-off, so the window shows that
// state when it is next opened.
void Form4Model::Form_Click() {
    m_services.navigator.hideForm(FormId::Form4);
    m_services.navigator.showForm(FormId::Form2);
    m_controls.setBeamOnPictureVisible(false);
    m_controls.setBeamOffPictureVisible(true);
    setFlags(false);
}

void Form4Model::Command1_Click() {
    m_services.navigator.hideForm(FormId::Form4);
    m_services.navigator.showForm(FormId::Form2);
    setFlags(false);
}

// A click during a run starts a second Цикл inside the first one's delay. Both work on m_state, so
// cleared flags end the inner loops and are then seen by the outer ones.
void Form4Model::Command2_Click() {
    // A start past the bound on nested runs is dropped whole: the run in progress goes on
    // as if the click had not come.
    auto scope = m_services.nesting.enter();
    if (!scope)
        return;
    m_controls.setBeamOnPictureVisible(false);
    m_controls.setBeamOffPictureVisible(true);
    setFlags(true);
    // рис subtracts speed times step, so a negative step moves the pulse to larger x: at speed 3
    // it goes from 4100 to 4130.
    m_state.pulseStep = kPulseStep;
    m_controls.setStartStopText(shared_texts::kStop);
    m_controls.setExplanationText(m_state.explanation.join(QString()));
    m_surface.clear();
    Цикл();
}

void Form4Model::Command3_Click() {
    if (m_state.cycleFlag) {
        m_controls.setBeamOffPictureVisible(true);
        setFlags(false);
        m_controls.setStartStopText(shared_texts::kStart);
        m_controls.setBeamOffPictureVisible(false);
        m_surface.clear();
        m_controls.setBeamOffPictureVisible(true);
        m_controls.setBeamOnPictureVisible(false);
        return;
    }
    // Only a start counts against the bound; a stop must always get through.
    auto scope = m_services.nesting.enter();
    if (!scope)
        return;
    // This start neither clears the surface nor sets the step; the pulse moves by whatever step
    // the last laser click left.
    m_controls.setBeamOffPictureVisible(true);
    setFlags(true);
    m_controls.setStartStopText(shared_texts::kStop);
    Цикл();
}

void Form4Model::Command4_Click() {
    // The button text is the only record of the beam state. Any text other than kBeamOnText takes
    // the branch that switches the beam off.
    if (m_controls.beamButtonText() == kBeamOnText) {
        m_controls.setBeamButtonText(kBeamOffText);
        m_controls.setBeamOffPictureVisible(false);
        m_controls.setBeamOnPictureVisible(true);
        setFlags(false);
    } else {
        m_controls.setBeamButtonText(kBeamOnText);
        m_controls.setBeamOnPictureVisible(false);
        m_controls.setBeamOffPictureVisible(true);
    }
}

void Form4Model::HScroll1_Change() {
    m_controls.setSpeedLabelText(number_text::plain(m_controls.speedValue()));
}

void Form4Model::Image1_Click() {
    m_services.navigator.showForm(FormId::Form3);
}

void Form4Model::printCaptions() {
    // The black point only places the current position; it cannot be seen on black.
    m_surface.setForegroundColour(colours::kWhite);
    m_surface.setPoint(kCaptionX, kPumpCaptionY, colours::kBlack);
    m_surface.print({shared_texts::kPumpCaption});
    m_surface.setForegroundColour(colours::kWhite);
    m_surface.setPoint(kCaptionX, kEmissionCaptionY, colours::kBlack);
    m_surface.print({shared_texts::kEmissionCaption});
}

// The position is reset before the loop, so a start after a stop begins again at 4100.
void Form4Model::Цикл() {
    m_state.pulsePosition = kStartPosition;
    while (m_state.cycleFlag) {
        printCaptions();
        излучение();
    }
}

void Form4Model::излучение() {
    m_controls.setBeamOnPictureVisible(true);
    while (m_state.runFlag) {
        // Drawing comes before the delay, so a flag cleared during the delay is tested before
        // another circle appears.
        рис();
        Задержка();
    }
}

void Form4Model::рис() {
    m_state.pulseColour = colours::kPulseRed;
    const std::int16_t speed = m_controls.speedValue();
    // The move comes before the edge test, so no circle is drawn at or past the width.
    m_state.pulsePosition -= int(speed) * int(m_state.pulseStep.value_or(0));
    // Clearing also wipes the captions, hence the reprint. The circle is then drawn at 4100 in the
    // same call.
    if (double(m_state.pulsePosition) >= double(m_surface.width())) {
        m_surface.clear();
        printCaptions();
        m_state.pulsePosition = kStartPosition;
        m_controls.setBeamOnPictureVisible(true);
    }
    m_state.pulseLine = kPulseLine;
    // drawCircle takes no coordinates, so the point set here is its centre.
    m_surface.setPoint(float(m_state.pulsePosition), float(m_state.pulseLine), m_state.pulseColour);
    m_surface.drawCircle(kPulseRadius, m_state.pulseColour);
}

void Form4Model::Задержка() {
    m_delay.run();
}
