// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// One picture the program carries, or one size of its icon: the file it is saved as under
// assets/ (a PNG with its transparency when the name ends in .png, else a JPEG), its exact
// natural size in pixels, and the code that paints it.
struct PictureRecipe {
    QString fileName;
    QSize size;
    std::function<QImage()> paint;
};

// Each group lives in its own source file.
std::vector<PictureRecipe> badgePictures();
std::vector<PictureRecipe> devicePictures();
std::vector<PictureRecipe> aboutPictures();
std::vector<PictureRecipe> slidePictures();
std::vector<PictureRecipe> iconPictures();
