/*
 * Runs a game of covered bowls: the prizes are drawn, the bowls shuffled, one is picked and its
 * prize collected from a big bowl. `phase_` goes from Choosing through Revealing and Revealed to
 * Collected, and the tap conditions read it, so a tap counts only in its own phase. A rewarded
 * video sets it back to Choosing once, for a second pick among the bowls that are still covered.
 * The big bowl is one node, refilled for each pick.
 */
#include "rewards/free_bowl_gift.h"

#include <cmath>

#include "core/rewarded_video.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "records/language.h"
#include "records/running.h"
#include "rewards/gift_bowl.h"
#include "rewards/look.h"
#include "rewards/video_offer.h"

namespace quillan {
namespace {

constexpr int kBowlCount = FreeBowlGift::kBowlCount;

struct Range {
    int least = 0;
    int most = 0;

    // Both ends can be drawn: for {20, 30} the offset comes from 11 values, 0 to 10.
    int draw() const { return least + randomBelow(most - least + 1); }
};

/// What a bowl may hold. After the early levels, that grows with half the level's number.
struct Filling {
    Currency currency;
    Range early;
    Range coinsPerHalfLevel;
    float leastPerHalfLevel = 0;
    float spreadPerHalfLevel = 0;
};

constexpr int kLastEarlyLevel = 14;
// Coin rows fill the range per half level, the other rows the two floats. `drawPrize` splits on
// the currency in the same way, so a new row must fill the fields that its currency uses.
constexpr Filling kFillings[kBowlCount] = {
    {Currency::Coins, {20, 30}, {5, 8}},
    {Currency::Diamonds, {2, 3}, {}, 0.1f, 0.1f},
    {Currency::ChefCaps, {1, 2}, {}, 0.1f, 0.1f},
    {Currency::Coins, {31, 40}, {8, 12}},
    {Currency::Diamonds, {4, 5}, {}, 0.21f, 0.09f},
    {Currency::ChefCaps, {3, 4}, {}, 0.21f, 0.19f},
    {Currency::Coins, {41, 50}, {12, 14}},
    {Currency::Diamonds, {6, 7}, {}, 0.31f, 0.09f},
};

/// Clockwise from the upper left.
constexpr std::array<Vec2, kBowlCount> kPlaces{
    {{331, 465}, {478, 465}, {625, 465}, {772, 465}, {772, 308}, {625, 308}, {478, 308}, {331, 308}}};
constexpr Vec2 kShuffleCentre{585, 393};
constexpr Vec2 kBigBowlAt{577, 338};
constexpr int kShuffleSteps = 6;
constexpr float kMove = 0.3f;
constexpr float kShuffleLock = 2.7f;
constexpr float kRevealLock = 1.5f;
constexpr const char* kVideoPoll = "video";

Prize drawPrize(const Filling& filling, int level) {
    if (level <= kLastEarlyLevel)
        return {filling.currency, filling.early.draw()};
    if (filling.currency == Currency::Coins)
        return {filling.currency, filling.coinsPerHalfLevel.draw() * (level / 2)};
    const float share = filling.leastPerHalfLevel + filling.spreadPerHalfLevel * randomUnit();
    return {filling.currency, static_cast<int>(std::ceil(level * 0.5f * share))};
}

} // namespace

FreeBowlGift::FreeBowlGift()
    : Popup({.panel = "NewUIPopupBG1.png", .panelAt = {575, 360}, .entrance = PopupEntrance::WobbleWithSound}),
      closeButton_(addCloseButton("NewUIPopupClose1.png", {909, 548})),
      videoButton_(addVideoButton(inner(), "Watch Ad For Another One", {570, 178})),
      prompt_(createLabelTTF(inner(), "Select Any One",
                             {.size = 40, .box = {260, 40}, .at = {573, 170}, .color = {31, 103, 191}, .depth = 1})) {
    dimmer()->hide();
    // Stays hidden until `collect`, so the first prize has to be taken before this button can be
    // used.
    closeButton_->hide();
    videoButton_->hide();
    addTitle("FREE GIFT", 60, {230, 50}, {356, 427});

    const auto askForVideo = [this] {
        requestVideo(VideoPurpose::RoundReward);
        schedule(kVideoPoll, 0, [this] { checkVideo(); });
    };
    onTap(videoButton_, askForVideo, {.delay = 0, .when = isVideoOnOffer});

    for (int index = 0; index < kBowlCount; ++index) {
        // The prize is fixed here, before the shuffle, which only changes where the bowl stands.
        auto* bowl =
            inner()->add<GiftBowl>({.at = kPlaces[index]}, kSmallBowl, drawPrize(kFillings[index], WhichLevel));
        // A bowl opened by the first pick stays open, which rules it out for the second.
        onTap(bowl, [this, bowl] { pick(bowl); }, {.delay = 0, .sound = nullptr, .when = [this, bowl] {
                                                       return phase_ == Phase::Choosing && !bowl->isOpen();
                                                   }});
        bowls_[index] = bowl;
    }
    addBigBowl();
    lockThen(0.6f, [this] { shuffle(); });
}

void FreeBowlGift::addBigBowl() {
    bigBowl_ = inner()->add<GiftBowl>({.at = kBigBowlAt, .hidden = true}, kBigBowl);
    addSprite(bigBowl_, "NewBigBowlShadow.png", bigBowl_->centre(), -1);
    addTurningRays(bigBowl_, "NewBowlRays.png", 10, -2);
    onTap(bigBowl_, [this] { collect(); },
          {.delay = 0, .squashes = false, .when = [this] { return phase_ == Phase::Revealed; }});
}

void FreeBowlGift::shuffle() {
    // The dance lasts 6 * 0.3 + 0.3 + 0.1 + 0.3 = 2.5 seconds, and the lock of 2.7 has to outlast
    // it. Change the steps or their times together with `kShuffleLock`.
    lockFor(kShuffleLock);
    // A shuffled copy of the places, so each bowl ends on a place of its own.
    auto destinations = kPlaces;
    shuffleRandomly(destinations);
    for (int index = 0; index < kBowlCount; ++index) {
        std::vector<Action> dance;
        // Each bowl walks six places around the ring, wrapping at the end: bowl 5 visits 6, 7, 0,
        // 1, 2 and 3.
        for (int step = 1; step <= kShuffleSteps; ++step)
            dance.push_back(act::moveTo(kMove, kPlaces[(index + step) % kBowlCount]));
        dance.insert(dance.end(),
                     {act::moveTo(kMove, kShuffleCentre), act::delay(0.1f), act::moveTo(kMove, destinations[index])});
        bowls_[index]->run(act::sequence(std::move(dance)));
    }
}

void FreeBowlGift::pick(GiftBowl* bowl) {
    phase_ = Phase::Revealing;
    winnings_ = owe(bowl->prize());
    lockFor(kRevealLock);
    showBowls(false);
    // Opened while hidden, so that it is shown as used once the bowls return.
    bowl->open();
    prompt_->setText(MultiLanguage("Tap To Collect"));

    // The big bowl may still carry the place, scale and open lid of an earlier pick. It is
    // refilled, which puts the lid back, and grows out of the picked bowl's position.
    bigBowl_->stopActions();
    bigBowl_->fill(bowl->prize());
    bigBowl_->setPosition(bowl->position());
    bigBowl_->setScale(0.55f);
    bigBowl_->show();
    bigBowl_->run(act::sequence(
        {act::together({act::moveTo(kMove, kBigBowlAt), act::scaleTo(kMove, 1)}), act::call([this] { reveal(); })}));
}

void FreeBowlGift::reveal() {
    phase_ = Phase::Revealed;
    audio().playEffect("ui gift open spk.mp3");
    addBurst(inner(), "SurprizeGiftCompleteParticle.plist", kBigBowlAt);
    bigBowl_->open();
    // Pulses until `collect` stops it.
    bigBowl_->run(act::loop({act::scaleTo(0.3f, 1.1f), act::scaleTo(0.3f, 1)}));
}

void FreeBowlGift::collect() {
    // Leaving Revealed first means that another tap on the big bowl cannot pay again.
    phase_ = Phase::Collected;
    bigBowl_->stopActions();
    // The pulse may have been stopped anywhere between 1 and 1.1.
    bigBowl_->setScale(1);
    TapEffect(bigBowl_);
    closeButton_->show();
    flyPrize(bigBowl_->prize().currency, bigBowl_, this);
    after(kPrizeCreditDelay, winnings_);
    after(1, [this] { returnToBowls(); });
}

void FreeBowlGift::returnToBowls() {
    bigBowl_->hide();
    prompt_->hide();
    prompt_->setText(MultiLanguage("Select Any One"));
    // Offered only after the first pick; once a video has been watched the button stays hidden.
    videoButton_->setVisible(!videoWatched_);
    showBowls(true);
    // Until a video buys another pick, the bowls that are left only wait.
    for (GiftBowl* bowl : bowls_)
        bowl->setWaiting(!bowl->isOpen());
}

void FreeBowlGift::showBowls(bool shown) {
    for (GiftBowl* bowl : bowls_)
        bowl->setVisible(shown);
}

void FreeBowlGift::checkVideo() {
    if (!takeVideoReward(VideoPurpose::RoundReward))
        return;
    // Only a granted reward ends the poll; until then each call returns above.
    unschedule(kVideoPoll);
    startVideoCooldown();
    videoWatched_ = true;
    phase_ = Phase::Choosing;
    for (GiftBowl* bowl : bowls_)
        bowl->setWaiting(false);
    lockFor(0.3f);
    videoButton_->hide();
    prompt_->show();
}

} // namespace quillan
