/*
 * Walks the chef between stations, keeps what she carries and picks her animations. MoveTowards
 * looks up the station's place in ChefPOS, which has to be filled by then, and ChefReach reports
 * the station to the restaurant after a short delay. Changes to handItems_ end in
 * refreshItemsInHand, which passes the list to ChefHands and lets her stand idle unless isBusy_
 * says that she is on her way. isWalking_ keeps the fidgets from breaking into the walk.
 */
#include "play/chef.h"

#include <algorithm>

#include "core/ms_sprite.h"
#include "core/skeleton_slots.h"
#include "core/sounds.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "play/chef_hands.h"
#include "play/chef_outfit.h"
#include "play/food_truck_layer.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr float kBodyScale = 0.85f;
/// The reach level from which she carries four items instead of two.
constexpr int kBigHandLevel = 26;
constexpr float kWalkUnit = 200;
constexpr float kBoostedWalkFactor = 0.1f;
constexpr float kArrivalSeconds = 0.1f;

// Random4 stands here twice, so it comes up in 2 of 12 draws and the others in 1.
constexpr const char* kFreeHandedFidgets[] = {"Random1", "Random2", "Random3", "Random11", "Random4", "Random4",
                                              "Random5", "Random6", "Random7", "Random8",  "Random9", "Random10"};
/// The last needs one free hand.
constexpr const char* kCarryingFidgets[] = {"Random4", "Random10", "Random2", "Random3"};

float naturalWalkFactor() {
    // Level 50 without a dress-up benefit gives 0.2, so a walk of 400 points takes 0.4 seconds.
    // The lower bound keeps the time above zero at high levels, where the sum would turn negative.
    const double factor = 0.3 - 0.002 * WhichLevel - 0.125 * getDressUpBenefit(DressUpBenefitCode::ChefSpeed);
    return static_cast<float>(std::max(factor, 0.01));
}

} // namespace

std::vector<Vec2> ChefPOS;

// Members are set up in the order of their declaration, and the hands need both the skeleton and
// the capacity, so those two must stay declared before hands_.
ChefClass::ChefClass()
    : skeleton_(add<Skeleton>({}, kChefSkeleton)),
      handCapacity_(getReachLevel(RunningCountry, RunningTruck) >= kBigHandLevel ? 4 : 2),
      hands_(std::make_unique<ChefHands>(*skeleton_, handCapacity_)), walkFactor_(naturalWalkFactor()),
      defaultHair_(getSelectedDressUp(kHairPart) == 0) {
    HideAllSlots(*skeleton_);
    ShowNeededSlots(*skeleton_);
    showCharacterAngle(Facing::DownLeft);
    refreshItemsInHand();
    schedule("fidget", 0, [this] { Animation_Random(); });
}

// Defined here because the header only declares ChefHands, and the unique_ptr needs the full type
// to delete it.
ChefClass::~ChefClass() = default;

Node* ChefClass::body() const {
    return skeleton_;
}

void ChefClass::showCharacterAngle(Facing facing) {
    const bool left = facing == Facing::DownLeft || facing == Facing::UpLeft;
    // A negative horizontal scale mirrors the figure for the right side. Up and down look the
    // same.
    skeleton_->setScale(left ? kBodyScale : -kBodyScale, kBodyScale);
    hands_->setMirrored(left);
    HideSlot(skeleton_, left ? "G2" : "G1");
    if (defaultHair_)
        ShowSlot(skeleton_, left ? "G1" : "G2");
}

// A target straight above or below leaves her facing as she was.
void ChefClass::turnTowards(Vec2 target) {
    const bool up = target.y > position().y;
    if (target.x < position().x)
        showCharacterAngle(up ? Facing::UpLeft : Facing::DownLeft);
    else if (target.x > position().x)
        showCharacterAngle(up ? Facing::UpRight : Facing::DownRight);
}

void ChefClass::MoveTowards(MSSprite* station) {
    // No walk is needed here, but the report still comes with its usual delay. The value 0 at the
    // start stands for her starting place.
    if (station->getIdentity() == lastStation_) {
        ChefReach(station);
        return;
    }
    isBusy_ = true;
    lastStation_ = station->getIdentity();
    const Vec2 target = ChefPOS.at(lastStation_);
    Animation_Walk();
    turnTowards(target);
    // The callbacks keep the bare pointer, so the station has to outlive the walk and the delay
    // after it.
    const auto arrive = [this, station] {
        Animation_Idle();
        ChefReach(station);
    };
    run(act::sequence(
        {act::moveTo(walkFactor_ * (target - position()).length() / kWalkUnit, target), act::call(arrive)}));
}

