// SPDX-License-Identifier: GPL-2.0-or-later
#include "slide_viewer.h"

#include "twips.h"

SlideViewer::SlideViewer(QWidget* window) {
    for (const SlidePlace& place : slide_table::slides()) {
        auto* image = new ImageControl(loadPicture(slide_table::resourcePath(place.number)), place.leftTwips,
                                       place.topTwips, window);
        // The table gives the layout: a slide covers its area (slide 2 the badge picture)
        // even if its picture were to come out of another size.
        image->setGeometry(QRect(twips::point(place.leftTwips, place.topTwips), place.pixelSize));
        image->setObjectName(QStringLiteral("Image%1").arg(place.number));
        m_slides[std::size_t(place.number - 1)] = image;
    }
}

void SlideViewer::showStartPicture() {
    slide(1)->hide();
    slide(slide_table::kStartPictureSlide)->show();
    for (int number = 3; number <= slide_table::kSlideCount; ++number)
        slide(number)->hide();
}

void SlideViewer::switchTo(int scrollValue) {
    m_slideNumber = std::int16_t(scrollValue);
    for (int number = 1; number <= slide_table::kSlideCount; ++number)
        slide(number)->setVisible(number == m_slideNumber);
}
