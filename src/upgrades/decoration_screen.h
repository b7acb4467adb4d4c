#pragma once

#include <vector>

#include "core/menu_bar.h"
#include "upgrades/interior_tutorial.h"

namespace quillan {

class DecorationSmallPopup;
class DiningRoom;
class InfoBubble;
class MSSprite;

/// The dining room with a tag on every item, through which its next level is bought. It opens under the menu bar or
/// over the result screen.
class NewDecorationScreen : public Screen, public MenuBarOwner {
public:
    NewDecorationScreen();

    /// Only over the result screen: in the menus, the bar that hosts the screen shows the wallet.
    MenuBar* menuBar() const override { return ownBar_; }
    std::span<DecorationSmallPopup* const> tags() const { return tags_; }

    /// Folds every tag.
    void HideAllPopup();
    /// The text is in English.
    void ShowInfoPopup(Vec2 point, std::string_view text);
    void HideInfoPopup();

    /// False while a popup lies over the room, or the screen is closing.
    bool acceptsTaps() const;
    /// The tutorial needs its tag to stay open.
    bool areTagsLocked() const;

    void openUpgrade(int item);
    /// A level of the item was bought.
    void UpdateItem(int item);
    void upgradeClosed();

private:
    bool isLocked() const override;
    void onExit() override;

    void addTags();
    void addBackButton();
    void DefaultShow();
    void startUp();
    void HideExlamationMark();
    void ShowExlamationMark();
    void pressBack();
    void leave();

    MenuBar* hostingBar() const;
    /// The cheapest of the recommended items, or else the first.
    DecorationSmallPopup* suggestedTag() const;
    bool canStartTutorial() const;

    DiningRoom* room_;
    InfoBubble* info_;
    InteriorTutorial* tutorial_;
    MSSprite* backButton_ = nullptr;
    MenuBar* ownBar_ = nullptr;
    std::vector<DecorationSmallPopup*> tags_;
    Handle<Node> upgrade_;
    bool startedUp_ = false;
    bool leaving_ = false;
};

} // namespace quillan
