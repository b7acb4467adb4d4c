/*
 * Shows the current free gift and pays it out for a rewarded video. The gift itself lives in the
 * records, where `drawFreeGift` sets it and `getFGType` and `getFGRewardValue` read it. The video
 * button only makes the request; `update` watches for the reward and calls `payOut`, which pays,
 * retires the gift, draws the next one and lets the menu bar change its picture.
 */
#include "rewards/free_gift.h"

#include "core/menu_bar.h"
#include "core/rewarded_video.h"
#include "engine/format.h"
#include "engine/particles.h"
#include "hud/offer_outlines.h"
#include "records/free_gifts.h"
#include "records/language.h"
#include "rewards/look.h"
#include "rewards/prize.h"
#include "rewards/video_offer.h"

namespace quillan {
namespace {

// Indexed by the integer value of `Currency`, so the order must follow that enum.
constexpr const char* kKindNames[] = {"COINS", "DIAMONDS", "ENERGY", "CHEF CAPS"};

MSSprite* addShining(Node* parent, std::string_view picture, Vec2 at) {
    MSSprite* sprite = addSprite(parent, picture, at);
    sprite->add<ParticleSystem>({.at = sprite->centre()}, "TopPanelShine.plist");
    return sprite;
}

} // namespace

FreeGift::FreeGift() : MenuPopup("NewUIPopupBG8.png", {573, 360}) {
    // Drawn before `addGift`, which reads the gift's kind and amount to choose its pictures and
    // texts.
    drawFreeGift();
    addTitle("GEM PARACHUTE", 50, {280, 45}, {262, 424});
    addGift(getFGType());
    addButtons();
    // Starts the calls to `update`, without which a watched video would go unnoticed.
    scheduleUpdate();
}

void FreeGift::addGift(Currency kind) {
    const int number = static_cast<int>(kind);
    MSSprite* parachute = addSprite(inner(), "NewParachuteIMG.png", {406, 441});
    addShining(parachute, format("NewParacuteReward_%d.png", number), {42, 32});

    const std::string invitation =
        format("%s %s", MultiLanguage("Watch AD To Collect").c_str(), MultiLanguage(kKindNames[number]).c_str());
    addCaption(addSprite(inner(), "NewWatchPanel.png", {624, 434}), invitation, 40, {30, 50})
        ->setTextColor(kHeadingBlue);

    MSSprite* plate = addSprite(inner(), "NewRewardPanel.png", {624, 314});
    addCaption(plate, format("%d", getFGRewardValue()), 50, {30, 25})->setTextColor(kHeadingBlue);
    rewardPicture_ = addShining(plate, format("NewParaReward_%d.png", number), {6, 40});
}

void FreeGift::addButtons() {
    addCloseButton("NewUIPopupClose1.png", {816, 535});

    MSSprite* video = addSprite(inner(), "LCAdButton.png", {710, 221});
    addVideoCaption(video, "Free Reward",
                    {.size = 30, .box = {124, 38}, .at = {73, 28}, .outline = kVideoButtonOutline},
                    WaitText::ClockOnly);
    onTap(video, [] { requestVideo(VideoPurpose::VideoForReward); }, {.delay = 0, .when = isVideoOnOffer});

    MSSprite* decline = addSprite(inner(), "LCNextBTN.png", {479, 216});
    // The last argument is an offset from the button's middle, so subtracting the centre places
    // the caption at the point {125, 44} of the button.
    addCaption(decline, "No Thanks", 35, {25, 20}, Vec2{125, 44} - decline->centre())
        ->setOutline(kGreenButtonOutline.color, kGreenButtonOutline.width);
    closeOnTap(decline);
}

void FreeGift::update(float) {
    if (takeVideoReward(VideoPurpose::VideoForReward))
        payOut();
}

void FreeGift::payOut() {
    startVideoCooldown();
    if (getFGType() != Currency::Energy)
        payPrize({getFGType(), getFGRewardValue()}, rewardPicture_, this);
    // Only after the payment, which still reads the old gift from the records.
    retireFreeGift();
    drawFreeGift();
    // Comes after the new draw, so that the bar finds the next gift in the records.
    if (MenuBar* bar = hostingBar())
        bar->ChangeParachuteIMG();
}

} // namespace quillan
