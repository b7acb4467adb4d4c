/*
 * Presents the recipes as a list of groups on the left and a page for the open group beside it.
 * Tapping a side button goes to openGroup(), which rebuilds the page and ends in showRecipe();
 * tapping a variant goes straight to showRecipe(). That method swaps the picture and passes the
 * dish to UpdatePracticeBTN(), which stores it in chosenDish_ for the practice button. groups_ and
 * sideButtons_ share one index, and groups_ must not be empty, because openGroup_ starts as its
 * front.
 */
#include "upgrades/recipe_screen.h"

#include "catalogue/kitchen_upgrades.h"
#include "catalogue/recipe_pages.h"
#include "core/menu_bar.h"
#include "core/scroll_bar.h"
#include "core/tap_effects.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "play/level_panel.h"
#include "records/items.h"
#include "records/language.h"
#include "records/running.h"
#include "upgrades/practice.h"

namespace quillan {
namespace {

constexpr Vec2 kListAt{124, 154};
constexpr Size kListWindow{320, 370};
constexpr float kRowHeight = 95;
/// Of the left edge, from the list's upper left corner.
constexpr Vec2 kFirstSideButtonAt{10, -45};
constexpr Vec2 kPracticeAt{693, 168};
constexpr float kRecipeScale = 0.9f;
constexpr Color kLockedTint{170, 170, 170};

std::string sideButtonPicture(DishGroup group, bool open) {
    return format(open ? "NewReciSideBigButton_New_%d_2.png" : "NewReciSideBigButton_New_%d_1.png",
                  getItemType(group.first));
}

const char* variantButtonPicture(bool chosen) {
    return chosen ? "NewReciSubButton_1.png" : "NewReciSubButton_0.png";
}

bool isOpen(int dish) {
    return getItemLevel(RunningCountry, RunningTruck, dish) >= 1;
}

/// The level is counted across all restaurants.
std::string unlockText(int dish) {
    // Country 1 adds nothing; in country 3, a dish opening at level 5 reads 5 + 2 * kLevelCount.
    const int level = getItemUnlockLevel(RunningCountry, RunningTruck, dish, 1) + kLevelCount * (RunningCountry - 1);
    return format("%s %d", MultiLanguage("Unlock At Level").c_str(), level);
}

} // namespace

RecipeScreen::RecipeScreen() : Popup({.panel = "NewUIPopupBG12.png", .panelAt = {548, 360}, .swallows = isPlayArea}) {
    addTitle("RECIPE", 50, {230, 60}, {490, 426});
    addCloseButton("NewUIPopupClose4.png", {960, 552});
    ScrollView* list = createPlayarea();
    page_ = inner()->add<Node>({});
    addPracticeButton();
    // Sets chosenDish_ from its initial 0 to a real dish, as the practice button is already there
    // while the first group waits to be opened.
    UpdatePracticeBTN(openGroup_.first);

    // The list starts at one end and glides to the other, which shows that it scrolls. The first
    // group opens at the same moment, 0.2 seconds in.
    list->scrollToPercent(100);
    after(0.2f, [this, list] {
        list->scrollToPercent(0, 0.3f);
        openGroup(0);
    });
}

ScrollView* RecipeScreen::createPlayarea() {
    const Size content{kListWindow.width, kRowHeight * static_cast<float>(groups_.size())};
    auto* list = inner()->add<ScrollView>({.at = kListAt}, ScrollView::Direction::Vertical, kListWindow, content);
    for (int index = 0; index < std::ssize(groups_); ++index)
        addSideButton(list, index);
    addScrollBar(list, 4);
    return list;
}

void RecipeScreen::addSideButton(ScrollView* list, int index) {
    const DishGroup group = groups_[index];
    auto* button = list->content()->add<Button>({}, sideButtonPicture(group, false),
                                                [this, index] { SideBigButtonPressed(index); });
    // Rows are measured down from the top of the content. With 5 groups it is 475 high, so index 2
    // has its top at 285 and its button at y 240.
    const float top = list->content()->height() - kRowHeight * static_cast<float>(index);
    // Half the width is added so that the left edge stays at 10 whatever the picture's size.
    button->setPosition(kFirstSideButtonAt + Vec2{button->width() / 2, top});
    const float middle = button->centre().y;
    addSprite(button, getRecipeThumbName(group.first, true),
              {.at = Vec2{button->width(), middle} + groupPictureOffset(), .anchor = {1, 0.5f}});
    createLabelTTF(button, getItemName(group.first),
                   {.size = 30, .box = {120, button->height() - 20}, .at = {80, middle + 3}});
    // Appended in the order of groups_, which openGroup() relies on when it pairs the two by
    // index.
    sideButtons_.push_back(button);
}

void RecipeScreen::addPracticeButton() {
    practiceButton_ = addSprite(inner(), "NewRecipePracticeBTN.png", {.at = kPracticeAt, .hidden = isPlayArea});
    practiceCaption_ = addCaption(practiceButton_, "Practice", 45, {practiceButton_->width() / 6, 25}, {0, 3});
    // Reads chosenDish_ at the time of the tap, so the button need not be rebuilt when another
    // dish is shown. Touch is disabled first, so that a second tap cannot start the practice
    // again.
    const auto practise = [this] {
        DisableTouch();
        startPractice(chosenDish_);
    };
    // A locked dish stays tappable to look at, but the condition keeps it from being practised.
    onTap(practiceButton_, practise, {.when = [this] { return isOpen(chosenDish_); }});
}

void RecipeScreen::SideBigButtonPressed(int index) {
    if (isLocked())
        return;
    TapEffect(sideButtons_[index]);
    Sound_TapSound();
    openGroup(index);
}

void RecipeScreen::SmallThumbPressed(Button* button, int dish) {
    if (isLocked())
        return;
    TapEffect(button);
    Sound_TapSound();
    showRecipe(dish);
}

void RecipeScreen::openGroup(int index) {
    openGroup_ = groups_[index];
    for (int each = 0; each < std::ssize(groups_); ++each)
        sideButtons_[each]->setTexture(sideButtonPicture(groups_[each], each == index));

    // The variant buttons and recipe_ are children of the page. Their pointers are therefore
    // cleared or replaced straight after this, before showRecipe() uses them.
    page_->removeChildren();
    variantButtons_.clear();
    addSprite(page_, "RecipeSmallSaprater1.png", separatorPosition(openGroup_));
    recipe_ = addSprite(page_, "", {.scale = kRecipeScale});
    if (openGroup_.variants > 0)
        for (int variant = 0; variant <= openGroup_.variants; ++variant)
            addVariantButton(openGroup_.first + variant);
    showRecipe(openGroup_.first);
}

void RecipeScreen::addVariantButton(int dish) {
    // A variant without a visible button still gets one, parked off the screen. Skipping it would
    // shift variantButtons_ against the dish ids that showRecipe() counts along.
    auto* button = page_->add<Button>({.at = variantButtonPosition(openGroup_, dish)}, variantButtonPicture(false));
    // Set after creation because the handler needs the pointer to the button itself.
    button->setOnTap([this, button, dish] { SmallThumbPressed(button, dish); });
    addSprite(button, getRecipeThumbName(dish, false), button->centre());
    variantButtons_.push_back(button);
}

void RecipeScreen::showRecipe(int dish) {
    recipe_->setTexture(getRecipeMainPanelName(dish));
    recipe_->setPosition(recipePanelPosition(openGroup_, dish));
    int variant = openGroup_.first;
    // Button and dish id advance together from the group's first dish: with 504 first and 505
    // chosen, the second button is highlighted.
    for (Button* button : variantButtons_)
        button->setTexture(variantButtonPicture(variant++ == dish));
    UpdatePracticeBTN(dish);
}

void RecipeScreen::UpdatePracticeBTN(int dish) {
    // Keeps the button's action, caption and tint on the same dish, so a change of dish has to go
    // through here.
    chosenDish_ = dish;
    practiceCaption_->setText(isOpen(dish) ? MultiLanguage("Practice") : unlockText(dish));
    practiceButton_->setTint(isOpen(dish) ? kWhite : kLockedTint);
}

void RecipeScreen::close() {
    restoreVolumes();
    if (auto* bar = dynamic_cast<MenuBar*>(parent()))
        return bar->AddLevelscreen();
    if (auto* levelPanel = dynamic_cast<LevelPanel*>(parent()))
        levelPanel->ResumeAllActivity();
    Popup::close();
}

} // namespace quillan
