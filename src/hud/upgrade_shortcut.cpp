/*
 * Draws a swinging sign with a progress ring and works out whether it is dimmed or carries the
 * recommendation mark. Whatever differs between the two areas comes from a table row fetched
 * through lookOf, including the functions that report progress and waiting upgrades. The
 * constructor sets up the look and starts the animations; refreshProgress later updates only the
 * ring and its number.
 */
#include "hud/upgrade_shortcut.h"

#include <algorithm>

#include "catalogue/interior.h"
#include "catalogue/kitchen_upgrades.h"
#include "catalogue/restaurant.h"
#include "core/labels.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "play/tutorial_state.h"
#include "records/global_level.h"
#include "records/language.h"
#include "records/progress.h"

namespace quillan {
namespace {

constexpr int kDimmed = 150;
constexpr float kFillSeconds = 2;

struct AreaLook {
    const char* picture;
    const char* caption;
    Vec2 anchor;
    Vec2 ringAt;
    /// On the ring.
    Vec2 captionAt;
    Vec2 markAt;
    // Functions are stored instead of values, so each call reads the player's current state.
    int (*percentOwned)();
    bool (*hasUpgrade)();
};

const AreaLook& lookOf(UpgradeArea area) {
    static constexpr AreaLook kLooks[] = {
        {.picture = "NewSPKitchenBTN.png",
         .caption = "Kitchen",
         .anchor = {0.36f, 1},
         .ringAt = {6, 22},
         .captionAt = {102, 24},
         .markAt = {77, 97},
         .percentOwned = getKitchenUpgradePercent,
         .hasUpgrade = [] { return isKitchenUpgradeAvailable() || isFoodUpgradeAvailable(); }},
        {.picture = "NewSPInteriorBTN.png",
         .caption = "Interior",
         .anchor = {0.6f, 1},
         .ringAt = {125, 25},
         .captionAt = {-43, 21},
         .markAt = {110, 92},
         .percentOwned = getInteriorUpgradePercent,
         .hasUpgrade = isInteriorUpgradeAvailable},
    };
    // The enumerator's value is the index, so the rows must stay in the order of UpgradeArea:
    // Kitchen is 0 and Interior is 1.
    return kLooks[static_cast<int>(area)];
}

bool hasReached(int level) {
    return getReachLevel(RunningCountry, RunningTruck) >= level;
}

std::string percentText(int percent) {
    return format("%d%%", percent);
}

} // namespace

int firstUpgradeLevel() {
    return runningOrFirstRestaurant().isTutorial ? 4 : 3;
}

std::string upgradeLockedText(int openingLevel) {
    // The number shown comes from globalLevelNumber, so it can differ from openingLevel itself.
    return format("%s %d", MultiLanguage("Upgrade Available At Level").c_str(), globalLevelNumber(openingLevel));
}

UpgradeShortcut::UpgradeShortcut(UpgradeArea area, int openingLevel)
    : MSSprite(lookOf(area).picture), area_(area), openingLevel_(openingLevel),
      mark_(addSprite(this, "StartScreenRecom.png",
                      {.at = lookOf(area).markAt, .depth = 1, .anchor = Vec2{0.1f, 0.2f}})) {
    setAnchor(lookOf(area).anchor);
    // The opacity doubles as state: isOpen() only compares it with 255, so dimming the sign is
    // also what marks it as locked.
    if (!hasReached(openingLevel))
        setOpacity(kDimmed);
    setRecommended(isWorthAVisit(openingLevel));
    // The pulse runs on the mark, because isAtRest() expects the swing to be the sign's own single
    // action.
    mark_->run(pulse());
    addProgress();
    swing();
}

void UpgradeShortcut::addProgress() {
    const AreaLook& look = lookOf(area_);
    addSprite(this, "NewSPUpProgressBack2.png", look.ringAt);
    MSSprite* ring = addSprite(this, "NewSPUpProgressBack.png", look.ringAt);
    fill_ = ring->add<ProgressTimer>({.at = ring->centre()}, "NewSPUpProgressFill.png", ProgressTimer::Fill::Clockwise);
    // Only the ring fills up gradually; the number below shows its final value from the start.
    fill_->run(act::progressTo(kFillSeconds, static_cast<float>(percentOwned())));
    addSprite(ring, "NewSPUpProgressTop.png", ring->centre(), 1);
    createLabelTTF(ring, look.caption, {.size = 22, .box = {100, 25}, .at = look.captionAt});
    percent_ = createLabelTTF(ring, percentText(percentOwned()),
                              {.size = 22, .box = {33, 25}, .at = ring->centre(), .color = {0, 29, 190}, .depth = 2});
}

void UpgradeShortcut::swing() {
    const auto towards = [](float side) {
        const float seconds = 1 + 0.3f * randomUnit();
        return act::rotateTo(seconds, side * (2 + randomUnit()));
    };
    // The random values are drawn once, when the loop is built, so a sign repeats its own rhythm.
    // With randomUnit() at 0.5, a half swing takes 1.15 seconds and ends at a rotation of 2.5 to
    // its side.
    run(act::loop({towards(-1), towards(1)}));
}

int UpgradeShortcut::percentOwned() const {
    // Capped so that neither ring nor text goes past full: 104 shows as 100%.
    return std::min(lookOf(area_).percentOwned(), 100);
}

std::string UpgradeShortcut::lockedText() const {
    return upgradeLockedText(openingLevel_);
}

bool UpgradeShortcut::isWorthAVisit(int fromLevel) const {
    return lookOf(area_).hasUpgrade() && hasReached(fromLevel);
}

void UpgradeShortcut::refreshProgress() {
    // The opening animation may still be running and would overwrite the new percentage, so it is
    // stopped first.
    fill_->stopActions();
    fill_->setPercentage(static_cast<float>(percentOwned()));
    percent_->setText(percentText(percentOwned()));
}

} // namespace quillan
