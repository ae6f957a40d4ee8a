// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The controls of the demonstration window that its handlers and procedures read and write.
// The window implements it with real widgets; tests with plain values.
class Form4Controls {
public:
    virtual ~Form4Controls() = default;
    virtual std::int16_t speedValue() const = 0;
    virtual void setSpeedLabelText(const QString& text) = 0;
    virtual void setStartStopText(const QString& text) = 0;
    virtual QString beamButtonText() const = 0;
    virtual void setBeamButtonText(const QString& text) = 0;
    virtual void setExplanationText(const QString& text) = 0;
    // The two device pictures inside the drawing surface; the beam-on one lies in front.
    virtual void setBeamOffPictureVisible(bool visible) = 0;
    virtual void setBeamOnPictureVisible(bool visible) = 0;
};
