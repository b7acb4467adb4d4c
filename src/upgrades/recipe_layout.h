#pragma once

#include <vector>

#include "engine/geometry.h"

// Where the running restaurant's dishes stand in the recipe book.

namespace quillan {

/// A dish and the variants whose ids follow it.
struct DishGroup {
    int first;
    int variants;
};

std::vector<DishGroup> recipeGroups();

/// From the middle of a side button's right edge.
Vec2 groupPictureOffset();
/// Off the screen for a variant that has no button.
Vec2 variantButtonPosition(DishGroup group, int dish);
Vec2 recipePanelPosition(DishGroup group, int dish);
Vec2 separatorPosition(DishGroup group);

} // namespace quillan
