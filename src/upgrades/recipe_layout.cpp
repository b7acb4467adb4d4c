/*
 * Computes which dishes belong together and where their pictures, buttons and panels stand.
 * recipeGroups() turns a list of variant counts into ranges of dish ids. The position functions
 * combine common coordinates with the exceptions for the running truck, looked up afresh at each
 * call, so they follow RunningTruck and hold no state.
 */
#include "upgrades/recipe_layout.h"

#include <algorithm>

#include "catalogue/item_ranges.h"
#include "catalogue/recipe_pages.h"
#include "catalogue/restaurant.h"
#include "records/running.h"

namespace quillan {
namespace {

struct RecipeLayout {
    int truck = 0;
    Vec2 groupPictureOffset{-6, 0};
    /// The first dishes of the groups whose buttons stand closer together.
    ShortList crowdedGroups;
    ShortList withoutButton;
    /// Their buttons close the gap that one without a button leaves.
    ShortList movedLeft;
    ShortList loweredPanels;
};

constexpr RecipeLayout kUsualLayout;
// Fields left out keep the defaults of RecipeLayout: truck 5 still has the picture offset {-6, 0},
// whereas truck 4 sets it to zero. A truck without an entry, such as 3, gets kUsualLayout.
constexpr RecipeLayout kOwnLayouts[] = {
    {.truck = 1, .groupPictureOffset = {-8, 0}, .loweredPanels = {502}},
    {.truck = 2, .groupPictureOffset = {8, 3}, .loweredPanels = {509}},
    {.truck = 4, .groupPictureOffset = {0, 0}},
    {.truck = 5, .crowdedGroups = {510}},
    {.truck = 6, .withoutButton = {509, 514}, .movedLeft = {510}},
    {.truck = 9, .crowdedGroups = {508}},
    {.truck = 10, .loweredPanels = {511}},
    {.truck = 11, .withoutButton = {508, 510, 512, 514}, .movedLeft = {509, 513}},
    {.truck = 13, .loweredPanels = {509}},
    {.truck = 14, .loweredPanels = {508}},
    {.truck = 22, .loweredPanels = {510, 511}},
};

struct ButtonRow {
    Vec2 first;
    float step;
};

// The third button of a group stands at x 523 + 2 * 126 = 775, or in a crowded row at 503 + 2 *
// 106 = 715.
constexpr ButtonRow kUsualRow{{523, 467}, 126};
constexpr ButtonRow kCrowdedRow{{503, 467}, 106};

struct PageLayout {
    Vec2 panel, loweredPanel, separator;
};

constexpr PageLayout kPageOfOneDish{{698, 464}, {698, 414}, {710, 414}};
constexpr PageLayout kPageWithVariants{{699, 370}, {700, 321}, {710, 322}};

const RecipeLayout& runningLayout() {
    for (const RecipeLayout& layout : kOwnLayouts)
        if (layout.truck == RunningTruck)
            return layout;
    return kUsualLayout;
}

const PageLayout& pageLayout(DishGroup group) {
    return group.variants > 0 ? kPageWithVariants : kPageOfOneDish;
}

bool lists(const ShortList& dishes, int dish) {
    return std::find(dishes.begin(), dishes.end(), dish) != dishes.end();
}

} // namespace

std::vector<DishGroup> recipeGroups() {
    // Must stay ahead of the read of FinalRecipeStart below.
    setRecipeLoopValue();
    std::vector<DishGroup> groups;
    int dish = FinalRecipeStart;
    for (const int variants : getRSubitemList()) {
        groups.push_back({dish, variants});
        // The extra 1 is the group's first dish itself. From 501, variant counts 2, 0 and 3 give
        // groups starting at 501, 504 and 505.
        dish += variants + 1;
    }
    return groups;
}

Vec2 groupPictureOffset() {
    return runningLayout().groupPictureOffset;
}

Vec2 variantButtonPosition(DishGroup group, int dish) {
    const RecipeLayout& layout = runningLayout();
    if (lists(layout.withoutButton, dish))
        return kParked;
    // Crowding is looked up by the group's first dish, the other lists by the dish itself.
    const ButtonRow& row = lists(layout.crowdedGroups, group.first) ? kCrowdedRow : kUsualRow;
    // On truck 6, in a group starting at 508, dish 509 is parked and 510 gets place 2 - 1 = 1, the
    // spot 509 would have had.
    const int place = dish - group.first - (lists(layout.movedLeft, dish) ? 1 : 0);
    return row.first + Vec2{row.step * static_cast<float>(place), 0};
}

Vec2 recipePanelPosition(DishGroup group, int dish) {
    const PageLayout& page = pageLayout(group);
    // On truck 1, dish 502 as a group of its own has its panel at y 414 instead of 464.
    return lists(runningLayout().loweredPanels, dish) ? page.loweredPanel : page.panel;
}

Vec2 separatorPosition(DishGroup group) {
    return pageLayout(group).separator;
}

} // namespace quillan
