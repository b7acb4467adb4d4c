#pragma once

#include <array>

#include "core/popup.h"

namespace quillan {

class InfoBubble;
class MapTab;
class MapTutorial;
class UpgradeCard;
class UpgradeList;

enum class LevelScreenTab { Levels, Food, Kitchen, Interior };

/// The level map has gone on to the decoration screen by itself. The world map clears it.
inline bool InteriorOpenOnce = false;

/// The running restaurant's level map, with its upgrade tabs. It opens under the menu bar or over the result screen.
class LevelScreen1 : public Popup {
public:
    LevelScreen1();

    /// The Interior tab has no page: the menu bar puts the decoration screen in the map's place.
    void ShowTab(LevelScreenTab tab);
    /// Shows the food or the kitchen tab, whichever has an upgrade to recommend.
    void showRecommendedUpgrades();
    /// Leaves only those two tabs, as the result screen wants it.
    void OpenForLevelCmplt();

    void close() override;

private:
    void createBasePopup();
    void createPages();
    void showFirstTab();
    void startUp();
    void checkEntry();

    bool isLocked() const override;
    bool isOverResult() const;
    void onTapElsewhere(const Touch&) override;
    void tabPressed(LevelScreenTab tab);
    void LevelThumbPressed(Node* thumb, int level);
    void buyPressed(UpgradeCard& card, LevelScreenTab tab);
    void openStartScreen();

    std::array<MapTab*, 4> tabs_{};
    MultiplexLayer* pages_ = nullptr;
    Label* title_ = nullptr;
    UpgradeList* food_ = nullptr;
    UpgradeList* kitchen_ = nullptr;
    InfoBubble* info_ = nullptr;
    MapTutorial* tutorial_ = nullptr;
};

} // namespace quillan
