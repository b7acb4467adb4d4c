#pragma once

#include "core/popup.h"
#include "records/boosters.h"

namespace quillan {

/// Sells one kind of booster: a pack for diamonds, or a single one for a video. It stays open for further purchases,
/// and keeps every touch from the list beneath it.
class BoosterCnfrm : public Popup {
public:
    /// The name is in English.
    BoosterCnfrm(BoosterId booster, std::string_view name, int price);

private:
    void addBuyButton();
    void addVideoButton();
    void buy();
    void update(float) override;

    BoosterId booster_;
    int price_;
    Node* diamond_ = nullptr;
};

} // namespace quillan
