// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The controls of the level-diagram window that its procedures read and write. The window
// implements it with real widgets; tests with plain values.
class Form1Controls {
public:
    virtual ~Form1Controls() = default;
    virtual std::int16_t speedValue() const = 0;
    // Raises the speed scroll bar's change only when the value changes.
    virtual void setSpeedValue(std::int16_t value) = 0;
    virtual std::int16_t pointCountValue() const = 0;
    virtual void setExplanationText(const QString& text) = 0;
    virtual void setStartStopText(const QString& text) = 0;
};
