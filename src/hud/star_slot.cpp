/*
 * Builds one star's background with its fill and reward pictures stacked on it, both at scale 0
 * for the caller to grow, and makes the ribbon for the bonus star.
 */
#include "hud/star_slot.h"

#include "core/labels.h"
#include "engine/actions.h"
#include "engine/format.h"

namespace quillan {
namespace {

void twinkle(Sprite* star, const char* first, const char* second) {
    // Shows the first frame at once, before the animation has taken a step.
    star->setTexture(first);
    star->run(act::forever(act::animate({first, second}, 0.2f)));
}

} // namespace

// Stars count from 0 but the reward pictures from 1, so star 1 uses CommonStarFillReward2.png.
StarSlot::StarSlot(int star, Vec2 rewardAt)
    : MSSprite("NewSPStarBack.png"), fill_(addSprite(this, "NewSPStarFill.png", {.depth = 10, .scale = 0})),
      reward_(addSprite(this, star == 0 ? "" : format("CommonStarFillReward%d.png", star + 1),
                        {.at = rewardAt, .depth = 15, .scale = 0})) {
    if (star == kBonusStar) {
        twinkle(this, "BonusStarBack1_1.png", "BonusStarBack1_2.png");
        twinkle(fill_, "BonusStarFill1_1.png", "BonusStarFill1_2.png");
    }
    fill_->setPosition(centre());
}

Node* addBonusStarCaption(Node* layer, Vec2 at, int depth) {
    MSSprite* ribbon = addSprite(layer, "BonusStarBackTextPopup.png", at, depth);
    createLabelTTF(ribbon, "Bonus Star", {.size = 30, .box = {77, 22}, .at = ribbon->centre()});
    return ribbon;
}

} // namespace quillan
