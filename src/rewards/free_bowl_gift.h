#pragma once

#include <array>

#include "core/delivery.h"
#include "core/popup.h"
#include "rewards/prize.h"

namespace quillan {

class GiftBowl;

/// After every fifth level: eight covered bowls are shuffled and one is picked. A video buys one more pick.
class FreeBowlGift : public Popup {
public:
    static constexpr int kBowlCount = 8;

    FreeBowlGift();

private:
    enum class Phase { Choosing, Revealing, Revealed, Collected };

    void addBigBowl();
    void shuffle();
    void pick(GiftBowl* bowl);
    void reveal();
    void collect();
    void returnToBowls();
    void showBowls(bool shown);
    void checkVideo();

    std::array<GiftBowl*, kBowlCount> bowls_{};
    GiftBowl* bigBowl_ = nullptr;
    MSSprite* closeButton_;
    MSSprite* videoButton_;
    Label* prompt_;
    Phase phase_ = Phase::Choosing;
    bool videoWatched_ = false;
    Delivery winnings_;
};

} // namespace quillan
