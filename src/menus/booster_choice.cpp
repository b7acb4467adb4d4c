/*
 * Shows one booster as a tile to choose and settles the chosen ones for a level. The choice lives
 * in the booster records, not in the sprite: setChosen writes it, and both refresh and
 * consumeChosenBoosters read it from there.
 */
#include "menus/booster_choice.h"

#include "core/labels.h"
#include "core/tap_effects.h"
#include "engine/store.h"
#include "hud/booster_advice.h"
#include "records/achievements.h"
#include "records/challenges.h"

namespace quillan {
namespace {

constexpr Vec2 kCountAt{81, 9};
constexpr LabelStyle kRecommendation{
    .size = 40, .box = {95, 25}, .at = {42, 75}, .color = kRed, .outline = {kWhite, 2}, .align = HAlign::Right};

/// These are taken from the stock only when their button is tapped in the level.
bool isUsedDuringPlay(BoosterId booster) {
    return booster == BoosterId::AutoServe || booster == BoosterId::PatienceBomb;
}

} // namespace

BoosterChoice::BoosterChoice(BoosterId booster, bool recommended)
    : MSSprite(getBoosterImage(booster)), booster_(booster), recommended_(recommended),
      count_(addBoosterCount(this, kCountAt, "", {30, {8, 8}, {-1, 3}})),
      recommendation_(createLabelTTF(this, "Recommended", kRecommendation)),
      tick_(addSprite(this, "NewSPBoosterRight.png", centre() - Vec2{0, 5}, 1)) {
    recommendation_->run(pulse());
    // Comes last because it uses all the children, and it gives the empty count its first text.
    refresh();
}

void BoosterChoice::setChosen(bool chosen) {
    setBoosterSelectedFromStartUp(booster_, chosen);
    refresh();
}

void BoosterChoice::refresh() {
    const int owned = getBooster(booster_);
    setTexture(owned > 0 ? getBoosterImage(booster_) : getBoosterImageDisable(booster_));
    count_->setText(owned > 0 ? std::to_string(owned) : "+");
    tick_->setVisible(isChosen());
    // The recommendation gives way to the tick, so the two never show together.
    recommendation_->setVisible(recommended_ && !isChosen());
}

void consumeChosenBoosters() {
    int chosen = 0;
    for (BoosterId booster : kBoosters) {
        if (!getBoosterSelectedFromStartUp(booster))
            continue;
        // Boosters used during play keep their stock here but still count as chosen. AutoServe
        // plus one ordinary booster takes one from stock, makes `chosen` 2 and so advances the
        // daily challenge by 1.
        if (!isUsedDuringPlay(booster))
            decBooster(booster, 1);
        addAchievementUseAllBoosters(booster);
        ++chosen;
    }
    if (chosen > 1) {
        incDailyChallangeValue(DailyChallengeKind::UseBoosters, 1);
        store().flush();
    }
}

} // namespace quillan
