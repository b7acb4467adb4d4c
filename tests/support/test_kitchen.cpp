/*
 * Logs by name what the kitchen is asked to do; a few calls also act on the panel, the boosters or
 * the hint, as their callers would notice if nothing happened.
 */
#include "support/test_kitchen.h"

#include <algorithm>
#include <stdexcept>

#include "hud/walk_through_hint.h"
#include "records/running.h"

namespace quillan {

TestKitchen::TestKitchen()
    : customerLayer(add<Layer>({.depth = 5})), panel(add<PATopPanel>({.depth = kTopPanelDepth})) {
    add<ColorLayer>({.depth = -1}, Color{226, 190, 150});
    setTouchEnabled(true);
}

void TestKitchen::TargetCallback() {
    calls.push_back("TargetCallback");
    panel->ResumeAllActivity();
}

void TestKitchen::useBooster(BoosterId booster) {
    calls.push_back("useBooster");
    decBooster(booster, 1);
}

void TestKitchen::IncChefSpeed() {
    calls.push_back("IncChefSpeed");
    panel->markSpeedBoosterUsed();
}

void TestKitchen::removeWalkThrough() {
    calls.push_back("removeWalkThrough");
    removeChildByTag(WalkThroughHintTag);
}

void selectLevelWith(const std::vector<Goal>& goals) {
    // WhichLevel itself is the counter, because hasGoal is asked about the running level. The
    // match stays selected; a failure leaves kLevelCount + 1.
    for (WhichLevel = 1; WhichLevel <= kLevelCount; ++WhichLevel)
        if (std::all_of(goals.begin(), goals.end(), hasGoal))
            return;
    throw std::runtime_error("no level has these goals");
}

} // namespace quillan
