/*
 * Lays out the result card and times a win's show. Pictures and payments are scheduled side by
 * side: a flight is an animation, while a Delivery credits the wallet at the moment the flight
 * should arrive. showWin sets creditedCoins_ before it calls addCoins and payCoinsAfter, which
 * both read it. doubleCoins uses the coin and label that addCoins made, so it may be called only
 * after showWin.
 */
#include "hud/result_card.h"

#include <algorithm>

#include "catalogue/prices.h"
#include "core/currency_effects.h"
#include "core/delivery.h"
#include "core/labels.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "hud/level_settlement.h"
#include "hud/star_slot.h"
#include "play/level_state.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr const char* kSparkles = "LvlComptStarParticle.plist";
constexpr Color kAdviceGreen{0, 107, 0};
constexpr Vec2 kLeftMiddle{0, 0.5f};

// The middle star is in front of its neighbours, and the bonus caption, at depth 11, lies between
// the two layers.
constexpr Placement kStarPlaces[kMaxStars] = {
    {.at = Vec2{498, 436}, .depth = 10, .scale = 0.85f},
    {.at = Vec2{575, 447}, .depth = 12},
    {.at = Vec2{661, 435}, .depth = 10},
};
constexpr Vec2 kRewardAt{61, 29};
constexpr Vec2 kCoinLabelAt{567, 389};
constexpr Vec2 kCoinBoxAt{262, kScreen.height - 10};
constexpr float kRowY = 298;
/// By the number of rows.
constexpr float kRowX[3][3] = {{569}, {501, 640}, {440, 569, 696}};

constexpr float kFanfareDelay = 0.1f;
/// From the start of a flight until the wallet has it.
constexpr float kCreditDelay = 0.4f;
constexpr float kStampSeconds = 0.2f;

// The stars are stamped at 1, 1.5 and 2 seconds.
constexpr float stampStart(int star) {
    return 1 + 0.5f * static_cast<float>(star);
}

struct Verdict {
    /// A rule has none.
    std::optional<int> value;
    bool missed = false;
};

// A counted goal is missed below its target: 99 of 100 is missed, 100 is not. Time counts as
// missed only in a failed level with no seconds left, so a win in the last second still gets its
// right mark. The remaining goals are rules without a number, missed only if they are the reason
// for failing; on a win the empty reason equals no goal.
Verdict judge(Goal goal, const LevelResults& results, std::optional<Goal> failReason) {
    const auto against = [](int value, int target) { return Verdict{value, value < target}; };
    switch (goal) {
    case Goal::Coins:
        return against(results.coins, LevelGoalCoin);
    case Goal::Likes:
        return against(results.goalProgress, LevelGoalLike);
    case Goal::Dishes:
        return against(results.dishes, LevelGoalDish);
    case Goal::Combo:
        return against(results.comboCoins, LevelGoalComboCoin);
    case Goal::Time:
        return {results.secondsLeft, failReason && results.secondsLeft <= 0};
    default:
        return {.missed = failReason == goal};
    }
}

/// Returns the row's mark.
Node* addGoalRow(Node* card, Goal goal, const Verdict& verdict, Vec2 at) {
    MSSprite* icon = addSprite(card, getGoalIconImageName(goal), at);
    const float middle = icon->centre().x;
    if (verdict.value)
        createLabelTTF(icon, format("%d", *verdict.value), {.size = 30, .at = {middle, -18}, .color = {0, 93, 199}});
    return verdict.missed ? addSprite(icon, "NewDWrongMark.png", {middle + 40, 20})
                          : addSprite(icon, "NewDRightMark.png", {middle + 20, 20});
}

// The caption starts at x 20 and the amount ends at x 183, so amounts of different lengths line up
// on the right.
void addComparisonLine(Node* bubble, const char* caption, int coins, float y, Color color) {
    LabelStyle style{
        .size = 30, .box = {95, 21}, .at = {20, y}, .color = color, .align = HAlign::Left, .anchor = kLeftMiddle};
    createLabelTTF(bubble, caption, style);
    style.box.width = 60;
    style.at.x = 183;
    style.align = HAlign::Right;
    style.anchor.x = 1;
    createLabelTTF(bubble, format("%d", coins), style);
}

