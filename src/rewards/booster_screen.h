#pragma once

#include "records/boosters.h"
#include "rewards/menu_popup.h"

namespace quillan {

/// Lists the boosters with their stock and price. The selling is left to the confirmation that a row opens.
class BoosterScreen : public MenuPopup {
public:
    /// The opener becomes its name: "FromStart" closes to the level map, "Normal" just closes.
    explicit BoosterScreen(std::string_view opener = "Normal");

    void close() override;

private:
    void addRow(Node* list, BoosterId booster);
    void PurchaseBTNPressed(BoosterId booster);
};

} // namespace quillan
