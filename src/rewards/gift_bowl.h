#pragma once

#include "core/ms_sprite.h"
#include "rewards/prize.h"

namespace quillan {

class Label;

struct BowlLook {
    const char* back;
    /// A pattern over the prize's kind.
    const char* filling;
    const char* front;
    const char* lid;
    const char* plate;
    Vec2 plateAt;
    /// Of the amount on the plate: how much smaller than the plate, and how far from its middle.
    Size amountMargin;
    Vec2 amountOffset;
};

inline constexpr BowlLook kSmallBowl{"NewFBGBowlBack.png",
                                     "NewFBGBowlReward_%d.png",
                                     "NewFBGBowlUp.png",
                                     "NewFBGBowlTop.png",
                                     "NewFBGBowlPicePanel.png",
                                     {82, 14},
                                     {15, 10},
                                     {0, -5}};
inline constexpr BowlLook kBigBowl{"NewBigBowlBack.png",
                                   "NewFBGBigBowlReward_%d.png",
                                   "NewFBGBigBowlUp.png",
                                   "NewFBGBigBowlTop.png",
                                   "NewFBGBigBowlPicePanel.png",
                                   {227, 101},
                                   {15, 6}};

/// A prize under a lid.
class GiftBowl : public MSSprite {
public:
    explicit GiftBowl(const BowlLook& look, Prize prize = {});

    Prize prize() const { return prize_; }
    /// Puts the lid on as well.
    void fill(Prize prize);
    /// Lifts the lid and shows the amount.
    void open();
    bool isOpen() const { return !lid_->isVisible(); }
    /// Greyed while it cannot be picked, so that nobody taps it in vain.
    void setWaiting(bool waiting);

private:
    const BowlLook& look_;
    Prize prize_;
    MSSprite* filling_;
    MSSprite* lid_;
    MSSprite* plate_;
    Label* amount_;
};

} // namespace quillan
