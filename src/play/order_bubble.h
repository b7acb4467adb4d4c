#pragma once

#include <array>

#include "engine/sprite.h"
#include "play/level_state.h"

namespace quillan {

class ParticleSystem;
class PatienceBar;

/// The bubble beside a customer: the ordered dishes, the patience bar and the like icon. It only shows.
class OrderBubble : public Sprite {
public:
    OrderBubble();

    /// Down and empty, with nothing pending.
    void reset();
    /// Grows, calls `onUp`, and pops the first three dishes in one by one.
    void popUp(const Order& order, std::function<void()> onUp);
    void shrinkAway();
    bool isUp() const { return up_; }
    bool isOrderShown() const { return isOrderShown_; }

    bool shows(int dish) const;
    /// Turns the dish into a tick; the others then close ranks.
    void tickOff(int dish);

    /// Puts a question mark in the place of the dishes.
    void setOrderHidden(bool hidden);
    bool isOrderHidden() const { return questionMark_->isVisible(); }

    PatienceBar* patienceBar() const { return progressBar_; }
    /// The sparkles of a bar that refills.
    void sparkle();

    void raiseLike();
    void dropLike();
    /// Takes the icon away and gives the point of the design space where it was.
    Vec2 takeLike();

private:
    struct Slot {
        Sprite* itemPicture;
        int dish = kNoDish;
    };

    int dishCount() const;
    void popDishesIn();
    void placeDishes();
    void ArrangeItem();
    float fittedScale(const Slot& slot) const;
    void stopSparkles();

    /// Holds the slots' pictures, so that they hide as one.
    Node* dishes_;
    std::array<Slot, 3> slots_;
    Sprite* questionMark_;
    PatienceBar* progressBar_;
    std::array<ParticleSystem*, 2> sparkles_;
    Sprite* likeIcon_;
    bool up_ = false;
    bool isOrderShown_ = false;
};

} // namespace quillan
