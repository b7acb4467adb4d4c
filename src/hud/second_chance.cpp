/*
 * Shows a failed level's reason and advice, and turns the player's choice into one call on the
 * restaurant. Diamonds and a watched video both end in CallbackToPlayArea, which resumes the
 * level, while the close button ends in AdvicePopupCallback after a short wait. The video button
 * merely requests a video; update polls for its reward on later frames. The flag answered_ is
 * shared by these paths, so a reward that arrives after an answer does not resume the level.
 */
#include "hud/second_chance.h"

#include <algorithm>

#include "core/rewarded_video.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/store.h"
#include "hud/insufficent_screen.h"
#include "hud/level_results.h"
#include "hud/offer_outlines.h"
#include "play/food_truck_layer.h"
#include "records/language.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr int kSecondChanceDepth = 1000000;
constexpr int kPriceStep = 15;
constexpr int kPriceSteps = 3;
constexpr float kAnswerLockSeconds = 1;
constexpr float kRefusalDelay = 0.3f;

/// Every offer that the player has ever seen makes the next one dearer.
int countOfferAndPrice() {
    const int offers = storedCount("SCOpenCount") + 1;
    // Written before the player answers, so a refused offer raises the next price as much as an
    // accepted one.
    store().setInt("SCOpenCount", offers);
    store().flush();
    // Offers 1, 2 and 3 cost 15, 30 and 45 diamonds; the clamp keeps the fourth and later ones at
    // 45.
    return kPriceStep * std::clamp(offers, 1, kPriceSteps);
}

void addReason(Node* layer, Goal reason) {
    MSSprite* box = addSprite(layer, "SCTextBox.png", {668, 462});
    createLabelTTF(box, getGoalMessage(reason, GoalMessage::Failure),
                   {.size = 40,
                    .box = {box->width() - 30, box->height() - 20},
                    .at = box->centre(),
                    .color = kRed,
                    .lineSpacing = -8});
}

void addAdvice(Node* layer, Goal reason) {
    MSSprite* box = addSprite(layer, "SCTextBox.png", {668, 305});
    // Anchored by its top middle to the box's top edge, the heading hangs down inside the box. The
    // advice is set 13 units below the centre to leave it room.
    Label* heading = createLabelTTF(box, format("%s %s", MultiLanguage("Advice").c_str(), ":"),
                                    {.size = 30,
                                     .at = {box->centre().x, box->height()},
                                     .color = kMessageBlue,
                                     .verticalAlign = VAlign::Top,
                                     .anchor = {0.5f, 1}});
    Label* advice = createLabelTTF(box, getGoalMessage(reason, GoalMessage::Advice),
                                   {.size = 37,
                                    .box = {box->width() - 20, box->height() - 25},
                                    .at = box->centre() - Vec2{0, 13},
                                    .color = {0, 130, 35},
                                    .lineSpacing = -6});
    // The box is stretched to make room for the heading; its texts are squeezed back into shape.
    box->setScale(1, 1.15f);
    // Children inherit the box's stretch, so the texts end up at 1.15 * 0.85 = 0.98 of their
    // normal height.
    heading->setScale(1, 0.85f);
    advice->setScale(1, 0.85f);
}

} // namespace

// Constructing the popup already counts an offer and fixes its price, so build one only to show
// it. The price is ready before the body runs, as addDiamondOffer prints it.
SecondChance::SecondChance(Goal reason)
    : Popup({.panel = "NewUIPopupBG6.png", .panelAt = {574, 360}, .actsOn = TouchPhase::Ended}), reason_(reason),
      price_(countOfferAndPrice()) {
    // A reward that came too late for an earlier offer does not pay for this one.
    takeVideoReward(VideoPurpose::SecondChanceVideo);

    addTitle("SECOND CHANCE", 40, {230, 40}, {355, 429});
    MSSprite* closeButton = addSprite(inner(), "NewUIPopupClose4.png", {910, 548});
    onTap(closeButton, [this] { CloseBTNPressed(); }, {.delay = 0});
    PopupItemEffect(closeButton, 0);
    addExplanation();
    addDiamondOffer();
    createLabelTTF(inner(), "Or", {.size = 30, .box = {50, 36}, .at = {626, 198}, .color = kMessageBlue});
    addVideoOffer();

    audio().playEffect("level fail.mp3");
    scheduleUpdate();
}

