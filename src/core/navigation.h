#pragma once

#include "core/route.h"

namespace quillan {

class MenuBar;

/// Screens open each other in circles and includes must not, so a screen of a later folder is opened through this
/// table, which app/wiring.cpp fills: `navigation.worldMap.go()`, `navigation.rateUs.open(this, {.depth = 1000})`.
struct Navigation {
    SceneRoute mainMenu;
    SceneRoute worldMap;
    /// The running restaurant, at the running level.
    SceneRoute restaurant;

    Route<MenuBar> menuBar;
    /// Opens on the given tab.
    Route<Node, int> shop;
    Route<Node> freeBowlGift;
    Route<Node> recipeBook;
    Route<Node> decoration;
    /// The level map on its food or kitchen tab, as the result screen opens it.
    Route<Node> kitchenUpgrades;
    Route<Node> rateUs;
};

inline Navigation navigation;

/// What the early-unlock popup asks of the world map above it: `ancestor<RestaurantChooser>()`.
class RestaurantChooser {
public:
    /// The running restaurant is open: go on to its level map.
    virtual void EarlyUnlockCallBack() = 0;

protected:
    ~RestaurantChooser() = default;
};

// What one screen leaves for the next.

/// The next loading overlay shows a full-screen ad and goes to the world map by itself.
inline bool isNavigateToLevelScreen = false;
/// A loading overlay is already changing the scene, so nobody else may. The world map clears it.
inline bool CheckDoubleTransition = false;
/// The world map reopens the running restaurant's level map.
inline bool isLevelOpen = false;
/// The level map was opened over the result screen.
inline bool isParentCmplt = false;
/// The pause popup is open, so returning to the foreground does not resume the sound.
inline bool isPauseScreen = false;
/// The level map may ask for a rating.
inline bool ForRateUS = false;
/// The player has been in a level, so the menus may offer the day's reward.
inline bool DailyRewardAfterLevel = false;
/// The world map was reached from the main menu.
inline bool isFromMainScreen = false;

} // namespace quillan
