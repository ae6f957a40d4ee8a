// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form4_controls.h"
#include "navigator.h"

// A navigator for a model measured without its window: it goes nowhere.
class QuietNavigator : public Navigator {
public:
    void showForm(FormId) override {}
    void hideForm(FormId) override {}
    void endProgram() override {}
};

// The demonstration's controls at speed value 10, the fastest pulse.
class PulseControls : public Form4Controls {
public:
    std::int16_t speedValue() const override { return 10; }
    void setSpeedLabelText(const QString&) override {}
    void setStartStopText(const QString&) override {}
    QString beamButtonText() const override { return {}; }
    void setBeamButtonText(const QString&) override {}
    void setExplanationText(const QString&) override {}
    void setBeamOffPictureVisible(bool) override {}
    void setBeamOnPictureVisible(bool) override {}
};
