/*
 * Places the tappable sprites of the level's top panel and answers their taps. All of them go
 * through onButton, which adds a shared tap guard and locks the panel briefly before the action
 * runs. The pause, recipe and speed booster actions call PauseAllActivity before they open their
 * popup, while the skip button leaves for the level map. buildButtons has to run before
 * markSpeedBoosterUsed, which writes to the sprites stored there.
 */
#include "core/demo_class.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/navigation.h"
#include "engine/actions.h"
#include "hud/booster_bar.h"
#include "hud/exit_screen.h"
#include "hud/pause_screen.h"
#include "hud/speed_booster.h"
#include "hud/top_panel.h"
#include "play/food_truck_layer.h"
#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Vec2 kPauseAt{35, 604};
constexpr Vec2 kRecipeAt{1099, 606};
constexpr Vec2 kSkipAt{52, 550};
constexpr Vec2 kSpeedAt{1024, 606};
constexpr Placement kPopupPlace{.depth = 1000};
constexpr float kTapLockSeconds = 0.5f;
/// A button takes taps only at full opacity.
constexpr int kUsedOpacity = 254;

} // namespace

bool PATopPanel::isLocked() const {
    return Screen::isLocked() || isHintAvailable;
}

void PATopPanel::onButton(Sprite* button, std::function<void()> action, Tap tap) {
    tap.delay = 0;
    // The caller's own condition is tested last and may be empty, in which case the button's state
    // alone decides.
    tap.when = [button, allowed = std::move(tap.when)] {
        return !button->hasActions() && button->opacity() == 255 && (!allowed || allowed());
    };
    const auto lockAndAct = [this, action = std::move(action)] {
        // The lock starts before the action, so it already holds while a popup is being opened.
        lockFor(kTapLockSeconds);
        action();
    };
    onTap(button, lockAndAct, std::move(tap));
}

void PATopPanel::buildButtons() {
    Sprite* pause = addSprite(this, "NewComSetMenu1.png", {.at = kPauseAt, .hidden = isFirstPlayRunning()});
    onButton(pause, [this] { EnterPausePopup(); });

    Sprite* recipes = addSprite(this, "NewRecipeComButton.png", {.at = kRecipeAt, .hidden = isPractice});
    onButton(recipes, [this] { openRecipeBook(); });

    Sprite* skip = addSprite(this, "SkipButton.png", {.at = kSkipAt, .hidden = !isPractice});
    createLabelTTF(skip, "Skip", {.size = 50, .box = {100, 40}, .at = skip->centre(), .color = {240, 255, 0}});
    onButton(skip, [this] { skipPractice(); }, {.sound = ButtonSound, .when = [] { return !isCandyHint; }});

    speedButton_ = addSprite(this, "NewCom2xpowerBTNNew.png", {.at = kSpeedAt, .hidden = isPractice});
    speedArrow_ =
        addSprite(speedButton_, "NewCom2xpowerBTNNewArrow.png", {.at = speedButton_->centre(), .hidden = true});
    // The endless turn runs on the arrow and not on the button, since onButton refuses taps while
    // the button itself has actions.
    speedArrow_->run(act::forever(act::rotateBy(3, 360)));
    onButton(speedButton_, [this] { openSpeedBooster(); });

    for (const BoosterBar::Button& button : boosterBar_->buttons()) {
        // Captured by value, so the handler keeps its own copy of the button after the loop has
        // ended.
        const auto use = [this, button] {
            if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
                restaurant->useBooster(button.booster);
            button.refresh();
        };
        onButton(button.picture, use, {.sound = Sound_CommonTap});
    }
}

void PATopPanel::EnterPausePopup() {
    audio().setMusicVolume(0);
    audio().pauseAllEffects();
    audio().pauseMusic();
    PauseAllActivity();
    add<PauseScreen>(kPopupPlace);
}

void PATopPanel::openRecipeBook() {
    PauseAllActivity();
    isPlayArea = true;
    // If the book does not open, no popup is there to end the pause, so play resumes at once.
    if (!navigation.recipeBook.open(this, kPopupPlace))
        ResumeAllActivity();
}

void PATopPanel::skipPractice() {
    DisableTouch();
    lockThen(0.4f, [this] { leaveForLevelMap(*this); });
}

void PATopPanel::openSpeedBooster() {
    PauseAllActivity();
    demoClass::Show_Banner();
    add<SpeedBooster>(kPopupPlace);
}

void PATopPanel::markSpeedBoosterUsed() {
    // One step below 255 looks the same to the player but fails the opacity test in onButton,
    // which ends the button's use.
    speedButton_->setOpacity(kUsedOpacity);
    speedArrow_->show();
}

} // namespace quillan
