#pragma once

#include "picture_recipe.h"

// The sixteen slides, in two files: slide01.jpg … slide08.jpg and slide09.jpg … slide16.jpg.
std::vector<PictureRecipe> slidesOneToEight();
std::vector<PictureRecipe> slidesNineToSixteen();
