/*
 * Runs the overlay with its spotlight and speech bubble. ShowHint works through hintSteps_ one by
 * one and asks the restaurant for each step's text and place, while showMessage puts up a single
 * ready text. Taps arrive in onTouchesBegan, which claims them, lets them through the spotlight
 * or, once the overlay is armed, tries to close it through closeOnTap. Except for lessons, closing
 * goes through ResumeParent, which resumes play and has the restaurant remove the overlay.
 */
#include "hud/walk_through_hint.h"

#include <utility>

#include "core/anchors.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "hud/hint_bubble.h"
#include "hud/spotlight.h"
#include "play/food_truck_layer.h"
#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/lessons.h"
#include "records/running.h"

namespace quillan {
namespace {

/// Above all that is ordered by the tree.
constexpr int kOverlayGlobalDepth = 20;
constexpr std::string_view kDelayedStep = "ShowHint";
constexpr float kSelfCloseSeconds = 2;

constexpr Vec2 kPastLastStepSpot{1040, 151};
constexpr HintLook kPastLastStepLook{.spotScale = 0.45f};
constexpr float kMessageShift = -20;
constexpr Size kCaptionBox{440, 76};
constexpr Vec2 kCaptionOffset{0, -120};
constexpr LabelStyle kTapAnywhere{.size = 80,
                                  .box = {600, 80},
                                  .at = {kScreenCentre.x, 5},
                                  .outline = {{99, 43, 2}, 3},
                                  .anchor = kFoot,
                                  .globalDepth = kOverlayGlobalDepth};

/// Keeps the bubble of a high spot on the screen.
float bubbleLiftFor(Vec2 spot) {
    // The highest spots are tested first. On a screen 640 high with its centre at 320, a spot at y
    // 600 lowers the bubble by 150, one at 400 by 50 and one at 200 not at all.
    if (spot.y > kScreen.height - 100)
        return -150;
    return spot.y > kScreenCentre.y ? -50 : 0;
}

} // namespace

WalkThroughHint* WalkThroughHint::CreateHintFor(Node& host, std::vector<int> steps, int depth) {
    return host.add<WalkThroughHint>({.depth = depth, .hidden = true, .tag = WalkThroughHintTag}, std::move(steps));
}

WalkThroughHint::WalkThroughHint(std::vector<int> steps)
    : hintSteps_(std::move(steps)), spotlight_(add<Spotlight>({})), bubble_(add<HintBubble>({.at = kScreenCentre})),
      timer_(add<Node>({})) {
    spotlight_->setGlobalDepthOfTree(kOverlayGlobalDepth);
    bubble_->setGlobalDepthOfTree(kOverlayGlobalDepth);
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

Node* WalkThroughHint::bubble() const {
    return bubble_;
}

void WalkThroughHint::armSoon() {
    // A tap in the first second cannot close the hint, because onTouchesBegan tries closeOnTap
    // only once armed_ is set.
    after(1, [this] {
        armed_ = true;
        setSwallowsTouches(false);
    });
}

// Walk-throughs

void WalkThroughHint::ShowHint() {
    // Drops a step still pending from ShowHintAfter, which would otherwise move on a second time.
    unschedule(kDelayedStep);
    ++stepsShown_;
    if (hintSteps_.empty()) {
        bubble_->say("Take the coins & check out the patient");
        showStepAt(kPastLastStepSpot, kPastLastStepLook);
    } else {
        showNextStep();
    }
    if (!isCompulsory)
        armSoon();
}

void WalkThroughHint::ShowHintAfter(float seconds) {
    if (!isScheduled(kDelayedStep))
        scheduleOnce(kDelayedStep, seconds, [this] { ShowHint(); });
}

void WalkThroughHint::ShowHintAgain() {
    // Before the first step there is nothing to uncover, and a pending step will show the overlay
    // by itself.
    if (stepsShown_ == 0 || isScheduled(kDelayedStep))
        return;
    spotlight_->fillRing();
    show();
}

void WalkThroughHint::showNextStep() {
    FoodTruckLayer* restaurant = FoodTruckLayer::of(*this);
    if (!restaurant)
        return;
    const int step = hintSteps_.front();
    bubble_->say(restaurant->getHintText(step));
    showStepAt(toLocal(restaurant->getHintPosition(step)), restaurant->getHintLook(step));
    // The step leaves the list as it becomes current. With steps 4, 7 and 9, after the first call
    // getCurrentHint() gives 4, checkHintFinish() 7 and getNextHint() 9.
    currentHint_ = step;
    hintSteps_.erase(hintSteps_.begin());
}

void WalkThroughHint::showStepAt(Vec2 spot, const HintLook& look) {
    spotlight_->moveTo(spot, {look.spotScale, look.spotScale});
    spotlight_->fillRing();
    // The bubble aims at the spotlight's hole, so the spotlight has to be moved first.
    bubble_->pointAt(spotlight_->hole(), {0, look.bubbleLift}, look.bubbleScale);
    show();
}

// Messages

void WalkThroughHint::showMessage(std::string_view text, Vec2 spot, Vec2 spotScale, float bubbleLift) {
    spotlight_->moveTo(spot, spotScale);
    spotlight_->closeIn();
    spotlight_->fillRing();
    bubble_->say(text);
    bubble_->pointAt(spotlight_->hole(), {kMessageShift, bubbleLift});
    // An earlier caption or broken rule may have left the bubble hidden, so showing the overlay
    // alone would not be enough.
    bubble_->show();
    show();
}

void WalkThroughHint::NewCmplsryHint(float spotScaleX, float spotScaleY, std::string_view text, Vec2 spot) {
    showMessage(text, spot, {spotScaleX, spotScaleY}, 0);
}

void WalkThroughHint::ShowSingleHint(const SingleHint& hint) {
    showMessage(hint.text, hint.spot, hint.spotScale, bubbleLiftFor(hint.spot));
    // A hint that is both a caption and a goal is treated as a caption, and no icon flies.
    if (hint.caption)
        showLateText(hint.text, 50, kCaptionBox, hint.spot + kCaptionOffset);
    else if (hint.goal)
        showBrokenRule(hint);
    armSoon();

    Label* prompt = createLabelTTF(this, "Tap anywhere to continue", kTapAnywhere);
    prompt->setOpacity(0);
    prompt->run(act::fadeIn(0.4f));
    if (hint.caption || hint.goal) {
        // showMessage has just shown the bubble with the same text, so it is hidden again in
        // favour of the late text.
        bubble_->hide();
        ResumeParent(kSelfCloseSeconds);
    }
}

void WalkThroughHint::showLateText(std::string_view text, float fontSize, Size box, Vec2 at) {
    createLabelTTF(this, text,
                   {.size = fontSize,
                    .box = box,
                    .at = at,
                    .outline = {kBlack, 2},
                    .globalDepth = kOverlayGlobalDepth,
                    .hidden = true})
        ->run(act::sequence({act::delay(0.7f), act::show()}));
}

void WalkThroughHint::showBrokenRule(const SingleHint& hint) {
    // The dustbin's own spotlight would be in the way.
    const Vec2 rest = kScreenCentre + Vec2{0, hint.goal == Goal::NoDustbin ? 120 : 0};
    Node* icon =
        addSprite(this, getGoalIconImageNameNew(*hint.goal),
                  {.at = hint.iconStart, .anchor = Vec2{0.5f, 0}, .scale = 0, .globalDepth = kOverlayGlobalDepth});
    // Growing for 0.2 seconds and flying for 0.5 brings the icon to rest at 0.7 seconds, just when
    // showLateText reveals its words. The final bounce ends at 1 second, well before the hint
    // closes itself.
    icon->run(act::sequence({act::ease(Ease::BackOut, act::scaleTo(0.2f, 0.7f)), act::moveTo(0.5f, rest),
                             act::scaleTo(0.1f, 0.9f), act::ease(Ease::BackIn, act::scaleTo(0.2f, 0.8f))}));
    showLateText(hint.text, 80, {500, 80}, rest - Vec2{0, 30});
}

void WalkThroughHint::ManageTouch() {
    // isInfoHint must be set before this call, or no pause starts. The delay has no effect of its
    // own; onTouchesBegan only checks that an action is running.
    if (isInfoHint)
        timer_->run(act::delay(1));
}

// Taps

bool WalkThroughHint::onTouchesBegan(const Touch& touch) {
    // Returning true claims the tap. closeOnTap() changes state, so it stands last and runs only
    // when the timer is idle and the overlay is visible and armed.
    if (timer_->hasActions() || !isVisible() || (armed_ && closeOnTap()))
        return true;
    return !spotlight_->shinesOn(toLocal(touch.location));
}

bool WalkThroughHint::closeOnTap() {
    // The order of the tests decides which flag wins when several are set. False means that
    // nothing was closed, and the tap then falls to the spotlight test.
    if (isTapAnywhere) {
        ResumeParent(1);
        return true;
    }
    if (isHintAvailable)
        return false;
    // The info flag is cleared as it is read. An info hint skips this block, a storage hint is
    // recorded as seen first, and a hint with neither flag is tried as a lesson.
    if (!std::exchange(isInfoHint, false)) {
        if (!isStorageHint)
            return closeLessonOnTap();
        setStorageHintSeen(RunningCountry, RunningTruck);
    }
    ResumeParent(0.1f);
    return true;
}

bool WalkThroughHint::closeLessonOnTap() {
    // The pairs hold references, so std::exchange clears the flag itself, even though the array is
    // const. One tap ends only the first lesson found running, in this order.
    const std::pair<bool&, Lesson> lessons[] = {
        {isPatienceHint, Lesson::Patience}, {isChefHandHint, Lesson::ChefHand}, {isTargetHint, Lesson::Target}};
    for (const auto& [running, lesson] : lessons) {
        if (!std::exchange(running, false))
            continue;
        setLessonSeen(lesson);
        // PatienceHintOver is called for whichever of the three lessons ended; this path does not
        // use ResumeParent.
        if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
            restaurant->PatienceHintOver();
        return true;
    }
    return false;
}

void WalkThroughHint::ResumeParent(float delay) {
    // The restaurant is looked up when the wait is over, not when it begins. Removal comes last,
    // and nothing touches the overlay after it.
    timer_->after(delay, [this] {
        FoodTruckLayer* restaurant = FoodTruckLayer::of(*this);
        if (!restaurant)
            return;
        restaurant->getTopPanel()->ResumeAllActivity();
        restaurant->removeWalkThrough();
    });
}

} // namespace quillan
