#include "picture_recipe.h"
#include "slide_groups.h"

std::vector<PictureRecipe> slidePictures() {
    std::vector<PictureRecipe> all = slidesOneToEight();
    for (PictureRecipe& recipe : slidesNineToSixteen())
        all.push_back(std::move(recipe));
    return all;
}
