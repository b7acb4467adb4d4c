#pragma once

#include "records/wallet.h"
#include "rewards/menu_popup.h"

namespace quillan {

/// The parachute's gift, paid for a video.
class FreeGift : public MenuPopup {
public:
    FreeGift();

private:
    void addGift(Currency kind);
    void addButtons();
    void payOut();
    void update(float) override;

    MSSprite* rewardPicture_ = nullptr;
};

} // namespace quillan
