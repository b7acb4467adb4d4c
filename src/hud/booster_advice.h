#pragma once

#include "core/popup.h"
#include "records/boosters.h"

namespace quillan {

/// Offers one booster to a player who comes back to a level just lost: to use it, or to buy one and use it.
class BoosterAdvice : public Popup {
public:
    /// `onAccepted` chooses the booster for the coming level. The player owns one by then.
    BoosterAdvice(BoosterId booster, std::function<void()> onAccepted);

private:
    void addBoosterPicture();
    void addActionButton();
    void useOrBuy();
    void accept();

    BoosterId booster_;
    std::function<void()> onAccepted_;
    Label* count_ = nullptr;
    Node* diamond_ = nullptr;
};

/// How the count sits on its badge: its size, how much smaller than the badge its box is, and how far from the middle.
struct CountLook {
    float size;
    Size margin;
    Vec2 offset;
};

/// Puts the round badge with a count on a booster's picture, and gives its label.
Label* addBoosterCount(Node* picture, Vec2 at, std::string_view count, const CountLook& look);

} // namespace quillan
