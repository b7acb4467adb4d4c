#pragma once

#include "core/popup.h"
#include "upgrades/recipe_layout.h"

namespace quillan {

class Button;
class ScrollView;

/// The running restaurant's recipe book. From the menus it also offers to practise a dish; inside a level
/// (`isPlayArea`, which the opener sets first) it only shows the recipes while the level is paused.
class RecipeScreen : public Popup {
public:
    RecipeScreen();

    /// Goes back to the level map, or into the level.
    void close() override;

private:
    ScrollView* createPlayarea();
    void addSideButton(ScrollView* list, int index);
    void addPracticeButton();

    void SideBigButtonPressed(int index);
    void SmallThumbPressed(Button* button, int dish);
    void openGroup(int index);
    void addVariantButton(int dish);
    void showRecipe(int dish);
    void UpdatePracticeBTN(int dish);

    std::vector<DishGroup> groups_ = recipeGroups();
    DishGroup openGroup_ = groups_.front();
    int chosenDish_ = 0;
    std::vector<Button*> sideButtons_;
    /// Holds the open group's variant buttons, separator and recipe.
    Node* page_ = nullptr;
    std::vector<Button*> variantButtons_;
    MSSprite* recipe_ = nullptr;
    MSSprite* practiceButton_ = nullptr;
    Label* practiceCaption_ = nullptr;
};

} // namespace quillan
