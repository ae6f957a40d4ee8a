// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "form_window.h"
#include "window_services.h"

// The about window: a portrait and a square code picture. One serves the whole program; it is
// modeless, and only a click on its own background (or its close box) hides it again.
class Form3 : public FormWindow {
    Q_OBJECT
public:
    static constexpr QSize kPortraitSize{115, 140};
    static constexpr QSize kCodeSize{178, 178};

    explicit Form3(const WindowServices& services);

    // Image1 is the code picture, Image2 the portrait.
    ImageControl* image1() const { return m_image1; }
    ImageControl* image2() const { return m_image2; }

private:
    void Form_Click();

    WindowServices m_services;
    ImageControl* m_image2;
    ImageControl* m_image1;
};
