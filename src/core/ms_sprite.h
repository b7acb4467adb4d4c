#pragma once

#include "engine/sprite.h"

namespace quillan {

/// The game's sprite: a picture, and the state on which a kitchen's taps depend when it is a station or a slot.
class MSSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// The station's number within its restaurant.
    int getIdentity() const { return identity_; }
    void setIdentity(int identity) { identity_ = identity; }
    /// The slot's number within its station.
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool getIsBusy() const { return isBusy_; }
    void setIsBusy(bool busy) { isBusy_ = busy; }
    bool getIsBurned() const { return isBurned_; }
    void setIsBurned(bool burned) { isBurned_ = burned; }
    bool getIsItemReady() const { return isItemReady_; }
    void setIsItemReady(bool ready) { isItemReady_ = ready; }
    /// The item or dish that it holds.
    int getReceipe() const { return receipe_; }
    void setReceipe(int item) { receipe_ = item; }

private:
    int identity_ = 0;
    int index_ = 0;
    bool isBusy_ = false;
    bool isBurned_ = false;
    bool isItemReady_ = false;
    int receipe_ = 0;
};

/// `addSprite(panel, "Plate.png", {120, 80})`
MSSprite* addSprite(Node* parent, std::string_view picture, Vec2 at, int depth = 0);
/// `addSprite(panel, "Plate.png", {.at = {120, 80}, .scale = 0.8f})`
MSSprite* addSprite(Node* parent, std::string_view picture, const Placement& placement);

/// The scale at which a picture fits a square of that side; an upright one keeps a margin. 1 for an empty sprite.
float getAdjustScale1(const Node* sprite, float side);
void AdjustScale1(Node* sprite, float side);

} // namespace quillan
