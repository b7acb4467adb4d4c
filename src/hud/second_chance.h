#pragma once

#include "catalogue/goals.h"
#include "core/popup.h"

namespace quillan {

/// Follows a level's first failure: it says what went wrong and offers to play on for diamonds or a video. The
/// restaurant gets exactly one answer, `ResumeTruckAfterFailed` or `AdvicePopupCallback`.
class SecondChance : public Popup {
public:
    explicit SecondChance(Goal reason);

private:
    void addExplanation();
    void addVideoOffer();
    void addDiamondOffer();

    void update(float) override;
    void payWithDiamonds();
    void CallbackToPlayArea();
    void CloseBTNPressed();

    Goal reason_;
    int price_;
    bool answered_ = false;
};

/// Opens the popup on a restaurant that has been paused.
SecondChance* offerSecondChance(Node* restaurant, Goal reason);

} // namespace quillan