/// Explains why a replay pays less than it earned.
void addComparison(Node* card, Vec2 firstRow, int previous, int coins, int earned) {
    // The anchor is the upper right corner, so the bubble grows from scale 0 out of the point
    // beside the first row.
    MSSprite* bubble = addSprite(card, "LC_CoinInfoPopup.png",
                                 {.at = firstRow + Vec2{-30, 10}, .depth = 5, .anchor = Vec2{1, 1}, .scale = 0});
    addComparisonLine(bubble, "Previous", previous, 55, kMessageBlue);
    addComparisonLine(bubble, "New", coins, 35, kMessageBlue);
    addSprite(bubble, "LC_CoinInfoSeperater.png", {105, 27});
    addComparisonLine(bubble, "Earned", earned, 15, earned > 0 ? kAdviceGreen : kRed);
    bubble->run(act::sequence({act::delay(0.2f), act::ease(Ease::BackOut, act::scaleTo(0.2f, 1))}));
}

Label* addFailureLine(Node* card, const std::string& text, Size box, float y, Color color) {
    return createLabelTTF(
        card, text,
        {.size = 22, .box = box, .at = {391, y}, .color = color, .align = HAlign::Left, .anchor = kLeftMiddle});
}

/// The text shrinks into the room that `cover` leaves at the end of its line.
void keepClearOf(Label* line, const Node* cover) {
    // Both nodes must have the same parent, since their boxes are compared directly. A line that
    // starts at 391 with a width of 350 would shrink to 209 before a cover that starts at 600. The
    // left edge stays in place because the line is anchored there.
    const Rect box = line->box();
    line->setBox({std::min(box.size.width, cover->box().left() - box.left()), box.size.height});
}

} // namespace

ResultCard::ResultCard() {
    addSprite(this, "LCF_TargetPopupNew2.png", {574, 334});
    for (int star = 0; star < kMaxStars; ++star)
        stars_[star] = add<StarSlot>(kStarPlaces[star], star, kRewardAt);
    bonusCaption_ = addBonusStarCaption(this, {662, 387}, 11);
}

Node* ResultCard::bonusStar() const {
    return stars_[kBonusStar];
}

void ResultCard::showWin(const LevelResults& results, const Winnings& winnings) {
    addGuide("LCF_TargetPopupGirlWin.png");
    createLabelTTF(this, "Congrats!! You Completed The Targets.",
                   {.size = 27, .box = {380, 30}, .at = {571, 355}, .color = kAdviceGreen});
    const Vec2 firstRow = addGoalRows(results, std::nullopt);
    // An empty previousBest compares as less than 0, so a first win shows no bubble, and neither
    // does a replay whose best was 0.
    if (winnings.previousBest > 0)
        addComparison(this, firstRow, *winnings.previousBest, results.coins, winnings.coins);

    creditedCoins_ = winnings.coins;
    addCoins();
    payCoinsAfter(kFanfareDelay);
    after(kFanfareDelay, [] { audio().playEffect("levelCompleteSound.mp3"); });

    // The cap keeps the loop within the three star slots.
    const int stars = std::min(results.stars, kMaxStars);
    for (int star = 0; star < stars; ++star)
        awardStar(star, winnings);
    if (stars > 0)
        after(stampStart(stars - 1) + kStampSeconds, oweStars(stars));
}

void ResultCard::showFailure(const LevelResults& results, Goal reason) {
    addGuide("LCF_TargetPopupGirlFail.png");
    // The bonus star's caption stands over the end of the reason's line.
    keepClearOf(addFailureLine(this, getGoalMessage(reason, GoalMessage::Failure), {350, 24}, 373, kRed),
                bonusCaption_);
    addFailureLine(this, getGoalMessage(reason, GoalMessage::Advice), {365, 24}, 350, kAdviceGreen);
    addGoalRows(results, reason);
    after(kFanfareDelay, [] { audio().playEffect("level fail.mp3"); });
}

void ResultCard::addGuide(const char* picture) {
    addSprite(this, picture, {444, 472}, -1);
}

