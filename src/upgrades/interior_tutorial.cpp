/*
 * Walks the player through four taps with one hint object that is moved from step to step. start()
 * creates the hint and shows the first step; the host then reports each tap to HintChange(), which
 * hides the hint and shows the next step after a short wait. finish() records in the store that
 * the tutorial was seen, after which isDue() is false.
 */
#include "upgrades/interior_tutorial.h"

#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr const char* kSeenKey = "LevelScreenInteriorHint";
constexpr int kTaughtAtLevel = 4;
constexpr int kMenuHintDepth = 10000;

/// The wait before each step, while the popup comes, answers or goes.
constexpr float kStepDelays[] = {0, 0.6f, 0.4f, 0.2f};
constexpr float kSmallSpot = 0.7f;
constexpr Vec2 kUpgradeSpot{751, 413};
constexpr Vec2 kCloseSpot{909, 543};
constexpr Vec2 kBackSpotOffset{30, -60};
constexpr Vec2 kBackBubbleOffset{0, -55};

} // namespace

bool InteriorTutorial::isDue() {
    return runningOrFirstRestaurant().isTutorial && getReachLevel(RunningTruck, RunningTruck) == kTaughtAtLevel &&
           !store().getBool(kSeenKey);
}

bool InteriorTutorial::isAwaited() {
    return isDue() && store().getBool("isHintShowTime");
}

void InteriorTutorial::start(Node& host, Vec2 priceAt, Vec2 backButtonAt) {
    priceAt_ = priceAt;
    backButtonAt_ = backButtonAt;
    hint_ = WalkThroughHint::CreateHintFor(host, {}, kMenuHintDepth);
    showStep();
}

void InteriorTutorial::HintChange(Step done) {
    // A report for a step other than the current one is dropped, so taps out of order do no harm.
    // step_ moves on before the wait, so a repeated tap during it is dropped too.
    if (!hint_ || done != step_)
        return;
    const int next = static_cast<int>(step_) + 1;
    step_ = static_cast<Step>(next);
    hint_->HideHint();
    // The delay is that of the step to come: after Price, next is 1 and Upgrade appears 0.6
    // seconds later.
    after(kStepDelays[next], [this] { showStep(); });
}

void InteriorTutorial::showStep() {
    // Checked again because this also runs after a delay, when the hint may be gone.
    if (!hint_)
        return;
    switch (step_) {
    case Step::Price:
        return hint_->NewCmplsryHint(1, 1, "Tap Here For Interiror Upgrade", priceAt_);
    case Step::Upgrade:
        return hint_->NewCmplsryHint(1, 1, "Tap Here For Upgrade", kUpgradeSpot);
    case Step::Close:
        return hint_->NewCmplsryHint(kSmallSpot, kSmallSpot, "Tap Here For Close", kCloseSpot);
    case Step::Back:
        hint_->NewCmplsryHint(kSmallSpot, kSmallSpot, "Tap Here To Go Back", backButtonAt_ + kBackSpotOffset);
        // The bubble is shifted from where the call above has just put it, so this must come
        // second.
        return hint_->bubble()->setPosition(hint_->bubble()->position() + kBackBubbleOffset);
    }
}

void InteriorTutorial::finish() {
    // Leaving while the tutorial is awaited marks it as seen even if no hint was started.
    // Otherwise, without a hint, nothing is stored.
    if (!isAwaited() && !hint_)
        return;
    store().setBool(kSeenKey, true);
    store().flush();
    if (hint_)
        hint_->remove();
}

// The hint is the host's child, and would outlive a screen that the host closes by itself.
void InteriorTutorial::onExit() {
    if (hint_)
        hint_->remove();
}

} // namespace quillan
