/*
 * Builds the popup where the player waits for energy, earns one unit with a video or buys a refill
 * with diamonds. The constructor adds the pictures and labels before the first showEnergy, which
 * writes to them, and update then repeats showEnergy each frame. Both ways of getting energy split
 * into a flight, which is for show, and a delayed credit that runs on courier_. While courier_ has
 * actions, canTakeEnergy turns further taps away.
 */
#include "rewards/heart_shop.h"

#include "core/currency_effects.h"
#include "core/rewarded_video.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/progress_timer.h"
#include "hud/insufficent_screen.h"
#include "records/language.h"
#include "rewards/prize.h"
#include "rewards/video_offer.h"

namespace quillan {
namespace {

constexpr int kRefillPrice = 100;
constexpr float kRefillFlightAfter = 0.5f;
constexpr int kDimmed = 150;
constexpr Color kInk{0, 64, 121};
// The status label is anchored at its right edge, so these are the points where its text ends: 616
// leaves room for the clock at 641, and 696 is used once clock and countdown are hidden.
constexpr Vec2 kStatusBesideClock{616, 299};
constexpr Vec2 kStatusAlone{696, 299};

bool isEnergyFull() {
    return getTools() >= kFullEnergy;
}

} // namespace

HeartShop::HeartShop() : MenuPopup("NewUIPopupBG9.png", {574, 359}, TouchPhase::Ended), courier_(add<Node>({})) {
    setName("HeartShopScreen");
    addTitle("GET MORE ENERGY", 50, {275, 40}, {262, 425});
    addHeart();
    addStatus();
    addButtons();
    showEnergy();
    scheduleUpdate();
}

void HeartShop::addHeart() {
    MSSprite* back = addSprite(inner(), "HPHeartBack.png", {581, 413});
    heart_ = back->add<ProgressTimer>({.at = back->centre()}, "HPHeartFill.png", ProgressTimer::Fill::FromBottom);
    addSprite(back, "HPHeartTop.png", back->centre());
}

void HeartShop::addStatus() {
    status_ = createLabelTTF(
        inner(), "", {.size = 40, .box = {250, 50}, .color = kInk, .align = HAlign::Right, .anchor = {1, 0.5f}});
    clock_ = addSprite(inner(), "HPClock.png", {641, 300});
    countdown_ = createLabelTTF(
        inner(), "",
        {.size = 36, .box = {130, 40}, .at = {670, 299}, .color = kInk, .align = HAlign::Left, .anchor = {0, 0.5f}});
    createLabelTTF(inner(),
                   translateWithNumbers("Energy Will Be Restored Every %d Minutes.", {kEnergyRefillSeconds / 60}),
                   {.size = 40, .box = {400, 40}, .at = {577, 255}, .color = kInk});
}

void HeartShop::addButtons() {
    addCloseButton("NewUIPopupClose4.png", {816, 536});

    videoButton_ = addVideoButton(inner(), "Watch Ad to 1 Free Heart", {470, 189});
    onTap(videoButton_, [] { requestVideo(VideoPurpose::VideoForHeart); },
          {.delay = 0, .when = [this] { return canTakeEnergy() && isVideoOnOffer(); }});

    refillButton_ = addSprite(inner(), "NewExitBtnConti.png", {688, 189});
    createLabelTTF(refillButton_, "Full Energy", {.size = 30, .box = {160, 30}, .at = {115, 67}});
    createLabelTTF(refillButton_, format("%d", kRefillPrice), {.size = 34, .box = {80, 38}, .at = {139, 30}});
    addSprite(refillButton_, "HPDiamond.png", {77, 31});
    // A shortage of diamonds is tested in buyRefill and not here, so that the tap still gets an
    // answer.
    onTap(refillButton_, [this] { buyRefill(); }, {.delay = 0, .when = [this] { return canTakeEnergy(); }});
}

bool HeartShop::canTakeEnergy() const {
    return !isEnergyFull() && !courier_->hasActions();
}

void HeartShop::buyRefill() {
    if (getDiamond() < kRefillPrice) {
        add<InsufficentScreen>({.depth = 1000}, Currency::Diamonds);
        return;
    }
    DiamondDeductEffect(refillButton_, this, kRefillPrice);
    after(kRefillFlightAfter, [this] { flyPrize(Currency::Energy, refillButton_, this); });
    // The credit lands 0.5 + 0.4 = 0.9 seconds after the tap, when the flight begun at 0.5 is
    // over. The amount is fixed now: if full were 5 and 2 were left, 3 would be owed.
    courier_->after(kRefillFlightAfter + kPrizeCreditDelay, owe({Currency::Energy, kFullEnergy - getTools()}));
}

void HeartShop::update(float) {
    // The reward is taken without asking canTakeEnergy, which was already checked when the video
    // was requested.
    if (takeVideoReward(VideoPurpose::VideoForHeart)) {
        flyPrize(Currency::Energy, videoButton_, this);
        courier_->after(kPrizeCreditDelay, owe({Currency::Energy, 1}));
        startVideoCooldown();
    }
    showEnergy();
}

void HeartShop::showEnergy() {
    const int secondsLeft = isEnergyFull() ? 0 : static_cast<int>(InitEnergyTimer());
    // Read again after InitEnergyTimer, so that a change made by that call shows in the same
    // frame.
    const bool full = isEnergyFull();
    status_->setText(MultiLanguage(full ? "Your Energy Is Full" : "Time To Next Energy:"));
    status_->setPosition(full ? kStatusAlone : kStatusBesideClock);
    clock_->setVisible(!full);
    countdown_->setVisible(!full);
    videoButton_->setOpacity(full ? kDimmed : 255);
    refillButton_->setOpacity(full ? kDimmed : 255);
    if (full) {
        heart_->setPercentage(100);
    } else if (secondsLeft >= 1) {
        // With a quarter of the interval left the heart is 75 percent full, and 125 seconds read
        // 02:05. Below one second neither is touched, so the last values stay.
        heart_->setPercentage(100 - secondsLeft * 100.0f / kEnergyRefillSeconds);
        countdown_->setText(format("%.2d:%.2d", secondsLeft / 60, secondsLeft % 60));
    }
}

} // namespace quillan
