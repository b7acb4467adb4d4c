#pragma once

#include "rewards/menu_popup.h"

namespace quillan {

class ProgressTimer;

/// Shows when the next unit of energy comes, gives one for a video and sells a full refill.
class HeartShop : public MenuPopup {
public:
    HeartShop();

private:
    void addHeart();
    void addStatus();
    void addButtons();
    bool canTakeEnergy() const;
    void buyRefill();
    void showEnergy();
    void update(float) override;

    ProgressTimer* heart_ = nullptr;
    Label* status_ = nullptr;
    MSSprite* clock_ = nullptr;
    Label* countdown_ = nullptr;
    MSSprite* videoButton_ = nullptr;
    MSSprite* refillButton_ = nullptr;
    /// Runs an action for as long as energy is on its way to the wallet.
    Node* courier_;
};

} // namespace quillan
