// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_recipe.h"
#include "slide_groups.h"
#include "slide_places.h"

std::vector<PictureRecipe> slidePictures() {
    std::vector<PictureRecipe> all = slidesOneToEight();
    for (PictureRecipe& recipe : slidesNineToSixteen())
        all.push_back(std::move(recipe));
    return all;
}

PictureRecipe slideRecipe(int number, std::function<QImage(const QSize&)> paint) {
    // Slides count from 1 and the table from 0: slide 9 reads entry 8.
    const QSize size = slide_table::kSlides.at(std::size_t(number - 1)).pixelSize;
    // The lambda runs after this function has returned, so it holds its own size and painter.
    return {slide_table::pictureFileName(number), size, [size, paint = std::move(paint)] { return paint(size); }};
}
