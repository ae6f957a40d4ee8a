// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form1_controls.h"
#include "form1_state.h"

#include <QString>

// The level-diagram window without its widgets: the window variables and the handlers that
// concern the window as a whole.
class Form1Model {
public:
    Form1State& state() { return m_state; }
    const Form1State& state() const { return m_state; }

    void load();

    static QString speedLabelText(int scrollValue);
    static QString pointCountLabelText(int scrollValue);

private:
    Form1State m_state;
};
