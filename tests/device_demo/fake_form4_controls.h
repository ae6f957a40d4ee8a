// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form4_controls.h"
#include "form4_model.h"
#include "shared_texts.h"

// The demonstration window's controls as plain values, starting as the window is designed:
// both device pictures shown until Load hides the beam-on one.
class FakeForm4Controls : public Form4Controls {
public:
    std::int16_t speedValue() const override { return speed; }
    void setSpeedLabelText(const QString& text) override { speedLabel = text; }
    void setStartStopText(const QString& text) override { startStopText = text; }
    QString beamButtonText() const override { return beamText; }
    void setBeamButtonText(const QString& text) override { beamText = text; }
    void setExplanationText(const QString& text) override { explanationText = text; }
    void setBeamOffPictureVisible(bool visible) override { beamOffShown = visible; }
    void setBeamOnPictureVisible(bool visible) override { beamOnShown = visible; }

    std::int16_t speed = 10;
    QString speedLabel;
    QString startStopText = shared_texts::kStop;
    QString beamText = Form4Model::kBeamOnText;
    QString explanationText = QStringLiteral("Label4");
    bool beamOffShown = true;
    bool beamOnShown = true;
};
