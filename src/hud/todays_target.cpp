/*
 * Slides a board with one row per goal in from above and a figure in from the left, holds them,
 * and sends both away again. The constructor builds everything off screen; nothing moves until
 * EntryEffect is called. The sequence on inner_ is the master clock: it triggers bumpRows and
 * leave, and its last step is TargetCallback, which starts play and removes this layer.
 */
#include "hud/todays_target.h"

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/sounds.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "play/food_truck_layer.h"
#include "play/level_state.h"
#include "records/language.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Vec2 kAboveScreen{0, kScreen.height};
constexpr Vec2 kGuideAway{-kScreen.width, 205};
constexpr Vec2 kGuideAt{192, 205};
constexpr Vec2 kBoxAt{660, 100};
constexpr Vec2 kTitleAt{665, 420};
constexpr float kRowX = 673;
// Two rows stand 57 units apart; three are packed to 47 to fit about the same middle.
constexpr std::array<float, 2> kTwoRows{343, 286};
constexpr std::array<float, 3> kThreeRows{360, 313, 266};
constexpr float kIconSide = 65;
constexpr float kSlideSeconds = 0.5f;

std::string demand(const char* verb, int amount, const char* unit) {
    return format("%s %d %s", MultiLanguage(verb).c_str(), amount, MultiLanguage(unit).c_str());
}

std::string rowText(Goal goal) {
    switch (goal) {
    case Goal::Customers:
        // The number comes first here, so this row cannot use demand, which puts the verb first.
        return format("%d %s", LevelTotalCustomer, MultiLanguage("Customers To Serve").c_str());
    case Goal::Coins:
        return demand("Earn", LevelGoalCoin, "Coins");
    case Goal::NoDustbin:
        return MultiLanguage("Don't Use Dustbin");
    case Goal::NoLostCustomer:
        return MultiLanguage("Don't Loose Customer");
    case Goal::NoBurntFood:
        return MultiLanguage("Don't Let Food Burned");
    case Goal::Likes:
        return demand("Collect", LevelGoalLike, "Likes");
    case Goal::Dishes:
        return demand("Serve", LevelGoalDish, "Dishes");
    case Goal::Time:
        return demand("Serve Customers Within", LevelTotalSeconds, "Seconds");
    case Goal::Combo:
        return demand("Collect", LevelGoalComboCoin, "Combo Coins");
    default:
        return {};
    }
}

Action slide(Ease curve, Vec2 to) {
    return act::ease(curve, act::moveTo(kSlideSeconds, to));
}

// Two swells of 0.2 s each, 0.4 s in all, which is also the step between rows in bumpRows.
Action bump() {
    return act::repeat(2, act::sequence({act::ease(Ease::BackOut, act::scaleTo(0.1f, 1.1f)),
                                         act::ease(Ease::BackOut, act::scaleTo(0.1f, 1))}));
}

} // namespace

TodaysTarget::TodaysTarget()
    : dimmer_(addSprite(this, "Complete_PopupBg.png", {.at = kScreenCentre, .opacity = 0})),
      inner_(add<Layer>({.at = kAboveScreen})), guideFigure_(addSprite(this, "NewTargetChar.png", kGuideAway)) {
    addSprite(addSprite(inner_, "New2todayTargetPPBG.png", kScreenCentre), "New2todayTargetBox.png", kBoxAt);
    titleBack_ = addSprite(inner_, "New2todayTargetTitleBG.png", kTitleAt);
    addCaption(titleBack_, "TODAY'S TARGET", 30, {60, 25}, {0, 3})
        ->setOutline(kTitleOutline.color, kTitleOutline.width);

    std::vector<Goal> goals = levelGoals();
    // Gets no row on the board, and rowText has no words for it.
    std::erase(goals, Goal::OneStar);
    // Three goals use the tighter spacing and any other count falls to kTwoRows, so no more than
    // three may remain here.
    for (std::size_t row = 0; row < goals.size(); ++row)
        addRow(goals[row], goals.size() == kThreeRows.size() ? kThreeRows[row] : kTwoRows[row]);

    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void TodaysTarget::addRow(Goal goal, float y) {
    Node* row = addSprite(inner_, "New2todayTargetGoalBG.png", {kRowX, y});
    const float middle = row->height() / 2;
    AdjustScale1(addSprite(row, getGoalIconImageName(goal), {0, middle}), kIconSide);
    createLabelTTF(row, rowText(goal),
                   {.size = 30,
                    .box = {400, 40},
                    .at = {50, middle},
                    .color = {26, 129, 221},
                    .align = HAlign::Left,
                    .anchor = {0, 0.5f}});
    goalRows_.push_back(row);
}

void TodaysTarget::EntryEffect() {
    // A practice run skips the show. TargetCallback also removes this layer, so nothing may follow
    // it.
    if (isPractice)
        return TargetCallback();
    dimmer_->run(act::fadeIn(0.3f));
    after(kSlideSeconds, PopupIn_SFX);
    guideFigure_->run(slide(Ease::BackOut, kGuideAt));
    // The slide in ends at 0.5 s, the rows bump at 1 s, leave runs at 3 s and the board is gone at
    // 3.5 s.
    inner_->run(act::sequence({slide(Ease::BackOut, {}), act::delay(0.5f), act::call([this] { bumpRows(); }),
                               act::delay(2), act::call([this] { leave(); }), slide(Ease::BackIn, kAboveScreen),
                               act::call([this] { TargetCallback(); })}));
}

void TodaysTarget::bumpRows() {
    titleBack_->run(bump());
    float wait = 0;
    for (Node* row : goalRows_) {
        // The title bumps first, then each row as the one before it ends. With three rows the last
        // finishes at 1.6 s, inside the 2 s hold.
        wait += 0.4f;
        row->run(act::sequence({act::delay(wait), bump()}));
    }
}

void TodaysTarget::leave() {
    // Starts together with the board's slide up, and the figure's slide takes the same 0.5 s.
    dimmer_->run(act::fadeOut(0.2f));
    guideFigure_->run(slide(Ease::BackIn, kGuideAway));
}

void TodaysTarget::TargetCallback() {
    // The restaurant is looked up from this node, so this must come before remove.
    if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
        restaurant->TargetCallback();
    remove();
}

} // namespace quillan
