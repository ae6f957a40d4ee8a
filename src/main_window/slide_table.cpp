// SPDX-License-Identifier: GPL-2.0-or-later
#include "slide_table.h"

namespace slide_table {

// Gives the slide table whole or by slide number, counted from 1.
const std::array<SlidePlace, kSlideCount>& slides() {
    return kSlides;
}

// at() throws std::out_of_range for 0 or 17.
const SlidePlace& slide(int number) {
    return kSlides.at(std::size_t(number - 1));
}

QString resourcePath(int number) {
    return QStringLiteral(":/pictures/") + pictureFileName(number);
}

} // namespace slide_table