// The number of places is fixed before the one-star goal is removed. Coins with OneStar gives one
// place, so the coins stand in the middle at 569; three goals ending in OneStar keep three places,
// so the two rows stand at 440 and 569. One to three goals must remain once Customers is gone,
// because kRowX has no other entries.
Vec2 ResultCard::addGoalRows(const LevelResults& results, std::optional<Goal> failReason) {
    std::vector<Goal> goals = levelGoals();
    std::erase(goals, Goal::Customers);
    // The one-star goal has no row, but as the third of three it leaves the other two where they would stand.
    const std::size_t places = goals.size() == 2 && goals.back() == Goal::OneStar ? 1 : goals.size();
    std::erase(goals, Goal::OneStar);
    const auto placeOf = [places](int row) { return Vec2{kRowX[places - 1][row], kRowY}; };
    for (int row = 0; row < std::ssize(goals); ++row) {
        Node* mark = addGoalRow(this, goals[row], judge(goals[row], results, failReason), placeOf(row));
        // On a win the marks sparkle in turn, at 0.6, 0.7 and 0.8 seconds.
        if (!failReason)
            after(0.6f + 0.1f * static_cast<float>(row), [mark] { addBurst(mark, kSparkles, mark->centre()); });
    }
    return placeOf(0);
}

void ResultCard::addCoins() {
    coin_ = addSprite(this, "LevelCompleteCoin.png", {550, 387}, 13);
    coinLabel_ = createLabelTTF(this, format("%d", creditedCoins_),
                                {.size = 30,
                                 .box = {50, 32},
                                 .at = kCoinLabelAt,
                                 .color = {0, 70, 195},
                                 .align = HAlign::Left,
                                 .anchor = kLeftMiddle,
                                 .depth = 13});
}

void ResultCard::payCoinsAfter(float seconds) {
    after(seconds + kCreditDelay, Delivery(Currency::Coins, creditedCoins_));
    after(seconds, [this] { flyToWallet(Currency::Coins, coin_, screen(), kCoinBoxAt); });
}

// The star's stamp, its sparkle and its reward share one clock. The second star, on its first win,
// lands at 1.5 + 0.2 = 1.7 seconds, when the diamond flies off, and the wallet has it at 2.1.
void ResultCard::awardStar(int star, const Winnings& winnings) {
    PopupStarEffect(stars_[star]->fill(), 0.5f + 0.9f * static_cast<float>(star), 1);

    Node* icon = stars_[star]->reward();
    const std::optional<Currency> reward = winnings.rewardOfStar(star);
    if (reward)
        after(stampStart(star) + kStampSeconds + kCreditDelay, Delivery(*reward, 1));
    // This runs long after awardStar has returned, so the icon and the reward are captured by
    // value.
    const auto land = [this, icon, reward] {
        addBurst(icon, kSparkles, icon->centre());
        if (reward)
            flyToWallet(*reward, icon, screen(), walletBoxPosition(*reward));
    };
    // The icon jumps to five times its size, half transparent, and shrinks onto its slot. The two
    // short scalings at the end make it bounce after landing.
    icon->run(act::sequence({act::delay(stampStart(star)), act::scaleTo(0, 5), act::fadeTo(0, 150),
                             act::together({act::scaleTo(kStampSeconds, 0.9f), act::fadeIn(kStampSeconds)}),
                             act::call(land), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 0.9f)}));
}

// For a win of 30 coins another 30 are paid and the label goes from 30 to 60. The second flight
// starts after 0.2 + 0.3 + 0.2 = 0.7 seconds, just as the bonus number merges into the label.
void ResultCard::doubleCoins() {
    constexpr float kSwell = 0.2f;
    constexpr float kHold = 0.3f;
    addVideoCoins(creditedCoins_);
    payCoinsAfter(kSwell + kHold + kSwell);

    Label* bonus =
        createLabelTTF(this, format("%d", creditedCoins_),
                       {.size = 30, .box = {100, 30}, .at = kCoinLabelAt, .color = {0, 102, 0}, .depth = 100});
    // The doubling must come after the payment and the bonus label, which need the single amount.
    // The coin label shows the new sum later, when merge runs.
    creditedCoins_ *= 2;
    const auto merge = [this] {
        coinLabel_->setText(format("%d", creditedCoins_));
        addBurst(this, kSparkles, kCoinLabelAt, 200);
    };
    bonus->setScale(0);
    bonus->run(act::sequence({act::together({act::scaleTo(kSwell, 3), act::moveBy(kSwell, {5, 0})}), act::delay(kHold),
                              act::together({act::scaleTo(kSwell, 1), act::moveBy(kSwell, {-5, 0})}), act::call(merge),
                              act::removeSelf()}));
}

} // namespace quillan
