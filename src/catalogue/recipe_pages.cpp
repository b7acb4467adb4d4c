/*
 * Looks up how the recipe book shows each dish and works out its groups from neighbouring dishes
 * with equal group pictures.
 */
#include "catalogue/recipe_pages.h"

#include <string_view>

#include "catalogue/restaurant.h"

namespace quillan {
namespace {

// An unknown dish gets an empty page, so its picture names are empty strings and not null.
RecipePage pageOf(int dish) {
    const Dish* row = runningOrFirstRestaurant().findDish(dish);
    return row ? row->page : RecipePage{};
}

} // namespace

std::string getRecipeThumbName(int dish, bool group) {
    const RecipePage page = pageOf(dish);
    return group ? page.groupPicture : page.thumbnail;
}

std::string getRecipeMainPanelName(int dish) {
    return pageOf(dish).panel;
}

// Group pictures A, A, B give {1, 0}. Only neighbours are compared, so a picture that returns
// after another one starts a new entry.
std::vector<int> getRSubitemList() {
    std::vector<int> followers;
    std::string_view group;
    for (int dish : runningOrFirstRestaurant().finalDishIds()) {
        const std::string_view picture = pageOf(dish).groupPicture;
        if (followers.empty() || picture != group)
            followers.push_back(0);
        else
            ++followers.back();
        group = picture;
    }
    return followers;
}

int getItemType(int dish) {
    const Dish* row = findRunningDish(dish);
    return row ? row->page.buttonStyle : 1;
}

} // namespace quillan
