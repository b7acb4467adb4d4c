#pragma once

#include "core/popup.h"
#include "rewards/prize.h"

namespace quillan {

/// The calendar of daily bonuses. Today's can be claimed, or doubled by a video; closing it forfeits the streak.
class DailyReward : public Popup {
public:
    DailyReward();

private:
    MSSprite* addDay(int day);
    void addToday();
    void addButtons();
    void decide();
    void take(int factor, float showAfter);
    void forfeit();
    void CheckVideoStatus();
    bool isLocked() const override { return decided_ || Popup::isLocked(); }

    int today_;
    Prize prize_;
    MSSprite* todaysBox_ = nullptr;
    Label* todaysAmount_ = nullptr;
    bool decided_ = false;
};

} // namespace quillan
