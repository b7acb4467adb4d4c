#pragma once

#include "core/popup.h"
#include "records/boosters.h"

namespace quillan {

/// Sells one kind of booster: a pack for diamonds, or a single one for a video. It stays open for further purchases,
/// and keeps every touch from the list beneath it.
class BoosterCnfrm : public Popup {
public:
    /// The name is in English. `onStockChanged` is called whenever the player has gained boosters.
    BoosterCnfrm(BoosterId booster, std::string_view name, int price, std::function<void()> onStockChanged = {});

private:
    void addBuyButton();
    void addVideoButton();
    void buy();
    void update(float) override;
    void grant(int count);

    BoosterId booster_;
    int price_;
    std::function<void()> onStockChanged_;
    Node* diamond_ = nullptr;
};

} // namespace quillan
