/*
 * Runs the prize wheel through the phases AtRest, Spinning, Won, Paying and back to AtRest. The
 * prize is drawn in spin before the disc moves, and the animation is then aimed at it. PrizeShow
 * presents it, and collect flies and credits it. A free spin starts on the tap, while a respin tap
 * merely requests a video and update starts the spin once the reward is in. The phase and the
 * visibility of prizeShow_ together decide which buttons respond.
 */
#include "rewards/spin_wheel.h"

#include <cmath>

#include "core/rewarded_video.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/store.h"
#include "rewards/look.h"
#include "rewards/prize_show.h"
#include "rewards/video_offer.h"

namespace quillan {
namespace {

constexpr const char* kFreeSpinKey = "IsSpinAvailable";

/// Clockwise from the top of the disc.
constexpr Prize kSegments[] = {
    {Currency::Coins, 100},   {Currency::Diamonds, 10}, {Currency::ChefCaps, 5}, {Currency::Coins, 200},
    {Currency::Diamonds, 15}, {Currency::ChefCaps, 10}, {Currency::Coins, 300},  {Currency::Diamonds, 20},
};
constexpr int kSegmentCount = std::size(kSegments);
constexpr int kFullTurn = 360;
constexpr int kSegmentAngle = kFullTurn / kSegmentCount;
constexpr int kLeastTurns = 10;
constexpr int kTurnSpread = 6;
constexpr float kWindUpAngle = 180;

constexpr Vec2 kHub{391, 340};
constexpr Vec2 kButtonAt{757, 228};

/// An exponential curve that goes from exactly 0 to exactly 1.
float gatherSpeed(float progress) {
    // At 0 this is (1 - 1) / 1023 = 0 and at 1 it is (1024 - 1) / 1023 = 1. Halfway it has reached
    // just 31 / 1023, about 0.03, so most of the way is covered at the end.
    return (std::exp2(10 * progress) - 1) / 1023;
}

float loseSpeed(float progress) {
    // The same curve turned round: fast at first, about 0.97 halfway, then creeping to 1.
    return 1 - gatherSpeed(1 - progress);
}

Action turn(float seconds, float from, float to, float (*curve)(float)) {
    return act::tween(seconds,
                      [=](Node& disc, float progress) { disc.setRotation(std::lerp(from, to, curve(progress))); });
}

} // namespace

// The prize layer is created first because addButtons wires its collect button; its depth of 1000
// keeps it above what is added later.
SpinWheel::SpinWheel()
    : MenuPopup("NewSpinWheelPopup.png", {561, 358}), prizeShow_(inner()->add<PrizeShow>({.depth = 1000})) {
    MSSprite* banner = addSprite(inner(), "NewSpinTitleBack.png", {685, 535});
    createLabelTTF(banner, "Daily Spin",
                   {.size = 60, .box = {230, 50}, .at = banner->centre() + Vec2{0, 3}, .outline = kTitleOutline});
    addWheel();
    addAdvice();
    addButtons();
    showButtons();
    scheduleUpdate();
}

void SpinWheel::addWheel() {
    addSprite(inner(), "NewSpinner_Round_Back.png", kHub);
    disc_ = addSprite(inner(), "NewSpinner_Round_1.png", kHub);
    addSprite(inner(), "NewSpinner_Round_3.png", kHub);
    addSprite(inner(), "NewSpinner_Round_2.png", {.at = {380, 557}, .depth = 5, .anchor = {0.5f, 0.8f}});

    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const Prize& prize = kSegments[segment];
        MSSprite* item = addSprite(disc_, format("NewSpinner_Item_%d.png", prizeKind(prize.currency)),
                                   {.at = disc_->centre(),
                                    .anchor = {0.5f, -1.35f},
                                    .scale = 0.9f,
                                    .rotation = static_cast<float>(segment * kSegmentAngle)});
        createLabelTTF(item, format("%d", prize.amount),
                       {.size = 30,
                        .box = {56, 34},
                        .at = item->centre() - Vec2{0, 50},
                        .color = segment % 2 == 0 ? kRed : kWhite,
                        .anchor = {0.5f, 1}});
    }
}

void SpinWheel::addAdvice() {
    addSprite(inner(), "SpinChar.png", {834, 396}, 1);
    MSSprite* plate = addSprite(inner(), "NewSpinAdviceTextBack.png", {696, 454});
    createLabelTTF(plate, "Spin The Wheel To Get Awesome Rewards",
                   {.size = 50,
                    .box = {150, plate->height() - 24},
                    .at = plate->centre() - Vec2{15, 0},
                    .color = kSlateText,
                    .lineSpacing = -2});
}

