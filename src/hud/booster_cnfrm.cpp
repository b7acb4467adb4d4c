/*
 * Runs a popup that sells a pack of one booster for diamonds, or gives a single one for watching a
 * video. buy() finishes within the tap, while the video button sends a request and switches
 * update() on to poll for the reward. Both ways end in grant(), which adds to the stock and tells
 * the caller; neither closes the popup.
 */
#include "hud/booster_cnfrm.h"

#include "core/currency_effects.h"
#include "core/rewarded_video.h"
#include "engine/actions.h"
#include "hud/insufficent_screen.h"
#include "hud/offer_outlines.h"

namespace quillan {
namespace {

constexpr int kShortOfDiamondsDepth = 101;

constexpr Vec2 kPictureAt{140, 195};
constexpr Vec2 kCloseAt{798, 457};
constexpr Vec2 kBuyAt{343, 66};
constexpr Vec2 kVideoAt{145, 70};
constexpr LabelStyle kOffer{.size = 45, .box = {150, 60}, .at = {320, 195}, .color = {39, 119, 207}};
constexpr LabelStyle kPrice{.size = 55, .box = {100, 60}, .at = {120, 40}, .outline = kGreenButtonOutline};
constexpr LabelStyle kVideoCaption{
    .size = 50, .box = {130, 30}, .at = {71, 29}, .outline = kVideoButtonOutline, .lineSpacing = -8};

struct Pack {
    int count;
    const char* caption;
};

// Count and caption are chosen together, so that the offer names what grant() adds. The price is
// for the whole pack: at a price of 30, three boosters cost 30, not 90.
Pack packOf(BoosterId booster) {
    return booster == BoosterId::AutoServe ? Pack{1, "Buy 1"} : Pack{3, "Buy 3"};
}

} // namespace

BoosterCnfrm::BoosterCnfrm(BoosterId booster, std::string_view name, int price, std::function<void()> onStockChanged)
    : Popup({.panel = "New_BoosterWatchPopup.png"}), booster_(booster), price_(price),
      onStockChanged_(std::move(onStockChanged)) {
    addTitle(name, 50, {250, 50}, {245, 317});
    addSprite(panel(), getBoosterImage(booster), kPictureAt);
    createLabelTTF(panel(), packOf(booster).caption, kOffer);
    addCloseButton("NewUIPopupClose2.png", kCloseAt, {.sound = ButtonSound});
    addBuyButton();
    addVideoButton();
}

void BoosterCnfrm::addBuyButton() {
    MSSprite* button = addSprite(panel(), "New_BoostBuy.png", kBuyAt);
    diamond_ = addSprite(button, "New_BoostBuyIcon.png", {45, 40});
    createLabelTTF(button, std::to_string(price_), kPrice);
    onTap(button, [this] { buy(); }, {.sound = ButtonSound});
}

void BoosterCnfrm::addVideoButton() {
    MSSprite* button = addSprite(panel(), "LCAdButton.png", kVideoAt, 1);
    createLabelTTF(button, "Get 1 Free", kVideoCaption);
    // One pulse takes 0.6 seconds, up to 1.05 and back to 1.
    button->run(act::loop(
        {act::ease(Ease::BounceIn, act::scaleTo(0.3f, 1.05f)), act::ease(Ease::BounceOut, act::scaleTo(0.3f, 1))}));
    const auto askForVideo = [this] {
        // The reward is polled for, so update() must be running by the time it comes.
        scheduleUpdate();
        requestVideo(VideoPurpose::BoosterPurchaseVideo);
    };
    onTap(button, askForVideo, {.delay = 0, .sound = ButtonSound});
}

void BoosterCnfrm::buy() {
    if (getDiamond() < price_) {
        parent()->add<InsufficentScreen>({.depth = kShortOfDiamondsDepth}, Currency::Diamonds);
        return;
    }
    DiamondDeductEffect(diamond_, this, price_);
    grant(packOf(booster_).count);
}

void BoosterCnfrm::update(float) {
    if (!takeVideoReward(VideoPurpose::BoosterPurchaseVideo))
        return;
    grant(1);
    // Polling goes on until a reward is taken; the next tap starts it again.
    unscheduleUpdate();
}

void BoosterCnfrm::grant(int count) {
    // The stock changes first, so the callback can read the new count.
    addBooster(booster_, count);
    if (onStockChanged_)
        onStockChanged_();
}

} // namespace quillan
