#include "paint_helpers.h"
#include "picture_recipe.h"

std::vector<PictureRecipe> slidePictures() { return {}; }