void ChefClass::ChefReach(MSSprite* station) {
    // Cleared before the delay, so a new walk can begin while the report on this station is still
    // pending.
    isBusy_ = false;
    after(kArrivalSeconds, [this, station] {
        if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
            restaurant->ChefReachCallback(station);
    });
}

void ChefClass::boostSpeed() {
    walkFactor_ = std::min(walkFactor_, kBoostedWalkFactor);
}

bool ChefClass::holds(int item) const {
    // HeldItem{item} is unburnt and the comparison covers both fields, so a burnt copy does not
    // count.
    return std::ranges::count(handItems_, HeldItem{item}) > 0;
}

void ChefClass::setItemInChefHand(int item, bool burnt) {
    if (!isChefHandFree()) {
        Animation_WrongItem();
        return;
    }
    handItems_.push_back({item, burnt});
    refreshItemsInHand();
}

void ChefClass::removeItemFromChefHand(int item, bool unburntOnly) {
    const auto copy = std::ranges::find_if(
        handItems_, [&](const HeldItem& held) { return held.id == item && !(unburntOnly && held.burnt); });
    // Without a match the index equals the size of the hand, which the next method ignores. With a
    // burnt 7 before an unburnt 7, unburntOnly gives index 1.
    removeItemFromChefHandAtIndex(static_cast<int>(copy - handItems_.begin()));
}

void ChefClass::removeItemFromChefHandAtIndex(int position) {
    if (position >= 0 && position < std::ssize(handItems_))
        handItems_.erase(handItems_.begin() + position);
    refreshItemsInHand();
}

void ChefClass::removeAllItemFromChefHand() {
    handItems_.clear();
    refreshItemsInHand();
}

void ChefClass::refreshItemsInHand() {
    hands_->show(handItems_);
    // A station takes effect a moment after she has reached it, when she may be on her way to the next.
    if (!isBusy_)
        Animation_Idle();
}

void ChefClass::Animation_Idle() {
    isWalking_ = false;
    skeleton_->setAnimation(0, "Idle");
}

void ChefClass::Animation_Walk() {
    isWalking_ = true;
    skeleton_->setAnimation(0, "Walk", true);
}

void ChefClass::Animation_WrongItem() {
    ++protests_;
    skeleton_->setAnimation(0, "Wrong_Itme");
    Sound_WrongTap();
}

void ChefClass::Animation_Win() {
    // Emptying the hand may start the idle animation, so it has to come before the jump.
    removeAllItemFromChefHand();
    isWalking_ = false;
    audio().playEffect("jump.mp3");
    skeleton_->setAnimation(0, "Jump");
}

void ChefClass::Animation_Loose() {
    removeAllItemFromChefHand();
    audio().playEffect("cry.mp3");
    skeleton_->setAnimation(0, "LevelFailed_1");
    skeleton_->queueAnimation(0, "LevelFailed_2", true);
}

void ChefClass::Animation_Random() {
    // A new batch waits until nothing is queued; otherwise the queue would grow with each call.
    if (isWalking_ || skeleton_->hasQueued(0))
        return;
    if (randomBelow(2) == 0) {
        skeleton_->queueAnimation(0, "Idle");
        skeleton_->queueAnimation(0, "Idle");
    } else {
        skeleton_->queueAnimation(0, drawFidget());
    }
    skeleton_->queueAnimation(0, "Idle_EB");
}

const char* ChefClass::drawFidget() const {
    if (handItems_.empty())
        return kFreeHandedFidgets[randomBelow(std::size(kFreeHandedFidgets))];
    // Half the capacity fills one hand: 1 item of 2, or 2 of 4. Beyond that the last fidget of the
    // table is left out of the draw.
    const bool oneHandFree = handItems_.size() <= handCapacity_ / 2;
    return kCarryingFidgets[randomBelow(std::size(kCarryingFidgets) - (oneHandFree ? 0 : 1))];
}

} // namespace quillan
