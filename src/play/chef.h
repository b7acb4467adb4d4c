#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace quillan {

class ChefHands;
class MSSprite;
class Skeleton;

/// Where the chef stands for each station, by identity; entry 0 is where she starts. The restaurant fills it.
extern std::vector<Vec2> ChefPOS;

enum class Facing { DownRight = 1, DownLeft, UpRight, UpLeft };

struct HeldItem {
    int id;
    bool burnt = false;

    bool operator==(const HeldItem&) const = default;
};

/// The player's chef. She walks and carries; the restaurant around her decides what happens at a station.
class ChefClass : public Node {
public:
    ChefClass();
    ~ChefClass() override;

    void showCharacterAngle(Facing facing);
    /// Walks to the station, unless it is the one she last walked to. The restaurant hears of it 0.1 s after arrival.
    void MoveTowards(MSSprite* station);
    /// A walk is under way.
    bool getIsChefBusy() const { return isBusy_; }
    /// The speed booster, for the rest of the level. It never slows her down.
    void boostSpeed();

    /// In the order of picking up.
    const std::vector<HeldItem>& hand() const { return handItems_; }
    /// Whether she holds an unburnt copy.
    bool holds(int item) const;
    std::size_t handCapacity() const { return handCapacity_; }
    /// There is room for one more item.
    bool isChefHandFree() const { return handItems_.size() < handCapacity_; }
    /// A full hand refuses the item with the wrong-item animation.
    void setItemInChefHand(int item, bool burnt = false);
    /// Drops the first copy, if there is one.
    void removeItemFromChefHand(int item, bool unburntOnly);
    void removeItemFromChefHandAtIndex(int position);
    void removeAllItemFromChefHand();

    /// The figure, whose box is the chef's.
    Node* body() const;

    void Animation_Idle();
    /// She protests.
    void Animation_WrongItem();
    /// How often she has protested in this level.
    int protests() const { return protests_; }
    /// Both empty the hand.
    void Animation_Win();
    void Animation_Loose();

private:
    void ChefReach(MSSprite* station);
    void turnTowards(Vec2 target);
    void refreshItemsInHand();
    void Animation_Walk();
    void Animation_Random();
    const char* drawFidget() const;

    Skeleton* skeleton_;
    std::vector<HeldItem> handItems_;
    std::size_t handCapacity_;
    std::unique_ptr<ChefHands> hands_;
    /// The seconds that 200 points of walk take.
    float walkFactor_;
    int lastStation_ = 0;
    bool defaultHair_;
    bool isBusy_ = false;
    bool isWalking_ = false;
    int protests_ = 0;
};

} // namespace quillan
