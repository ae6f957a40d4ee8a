// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture_recipe.h"

// The sixteen slides, in two files: slide01.jpg … slide08.jpg and slide09.jpg … slide16.jpg.
std::vector<PictureRecipe> slidesOneToEight();
std::vector<PictureRecipe> slidesNineToSixteen();

// Slide `number` as the program's slide table gives it (file name and natural size), painted
// by `paint` at that size.
PictureRecipe slideRecipe(int number, std::function<QImage(const QSize&)> paint);
