#pragma once

#include <QSize>
#include <QString>
#include <array>

// The sixteen slides of the main window: where each lies and how large its picture is.
// A slide is shown at its picture's natural size, so the size here is also the size of its
// image control; the pictures are made to match it.
struct SlidePlace {
    int number;    // 1 to 16: slide N is the image control ImageN
    int leftTwips; // top-left corner inside the client area
    int topTwips;
    QSize pixelSize; // the picture's natural size
};

namespace slide_table {
constexpr int kSlideCount = 16;
// The slide whose picture the window opens with.
constexpr int kStartPictureSlide = 2;

const std::array<SlidePlace, kSlideCount>& slides();
const SlidePlace& slide(int number);
// ":/pictures/slide01.jpg" … ":/pictures/slide16.jpg"
QString resourcePath(int number);
} // namespace slide_table
