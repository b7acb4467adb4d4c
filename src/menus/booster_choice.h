#pragma once

#include "core/ms_sprite.h"
#include "records/boosters.h"

namespace quillan {

class Label;

/// A booster on the pre-level popup: how many the player owns, and a tick while it is chosen for the level.
class BoosterChoice : public MSSprite {
public:
    BoosterChoice(BoosterId booster, bool recommended);

    BoosterId booster() const { return booster_; }
    bool isChosen() const { return getBoosterSelectedFromStartUp(booster_); }
    void setChosen(bool chosen);

private:
    void refresh();

    BoosterId booster_;
    bool recommended_;
    Label* count_;
    Label* recommendation_;
    Node* tick_;
};

/// A level that is paid for with energy starts: takes the chosen boosters that work from its first second, and counts
/// all the chosen ones for the achievements and the daily challenge.
void consumeChosenBoosters();

} // namespace quillan
