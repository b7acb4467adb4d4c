#pragma once

#include <array>
#include <span>

#include "play/chef.h"

namespace quillan {

class BoneSprite;

/// Draws what the chef holds on her figure: the right hand fills first, and with two items to a hand each has a plate.
class ChefHands {
public:
    ChefHands(Skeleton& body, std::size_t capacity);

    void show(std::span<const HeldItem> items);
    void setMirrored(bool mirrored);

private:
    struct Hand {
        BoneSprite* plate = nullptr;
        std::vector<BoneSprite*> items;
    };

    Skeleton& body_;
    /// Right, then left.
    std::array<Hand, 2> hands_;
};

} // namespace quillan
