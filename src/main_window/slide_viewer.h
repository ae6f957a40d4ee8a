// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "slide_table.h"

#include <array>
#include <cstdint>
#include <vector>

// The slides of the main window: sixteen image controls, one picture each, decoded once when
// the viewer is made. Afterwards a change of slide only changes which control is visible.
class SlideViewer {
public:
    explicit SlideViewer(QWidget* window);

    // Slide 1 to 16 (the control ImageN).
    ImageControl* slide(int number) const { return m_slides.at(std::size_t(number - 1)); }

    // The start state: the start picture alone. The selector is left where it stands.
    void showStartPicture();
    // Shows slide N alone, whatever was shown before.
    void switchTo(int scrollValue);

    std::int16_t slideNumber() const { return m_slideNumber; }

private:
    std::array<ImageControl*, slide_table::kSlideCount> m_slides{};
    std::int16_t m_slideNumber = 0;
};
