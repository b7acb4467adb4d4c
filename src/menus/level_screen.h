#pragma once

#include "core/popup.h"
#include "menus/map_tab.h"

namespace quillan {

class InfoBubble;
class LevelCompleteScreen;
class LevelMapHost;
class MapTutorial;
class UpgradeCard;
class UpgradeList;

/// The level map has gone on to the decoration screen by itself. The world map clears it.
inline bool InteriorOpenOnce = false;

/// The running restaurant's level map, with its upgrade tabs. It opens under the menu bar or over the result screen.
class LevelScreen1 : public Popup {
public:
    LevelScreen1();

    /// The Interior tab has no page: the menu bar puts the decoration screen in the map's place.
    void ShowTab(LevelScreenTab kind);
    /// Shows the food or the kitchen tab, whichever has an upgrade to recommend.
    void showRecommendedUpgrades();
    /// Leaves only those two tabs, as the result screen wants it.
    void OpenForLevelCmplt();

    void close() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void createBasePopup();
    // The pages, in the order of their tabs.
    void createLevels();
    void createFoodItems();
    void createKitchenItems();

    void showFirstTab();
    void startUp();
    void addWalletBar();
    void showPage(LevelScreenTab kind, std::string_view title);

    MapTab& tab(LevelScreenTab kind) { return tabs_[static_cast<std::size_t>(kind)]; }
    LevelMapHost* hostingBar() const;
    LevelCompleteScreen* resultScreen() const;
    bool isLocked() const override;

    void tabPressed(const MapTab& pressed);
    void LevelThumbPressed(Node* thumb, int level);
    void openStartScreen();
    void FoodScrollAction(UpgradeCard& card);
    void KitchenScrollAction(UpgradeCard& card);
    bool acceptsPurchase() const;
    /// Without the coins for it, says so instead.
    bool tryToBuy(UpgradeCard& card);

    std::vector<MapTab> tabs_;
    MultiplexLayer* pages_ = nullptr;
    Label* title_ = nullptr;
    UpgradeList* food_ = nullptr;
    UpgradeList* kitchen_ = nullptr;
    InfoBubble* info_ = nullptr;
    MapTutorial* tutorial_ = nullptr;
};

} // namespace quillan
