#pragma once

#include <array>

#include "core/popup.h"
#include "records/boosters.h"

namespace quillan {

class BoosterChoice;
class InfoBubble;
class UpgradeShortcut;
struct BoosterRecommendation;

/// A level has been started since the last visit to the main menu.
inline constexpr const char* kHasPlayedKey = "EnterInPlayAreaFromMain";

/// The popup before level `WhichLevel`: its stars, the choice of boosters, shortcuts to the upgrades, and Play.
class StartScreen : public Popup {
public:
    StartScreen();

    bool onTouchesBegan(const Touch& touch) override;

private:
    /// What lets the player in. A video needs no energy and uses up no booster.
    enum class Admission { Energy, Video };

    void createPopupData();
    void addShortcuts();
    void addShortcut(UpgradeShortcut* shortcut, std::function<void()> open);
    void addBoosters(const BoosterRecommendation& recommendation);
    void addPlayButton();
    void addFreePlayButton();
    void addStars();
    void adviseAfterLoss(BoosterId booster);

    void ButtonPressed(BoosterChoice& choice);
    void AdviceCallBack(BoosterId booster);
    void openBoosterShop();
    void play();
    void update(float) override;
    void refreshCoolDown();
    void startFreePlay();
    void CommonRedirection(Admission admission);

    InfoBubble* info_;
    std::array<BoosterChoice*, kBoosters.size()> boosters_{};
    Node* freePlayButton_ = nullptr;
    Node* countDownButton_ = nullptr;
    Label* countDown_ = nullptr;
};

} // namespace quillan
