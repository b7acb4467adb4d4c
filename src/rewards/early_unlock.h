#pragma once

#include <string>

#include "rewards/menu_popup.h"

namespace quillan {

struct EarlyUnlockOffer {
    /// In English, as is the text.
    std::string title;
    std::string text;
    int starsNeeded = 0;
    int diamondPrice = 0;
    int truck = 0;
    /// Without one there is no Preview button.
    std::string previewLink;
};

/// Sells a restaurant for diamonds before the player has the stars for it, then tells the RestaurantChooser above.
class EarlyUnlock : public MenuPopup {
public:
    explicit EarlyUnlock(EarlyUnlockOffer offer);

private:
    void addStarsNeeded();
    void addButtons();
    void buy(const Node* diamond);
    void leaveForRestaurant();

    EarlyUnlockOffer offer_;
};

} // namespace quillan
