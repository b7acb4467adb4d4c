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

constexpr const char* kFreeHandedFidgets[] = {"Random1", "Random2", "Random3", "Random11", "Random4", "Random4",
                                              "Random5", "Random6", "Random7", "Random8",  "Random9", "Random10"};
/// The last needs one free hand.
constexpr const char* kCarryingFidgets[] = {"Random4", "Random10", "Random2", "Random3"};

float naturalWalkFactor() {
    const double factor = 0.3 - 0.002 * WhichLevel - 0.125 * getDressUpBenefit(DressUpBenefitCode::ChefSpeed);
    return static_cast<float>(std::max(factor, 0.01));
}

} // namespace

std::vector<Vec2> ChefPOS;

ChefClass::ChefClass()
    : body_(add<Skeleton>({}, kChefSkeleton)),
      handCapacity_(getReachLevel(RunningCountry, RunningTruck) >= kBigHandLevel ? 4 : 2),
      hands_(std::make_unique<ChefHands>(*body_, handCapacity_)), walkFactor_(naturalWalkFactor()),
      defaultHair_(getSelectedDressUp(kHairPart) == 0) {
    HideAllSlots(*body_);
    ShowNeededSlots(*body_);
    showCharacterAngle(Facing::DownLeft);
    refreshItemsInHand();
    schedule("fidget", 0, [this] { Animation_Random(); });
}

ChefClass::~ChefClass() = default;

Node* ChefClass::body() const {
    return body_;
}

void ChefClass::showCharacterAngle(Facing facing) {
    const bool left = facing == Facing::DownLeft || facing == Facing::UpLeft;
    body_->setScale(left ? kBodyScale : -kBodyScale, kBodyScale);
    hands_->setMirrored(left);
    HideSlot(body_, left ? "G2" : "G1");
    if (defaultHair_)
        ShowSlot(body_, left ? "G1" : "G2");
}

void ChefClass::turnTowards(Vec2 target) {
    const bool up = target.y > position().y;
    if (target.x < position().x)
        showCharacterAngle(up ? Facing::UpLeft : Facing::DownLeft);
    else if (target.x > position().x)
        showCharacterAngle(up ? Facing::UpRight : Facing::DownRight);
}

void ChefClass::MoveTowards(MSSprite* station) {
    if (station->getIdentity() == lastStation_) {
        ChefReach(station);
        return;
    }
    busy_ = true;
    lastStation_ = station->getIdentity();
    const Vec2 target = ChefPOS.at(lastStation_);
    Animation_Walk();
    turnTowards(target);
    const auto arrive = [this, station] {
        Animation_Idle();
        ChefReach(station);
    };
    run(act::sequence(
        {act::moveTo(walkFactor_ * (target - position()).length() / kWalkUnit, target), act::call(arrive)}));
}

void ChefClass::ChefReach(MSSprite* station) {
    busy_ = false;
    after(kArrivalSeconds, [this, station] {
        if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
            restaurant->ChefReachCallback(station);
    });
}

void ChefClass::boostSpeed() {
    walkFactor_ = std::min(walkFactor_, kBoostedWalkFactor);
}

bool ChefClass::holds(int item) const {
    return std::ranges::count(hand_, HeldItem{item}) > 0;
}

void ChefClass::setItemInChefHand(int item, bool burnt) {
    if (!isChefHandFree()) {
        Animation_WrongItem();
        return;
    }
    hand_.push_back({item, burnt});
    refreshItemsInHand();
}

void ChefClass::removeItemFromChefHand(int item, bool unburntOnly) {
    const auto copy = std::ranges::find_if(
        hand_, [&](const HeldItem& held) { return held.id == item && !(unburntOnly && held.burnt); });
    removeItemFromChefHandAtIndex(static_cast<int>(copy - hand_.begin()));
}

void ChefClass::removeItemFromChefHandAtIndex(int position) {
    if (position >= 0 && position < std::ssize(hand_))
        hand_.erase(hand_.begin() + position);
    refreshItemsInHand();
}

void ChefClass::removeAllItemFromChefHand() {
    hand_.clear();
    refreshItemsInHand();
}

void ChefClass::refreshItemsInHand() {
    hands_->show(hand_);
    Animation_Idle();
}

void ChefClass::Animation_Idle() {
    walking_ = false;
    body_->setAnimation(0, "Idle");
}

void ChefClass::Animation_Walk() {
    walking_ = true;
    body_->setAnimation(0, "Walk", true);
}

void ChefClass::Animation_WrongItem() {
    body_->setAnimation(0, "Wrong_Itme");
    Sound_WrongTap();
}

void ChefClass::Animation_Win() {
    removeAllItemFromChefHand();
    audio().playEffect("jump.mp3");
    body_->setAnimation(0, "Jump");
}

void ChefClass::Animation_Loose() {
    removeAllItemFromChefHand();
    audio().playEffect("cry.mp3");
    body_->setAnimation(0, "LevelFailed_1");
    body_->queueAnimation(0, "LevelFailed_2", true);
}

void ChefClass::Animation_Random() {
    if (walking_ || body_->hasQueued(0))
        return;
    if (randomBelow(2) == 0) {
        body_->queueAnimation(0, "Idle");
        body_->queueAnimation(0, "Idle");
    } else {
        body_->queueAnimation(0, drawFidget());
    }
    body_->queueAnimation(0, "Idle_EB");
}

const char* ChefClass::drawFidget() const {
    if (hand_.empty())
        return kFreeHandedFidgets[randomBelow(std::size(kFreeHandedFidgets))];
    const bool oneHandFree = hand_.size() <= handCapacity_ / 2;
    return kCarryingFidgets[randomBelow(std::size(kCarryingFidgets) - (oneHandFree ? 0 : 1))];
}

} // namespace quillan
