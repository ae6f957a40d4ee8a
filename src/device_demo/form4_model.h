// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "drawing_surface.h"
#include "form4_controls.h"
#include "form4_state.h"
#include "paced_delay.h"
#include "window_services.h"

#include <QString>

// The demonstration window without its widgets: its variables, its handlers and the three
// procedures of the emission pulse. A run lives inside the click handler that started it;
// every other handler runs inside the paced delay after a pulse advance, changes a flag and
// returns, and the loops see the flag at their next test.
class Form4Model {
public:
    static constexpr int kStartPosition = 4100;
    static constexpr int kPulseLine = 3320;
    static constexpr float kPulseRadius = 275.0f;
    static constexpr float kCaptionX = 6600.0f;
    static constexpr float kPumpCaptionY = 1000.0f;
    static constexpr float kEmissionCaptionY = 1500.0f;
    static constexpr std::int16_t kPulseStep = -10;

    // The beam button's two texts: it offers to switch the beam on, then off.
    static inline const QString kBeamOnText = QStringLiteral("Луч вкл");
    static inline const QString kBeamOffText = QStringLiteral("Луч выкл");

    Form4Model(Form4Controls& controls, DrawingSurface& surface, const WindowServices& services);

    Form4State& state() { return m_state; }
    const Form4State& state() const { return m_state; }
    const PacedDelay& delay() const { return m_delay; }

    // Handlers.
    void Form_Load();
    void Form_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void HScroll1_Change();
    void Image1_Click();

    // Procedures: the outer cycle, the pulse loop, the pulse advance and the paced delay.
    void Цикл();
    void излучение();
    void рис();
    void Задержка();

private:
    void setFlags(bool value);
    void printCaptions();

    Form4Controls& m_controls;
    DrawingSurface& m_surface;
    WindowServices m_services;
    Form4State m_state;
    PacedDelay m_delay;
};
