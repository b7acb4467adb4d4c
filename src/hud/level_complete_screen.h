#pragma once

#include <optional>

#include "catalogue/goals.h"
#include "core/popup.h"
#include "hud/level_results.h"

namespace quillan {

class InfoBubble;
class ResultCard;
class UpgradeShortcut;

/// Marks the upgrade screen that is open over the result screen.
inline constexpr int kUpgradeScreenTag = 700;

/// Counts the departures from the result screen: every fifth shows a full-screen ad.
inline int FullAdCounterForLevelCmplt = 1;

/// Ends every level, won or lost. Building it settles the result, and it stays until the scene is replaced.
class LevelCompleteScreen : public Popup {
public:
    /// A won level has no reason.
    LevelCompleteScreen(const LevelResults& results, std::optional<Goal> failReason);

    bool isSuccess() const { return success_; }
    /// An upgrade screen that was opened from here is closing.
    void UpgradeCallback();

private:
    void addSurroundings();
    void addShortcut(UpgradeShortcut* shortcut, std::function<void()> open);
    void showWin(const LevelResults& results);
    void showFailure(const LevelResults& results, Goal reason);
    MSSprite* addButton(const char* picture, Vec2 at, float popsInAfter, std::function<void()> action);
    void addDoubleCoinsButton(float popsInAfter);
    void adviseUpgrades();

    bool isLocked() const override;
    void update(float) override;
    void OpenFreeGiftPopup();
    void OpenKitchenUpgrade();
    void OpenInteriorUpgrade();
    void goToNextLevel();
    void leaveForWorldMap();
    void leaveAfterLoading(std::function<void()> changeScene);

    bool success_;
    ResultCard* card_;
    UpgradeShortcut* kitchen_;
    UpgradeShortcut* interior_;
    InfoBubble* info_;
    /// Null after a failure, and once it has paid.
    Handle<Node> doubleCoins_;
};

/// Opens the result screen on a restaurant that has been paused: `showLevelResult(this, panel->results())` for a win.
LevelCompleteScreen* showLevelResult(Node* restaurant, const LevelResults& results,
                                     std::optional<Goal> failReason = std::nullopt);

} // namespace quillan