void SpinWheel::addButtons() {
    // After collecting, the phase is AtRest again while the prize layer is still shrinking, hence
    // the second test.
    const auto atRest = [this] { return phase_ == Phase::AtRest && !prizeShow_->isVisible(); };

    respinButton_ = addVideoButton(inner(), "Watch Video Ad For Respin", kButtonAt, 1, {45, 0});
    onTap(respinButton_, [] { requestVideo(VideoPurpose::SpinVideo); },
          {.delay = 0, .when = [atRest] { return atRest() && isVideoOnOffer(); }});

    spinButton_ = addSprite(inner(), "NewSpinButton.png", kButtonAt);
    addCaption(spinButton_, "Spin", 60, {20, 10}, {0, 8});
    onTap(spinButton_, [this] { spin(Ticket::Free); }, {.delay = 0, .when = atRest});

    addCloseButton("NewUIPopupClose4.png", {909, 549}, {.when = atRest});
    // Waiting for the layer's actions to end keeps a tap during the opening bounce from
    // collecting.
    onTap(prizeShow_->collectButton(), [this] { collect(); },
          {.delay = 0, .when = [this] { return phase_ == Phase::Won && !prizeShow_->hasActions(); }});
}

void SpinWheel::showButtons() {
    // Both buttons share one place, so exactly one of them may be visible.
    const bool isFree = store().getBool(kFreeSpinKey);
    spinButton_->setVisible(isFree);
    respinButton_->setVisible(!isFree);
}

// A video's reward stays stored until the wheel is free to turn, and is not taken by a popup that is closing.
void SpinWheel::update(float) {
    if (phase_ == Phase::AtRest && !prizeShow_->isVisible() && !isLocked() && takeVideoReward(VideoPurpose::SpinVideo))
        spin(Ticket::Video);
}

void SpinWheel::spin(Ticket ticket) {
    const int pick = randomBelow(kSegmentCount);
    // Ten to fifteen full turns plus the drawn angle. A pick of 3 with 12 turns gives 135 + 4320 =
    // 4455 degrees.
    const auto target = static_cast<float>(pick * kSegmentAngle + (randomBelow(kTurnSpread) + kLeastTurns) * kFullTurn);
    // Turning clockwise by 3 segments brings up the one that lay 3 before the top, which is 8 - 3
    // = 5, or 10 chef caps. The remainder maps a pick of 0 to segment 0 instead of 8.
    segment_ = (kSegmentCount - pick) % kSegmentCount;
    ticket_ = ticket;
    phase_ = Phase::Spinning;
    // The video is spent now. The free spin is spent only by collecting, so leaving before that loses nothing either.
    if (ticket == Ticket::Video)
        winnings_ = owe(kSegments[segment_]);
    holdBar();

    // The disc still holds the whole angle of the last spin. 4455 becomes 135, which looks the
    // same; without this the second turn would run backwards from thousands of degrees to 360.
    disc_->setRotation(std::fmod(disc_->rotation(), static_cast<float>(kFullTurn)));
    const float woundUp = disc_->rotation() - kWindUpAngle;
    // The disc winds back 180 degrees, speeds up to 360 and slows down from 0 to the target. 360
    // and 0 look alike, so the join does not show, and the end depends on the target alone. The
    // prize appears after 1 + 1 + 6 + 0.3 = 8.3 seconds.
    disc_->run(act::sequence({act::ease(Ease::InOut, act::rotateBy(1, -kWindUpAngle)),
                              turn(1, woundUp, kFullTurn, gatherSpeed), turn(6, 0, target, loseSpeed), act::delay(0.3f),
                              act::call([this] { ShowCollectLayer(); })}));
    after(1.5f, [] { audio().playEffect("ui wheel spin.mp3"); });
}

void SpinWheel::ShowCollectLayer() {
    phase_ = Phase::Won;
    prizeShow_->open(kSegments[segment_]);
}

void SpinWheel::collect() {
    // Leaving Won at once makes the collect button ignore a second tap.
    phase_ = Phase::Paying;
    if (ticket_ == Ticket::Free) {
        // Clearing the free spin and crediting its prize happen in one step, so neither is done
        // without the other.
        winnings_ = Delivery([prize = kSegments[segment_]] {
            store().setBool(kFreeSpinKey, false);
            credit(prize.currency, prize.amount);
        });
    }
    const auto fly = [this] {
        prizeShow_->collectButton()->hide();
        flyPrize(kSegments[segment_].currency, prizeShow_->picture(), this);
    };
    run(act::sequence({act::delay(0.3f), act::call(fly), act::delay(kPrizeCreditDelay), act::call(winnings_),
                       act::delay(0.1f), act::call([this] { HideCollectLayer(); })}));
}

void SpinWheel::HideCollectLayer() {
    phase_ = Phase::AtRest;
    releaseBar();
    prizeShow_->close();
    // This has to follow the delivery, which may have cleared the free spin that picks the button.
    showButtons();
    if (ticket_ == Ticket::Video)
        startVideoCooldown();
}

} // namespace quillan
