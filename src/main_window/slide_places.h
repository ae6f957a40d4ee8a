// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <array>

// Where each of the sixteen slides of the main window lies and how large its picture is. The
// program places its image controls by this table and the picture generator paints each slide
// at the size given here, so the two cannot drift apart. A slide is shown at its picture's
// natural size, so the size is also the size of its image control.
struct SlidePlace {
    int number;    // 1 to 16: slide N is the image control ImageN
    int leftTwips; // top-left corner inside the client area
    int topTwips;
    QSize pixelSize; // the picture's natural size
};

namespace slide_table {
constexpr int kSlideCount = 16;

inline constexpr std::array<SlidePlace, kSlideCount> kSlides = {{
    {1, 120, 120, QSize(500, 358)},  // cutting head, sparks under the cut
    {2, 120, 240, QSize(399, 566)},  // laser-show figures; the start picture, clipped at the bottom
    {3, 120, 120, QSize(600, 400)},  // engraving lettering into a metal plate
    {4, 120, 120, QSize(632, 320)},  // stencil characters cut from a sheet
    {5, 120, 120, QSize(510, 356)},  // eye-surgery workstation
    {6, 120, 120, QSize(471, 314)},  // desktop engraver, wooden disc
    {7, 120, 120, QSize(472, 315)},  // cosmetic handpiece
    {8, 120, 120, QSize(600, 400)},  // skin treatment, eye shields
    {9, 120, 120, QSize(480, 309)},  // observatory domes, beam into the sky
    {10, 120, 120, QSize(500, 333)}, // star figure in a web of points
    {11, 120, 120, QSize(512, 384)}, // world map with fanned beams
    {12, 240, 120, QSize(488, 400)}, // theatre masks
    {13, 120, 120, QSize(512, 305)}, // concert show over a crowd
    {14, 120, 120, QSize(512, 341)}, // laser module, red beam
    {15, 120, 120, QSize(600, 450)}, // three pointers, dark
    {16, 120, 120, QSize(600, 450)}, // the same pointers, emitting
}};

// "slide01.jpg" … "slide16.jpg": the file under assets/ and, below ":/pictures/", the resource.
inline QString pictureFileName(int number) {
    return QStringLiteral("slide%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace slide_table
