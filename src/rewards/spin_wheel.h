#pragma once

#include "core/delivery.h"
#include "rewards/menu_popup.h"

namespace quillan {

class PrizeShow;

/// The wheel of prizes: one free spin a day, and another for every video.
class SpinWheel : public MenuPopup {
public:
    SpinWheel();

private:
    enum class Phase { AtRest, Spinning, Won, Paying };
    enum class Ticket { Free, Video };

    void addWheel();
    void addButtons();
    void addAdvice();
    void showButtons();
    void spin(Ticket ticket);
    void ShowCollectLayer();
    void collect();
    void HideCollectLayer();
    void update(float) override;

    MSSprite* disc_ = nullptr;
    MSSprite* spinButton_ = nullptr;
    MSSprite* respinButton_ = nullptr;
    PrizeShow* prizeShow_;
    Phase phase_ = Phase::AtRest;
    Ticket ticket_ = Ticket::Free;
    int segment_ = 0;
    Delivery winnings_;
};

} // namespace quillan
