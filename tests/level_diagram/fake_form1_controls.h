// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form1_controls.h"

#include <QStringList>

// The level-diagram window's controls as plain values, with a log of what was written.
class FakeForm1Controls : public Form1Controls {
public:
    std::int16_t speed = 1;
    std::int16_t pointCount = 2;
    int speedChanges = 0;
    QString explanation = QStringLiteral("Label4");
    QStringList startStopTexts;

    std::int16_t speedValue() const override { return speed; }
    void setSpeedValue(std::int16_t value) override {
        // Writing the value already held is not counted: 1 over 1 adds nothing, 7 to 1 adds one.
        if (value != speed) {
            speed = value;
            ++speedChanges;
        }
    }
    std::int16_t pointCountValue() const override { return pointCount; }
    void setExplanationText(const QString& text) override { explanation = text; }
    void setStartStopText(const QString& text) override { startStopTexts << text; }
};
