// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "slide_places.h"

// The sixteen slides of the main window, as the program reads them.
namespace slide_table {
// The slide whose picture the window opens with.
constexpr int kStartPictureSlide = 2;

const std::array<SlidePlace, kSlideCount>& slides();
const SlidePlace& slide(int number);
// ":/pictures/slide01.jpg" … ":/pictures/slide16.jpg"
QString resourcePath(int number);
} // namespace slide_table
