#pragma once

#include "records/progress.h"
#include "records/running.h"

// The restaurants as the world map presents them, and what it takes to open one. `truck` is 1 to kTruckCount.

namespace quillan {

inline constexpr int kStarsPerRestaurant = kLevelCount * kMaxStars;

struct Country {
    const char* name;
    /// What the early unlock advertises.
    const char* unlockText;
};

const Country& countryOf(int truck);

/// Tuned remotely, so it may have a fraction. Cards show it cut off.
float starsToUnlock(int truck);
int diamondsToUnlock(int truck);

bool isRestaurantOpen(int truck);
/// Only the restaurants up to the one after this may be bought.
int lastOpenTruck();
/// Opens every restaurant for which the player has the stars.
void openEarnedRestaurants();

} // namespace quillan
