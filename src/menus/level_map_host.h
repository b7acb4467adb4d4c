#pragma once

#include <string_view>

namespace quillan {

/// What the level map and its pre-level popup ask of the menu bar that hosts them.
class LevelMapHost {
public:
    // Both take the map's place.
    virtual void EnterInteriorPopup() = 0;
    virtual void EnterBoosterPurchase(std::string_view opener) = 0;

    /// The map is closing, and the achievement, recipe and reset buttons go with it.
    virtual void hideRestaurantButtons() = 0;

protected:
    ~LevelMapHost() = default;
};

} // namespace quillan
