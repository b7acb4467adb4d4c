/*
 * Shows the week of daily bonuses and settles today's exactly once. The constructor fixes `today_`
 * and `prize_`, then draws the day boxes, today's stage and the buttons. Claiming leads to `take`
 * with factor 1, a rewarded video to `take` with factor 2, and the close button to `forfeit`. Each
 * goes through `decide`, which stops the video poll and sets `decided_`, after which `isLocked`
 * stays true.
 */
#include "rewards/daily_reward.h"

#include "core/rewarded_video.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "records/daily_bonus.h"
#include "records/language.h"
#include "rewards/look.h"
#include "rewards/video_offer.h"

namespace quillan {
namespace {

// Base amounts for days 1 to 7, before `bonusFactor()` multiplies them.
constexpr Prize kFirstWeek[kBonusDays] = {
    {Currency::Coins, 50},   {Currency::Diamonds, 3},  {Currency::ChefCaps, 5}, {Currency::Coins, 100},
    {Currency::Diamonds, 6}, {Currency::ChefCaps, 10}, {Currency::Coins, 150},
};

constexpr Vec2 kFirstBox{299, 455};
constexpr float kBoxStep = 92;
constexpr Color kCollectedGrey{150, 150, 150};
constexpr const char* kVideoPoll = "video";
constexpr float kCloseAfterPayout = 1;

// Days count from 1 and the table from 0, so `day` must lie within 1 to `kBonusDays`. Day 4 with a
// factor of 2 gives 100 * 2 = 200 coins.
Prize bonusOf(int day) {
    const Prize& first = kFirstWeek[day - 1];
    return {first.currency, first.amount * bonusFactor()};
}

// The pictures count from 0: day 1 uses NewDR_Icon_0.png.
std::string iconOf(int day) {
    return format("NewDR_Icon_%d.png", day - 1);
}

} // namespace

// `today_` is declared before `prize_`, so it is already set when `bonusOf` reads it here.
// Swapping the two members would pass an unset day.
DailyReward::DailyReward()
    : Popup({.panel = "NewUIPopupBG1.png", .panelAt = {574, 359}}), today_(nextBonusDay()), prize_(bonusOf(today_)) {
    addTitle("Daily Bonus", 50, {245, 45}, {360, 427});
    addToday();
    // `addDay` sits in the initialiser of the `if`, so it runs for each day, while only today's
    // box is kept as the place that the prize flies from.
    for (int day = 1; day <= kBonusDays; ++day)
        if (MSSprite* box = addDay(day); day == today_)
            todaysBox_ = box;
    addButtons();
}

MSSprite* DailyReward::addDay(int day) {
    const bool isNext = day == nextBonusDay();
    // Boxes run to the right in steps of 92, so day 3 is centred at x = 299 + 2 * 92 = 483.
    MSSprite* box = addSprite(inner(), isNext ? "NewDR_BigBoxGlow.png" : "NewDR_BigBox.png",
                              kFirstBox + Vec2{kBoxStep * (day - 1), 0});
    MSSprite* icon = addSprite(box, iconOf(day), {.at = box->centre(), .scale = 0.9f});
    Color ink = kSlateText;
    if (isBonusCollected(day)) {
        box->setTint(kCollectedGrey);
        icon->setTint(kCollectedGrey);
        ink = {95, 95, 95};
    }
    const float middle = box->centre().x;
    if (isNext) {
        ink = kWhite;
        addSprite(box, "NewCharBackPanelArrow.png", {.at = {middle, 0}, .anchor = {0.5f, 1}});
    }
    createLabelTTF(box, format("%d", bonusOf(day).amount),
                   {.size = 22,
                    .box = {76, 26},
                    .at = {middle, 2.5f},
                    .color = ink,
                    .verticalAlign = VAlign::Bottom,
                    .anchor = {0.5f, 0}});
    createLabelTTF(box, format("%s %d", MultiLanguage("Day").c_str(), day),
                   {.size = 50,
                    .box = {66, 25},
                    .at = {middle - 3, box->height() + 0.5f},
                    .color = ink,
                    .verticalAlign = VAlign::Top,
                    .anchor = {0.5f, 1}});
    return box;
}

void DailyReward::addToday() {
    MSSprite* stage = addSprite(inner(), "NewCharBackPanel.png", {571, 304});
    addSprite(stage, "NewDRCharGirl.png", {112, 68});

    MSSprite* icon = addSprite(stage, iconOf(today_), {389, 76});
    addTurningRays(icon, "NewDRiconRay.png", 10);
    todaysAmount_ = createLabelTTF(icon, format("%d", prize_.amount),
                                   {.size = 35,
                                    .box = {90, 35},
                                    .at = {icon->centre().x, 18},
                                    .outline = kTitleOutline,
                                    .verticalAlign = VAlign::Top,
                                    .anchor = {0.5f, 1}});

    createLabelTTF(addSprite(stage, "NewDRTodayBack.png", {570, 58}), "TODAY",
                   {.size = 40, .box = {100, 35}, .at = {75, 26}});
    MSSprite* reminder = addSprite(stage, "NewDRComeBackPanel.png", {410, 127});
    createLabelTTF(reminder, "Come Back And Claim Your Daily Bonus Everyday!",
                   {.size = 50,
                    .box = {reminder->width(), reminder->height() - 10},
                    .at = {reminder->centre().x, reminder->height() - 2},
                    .color = kSlateText,
                    .verticalAlign = VAlign::Top,
                    .anchor = {0.5f, 1}});
}

void DailyReward::addButtons() {
    onTap(addSprite(panel(), "NewUIPopupClose1.png", {687, 418}), [this] { forfeit(); }, {.delay = 0});

    MSSprite* claim = addSprite(inner(), "NewExitBtnConti.png", {695, 179});
    addCaption(claim, "Claim", 40, {20, 25}, {0, 5});
    onTap(claim, [this] { take(1, 0); }, {.delay = 0});

    // The outcome of the video is polled for, not delivered. The poll runs until `decide` removes
    // it, so claiming or closing in the meantime also ends the wait for the doubled bonus.
    const auto askForVideo = [this] {
        requestVideo(VideoPurpose::DailyRewardDouble);
        schedule(kVideoPoll, 0, [this] { CheckVideoStatus(); });
    };
    onTap(addVideoButton(inner(), "Watch Ad To Double Bonus", {473, 179}), askForVideo,
          {.delay = 0, .when = isVideoOnOffer});
}

void DailyReward::CheckVideoStatus() {
    // No reward yet: leave the poll running and ask again.
    if (!takeVideoReward(VideoPurpose::DailyRewardDouble))
        return;
    startVideoCooldown();
    take(2, 0.2f);
}

/// Whichever of claiming, doubling and closing comes first is the answer.
void DailyReward::decide() {
    decided_ = true;
    unschedule(kVideoPoll);
}

// Marks the day as collected at once, then spreads flight, credit and closing over timers that all
// start after `showAfter`. A doubled bonus starts its flight at 0.2 seconds and closes at 1.2.
void DailyReward::take(int factor, float showAfter) {
    decide();
    collectBonus(today_);
    // Must precede `owe(prize_)`, which is evaluated in this call and not when its timer fires.
    // For 50 coins and a factor of 2, both the label and the debt become 100.
    prize_.amount *= factor;
    todaysAmount_->setText(format("%d", prize_.amount));
    after(showAfter, [this] { flyPrize(prize_.currency, todaysBox_, this); });
    after(showAfter + kPrizeCreditDelay, owe(prize_));
    after(showAfter + kCloseAfterPayout, [this] { close(); });
}

void DailyReward::forfeit() {
    // Decided before the delay, so that the popup already counts as locked while the restart of
    // the week is pending.
    decide();
    after(Tap{}.delay, [this] {
        restartBonusWeek();
        close();
    });
}

} // namespace quillan
