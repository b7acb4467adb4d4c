/*
 * Builds a dustbin and lets the chef throw one held item into it. The touch test and aim decide
 * whether a tap counts, act removes the item and announces Used, and the handler set up in install
 * answers that event with the sound, the moving lid and, from a certain level on, the penalty
 * label. An attempt with empty hands announces nothing, so lid and label stay still.
 */
#include "restaurants/stations/dustbin.h"

#include <algorithm>

#include "core/labels.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "play/chef.h"
#include "play/level_state.h"
#include "records/running.h"
#include "restaurants/looks/layers.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class DustbinRules : public Appliance {
public:
    using Appliance::Appliance;

    Station* aim(Station& tapped) const override { return isHintAvailable ? nullptr : &tapped; }

    bool act(Station& dustbin) override {
        ChefClass& chef = kitchen_.chef();
        const std::vector<HeldItem>& hand = chef.hand();
        if (hand.empty())
            return kitchen_.wrongMove();

        // Burnt food is removed by index, since the same dish may also be held unburnt: of a good
        // 5 followed by a burnt 5, index 1 goes. With nothing burnt, the item held last goes.
        const auto burnt = std::find_if(hand.begin(), hand.end(), std::mem_fn(&HeldItem::burnt));
        if (burnt != hand.end())
            chef.removeItemFromChefHandAtIndex(static_cast<int>(burnt - hand.begin()));
        else
            chef.removeItemFromChefHand(hand.back().id, false);
        dustbin.announce(Event::Used);
        kitchen_.listener().onThrownAway();
        return true;
    }
};

// Only draws the figure: the label rises by 50 in half a second, fades and removes itself. No
// score changes here.
void showPenalty(Kitchen& kitchen, const Station& dustbin) {
    const Vec2 at = dustbin.position() + Vec2{0, kitchen.rules().penaltyLift};
    // Some dustbins stand behind their backdrop, which would hide the label.
    const int depth = std::max(dustbin.depth(), 10) + 1;
    createLabelTTF(&kitchen, "-5", {.size = 50, .box = {50, 50}, .at = at, .outline = {kBlack, 2}, .depth = depth})
        ->run(act::sequence({act::moveBy(0.5f, {0, 50}), act::fadeOut(0.2f), act::removeSelf()}));
}

} // namespace

void install(Kitchen& kitchen, const Dustbin& description) {
    Station* dustbin = kitchen.addStation(kDustbin, description.picture, description.placement);
    dustbin->answerAtAnyOpacity();
    // The rules are copied once, but isHintAvailable is read at each touch. During a hint the
    // dustbin is normally not hit at all; with `refuses` it still takes the touch, and aim then
    // answers null.
    dustbin->setTouchTest([dustbin, line = kitchen.rules().dustbinLine,
                           refuses = kitchen.rules().binAndPlatesRefuseHintTaps](Vec2 point) {
        return (refuses || !isHintAvailable) && point.y > line && dustbin->isHit(point);
    });

    Sprite* lid = addCentred(dustbin, description.lid, 1);
    dustbin->on(Event::Used, [&kitchen, dustbin, lid, lift = Vec2{0, description.lidLift}] {
        audio().playEffect("dustbin throw.mp3");
        // A second throw may come while the lid is still moving. Both moves have fixed targets, so
        // the lid ends at the centre wherever it was stopped.
        lid->stopActions();
        lid->run(act::sequence(
            {act::moveTo(0.1f, dustbin->centre() + lift), act::delay(0.2f), act::moveTo(0.1f, dustbin->centre())}));
        if (WhichLevel >= kitchen.rules().penaltyFromLevel)
            showPenalty(kitchen, *dustbin);
    });

    // The station gets a reference to the rules before the kitchen takes them over; moving the
    // pointer leaves the object where it is.
    auto rules = std::make_unique<DustbinRules>(kitchen);
    dustbin->assign(*rules, {Role::Dustbin});
    kitchen.addAppliance(std::move(rules));
}

} // namespace quillan