void SecondChance::addExplanation() {
    addReason(inner(), reason_);
    addAdvice(inner(), reason_);
    addSprite(inner(), "SCArrow.png", {669, 390});
    addSprite(inner(), "SecondChanceChar.png", {327, 350});
}

void SecondChance::addVideoOffer() {
    MSSprite* button = addSprite(inner(), "SCAdButton.png", {516, 202}, 1);
    createLabelTTF(button, "To Continue",
                   {.size = 50,
                    .box = {125, 38},
                    .at = {75, 30},
                    .outline = kVideoButtonOutline,
                    .lineSpacing = -10,
                    .verticalAlign = VAlign::Bottom});
    // The tap leaves the popup open and unanswered; the level goes on only once update finds the
    // reward.
    onTap(button, [] { requestVideo(VideoPurpose::SecondChanceVideo); }, {.delay = 0, .sound = ButtonSound});
    button->run(act::loop({act::delay(0.9f), act::ease(Ease::BounceIn, act::scaleTo(0.3f, 1.05f)),
                           act::ease(Ease::BounceOut, act::scaleTo(0.3f, 1))}));
}

void SecondChance::addDiamondOffer() {
    MSSprite* button = addSprite(inner(), "SCDiamondButton.png", {779, 196});
    createLabelTTF(button, "To Continue",
                   {.size = 30, .box = {160, 40}, .at = {149, 29}, .outline = kGreenButtonOutline});
    createLabelTTF(button, format("%d", price_),
                   {.size = 32, .box = {130, 45}, .at = {141, 56}, .outline = kGreenButtonOutline});
    addSprite(button, "SCDiamondIMG.png", {45, 45});
    onTap(button, [this] { payWithDiamonds(); }, {.delay = 0, .sound = ButtonSound});
}

void SecondChance::update(float) {
    // The reward is taken before answered_ is tested, so one that comes after an answer is used up
    // here and not left waiting.
    if (takeVideoReward(VideoPurpose::SecondChanceVideo) && !answered_)
        CallbackToPlayArea();
}

void SecondChance::payWithDiamonds() {
    // Locked before the balance is read, so that a quick second tap does not pay twice.
    lockFor(kAnswerLockSeconds);
    // A balance equal to the price is enough. With too few diamonds nothing is deducted and
    // answered_ stays false, so the offer still stands behind the new screen.
    if (getDiamond() < price_) {
        add<InsufficentScreen>({.depth = 100}, Currency::Diamonds);
        return;
    }
    DECDiamond(price_);
    CallbackToPlayArea();
}

void SecondChance::CallbackToPlayArea() {
    // Set before the restaurant is called, so a video reward found while the popup closes cannot
    // resume the level again.
    answered_ = true;
    if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
        restaurant->ResumeTruckAfterFailed(reason_);
    close();
}

void SecondChance::CloseBTNPressed() {
    // The restaurant hears of the refusal only 0.3 s later. Marking it now keeps a video reward
    // from resuming the level within that gap.
    answered_ = true;
    lockFor(kAnswerLockSeconds);
    lockThen(kRefusalDelay, [this] {
        if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
            restaurant->AdvicePopupCallback();
        close();
    });
}

SecondChance* offerSecondChance(Node* restaurant, Goal reason) {
    return restaurant->add<SecondChance>({.depth = kSecondChanceDepth, .tag = LevelEndPopupTag}, reason);
}

} // namespace quillan
