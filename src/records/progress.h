#pragma once

#include <string>

namespace quillan {

inline constexpr int kMaxStars = 3;

/// The highest level that the player may play.
int getReachLevel(int country, int truck);
/// Only ever lifts the reach level, and no further than the last level.
void setReachLevel(int country, int truck, int level);

int getNumberOfStar(int country, int truck, int level);
/// Keeps the better result.
void setNumberOfStar(int country, int truck, int level, int stars);
int getTotalStarOfTruck(int country, int truck);
int getTotalStarOfAllTruck(int country);
int getTotalStarOfAllCountry();

/// 1 when open, 0 when closed.
int getTruckStatus(int country, int truck);
void setTruckStatus(int country, int truck, int status);
int getCountryStatus(int country);
/// Leaves the flush to the caller.
void setCountryStatus(int country, int status);
int getTotalNumberOfUnlockCountry();

int getTruckHardness(int country, int truck);
void setTruckHardness(int country, int truck, int hardness);

/// The share of a perfect play's coins that the level asks for.
float getCoinGoalPercentage(int country, int truck, int level);
void setCoinGoalPercentage(int country, int truck, int level, float percent);

/// The reach levels of all open restaurants, added up.
int getTotalLevelForLeaderboard();

/// What a restaurant can pay out in diamonds; the price of an early unlock builds on it.
constexpr int MaxDiamondFromOneTruck() {
    return 319;
}

// For the cloud documents and the reset, which work on the records by key.
std::string reachLevelKey(int country, int truck);
std::string starsKey(int country, int truck, int level);
/// Holds the best coin result of a won level.
std::string earnedCoinsKey(int truck, int level);
std::string truckStatusKey(int country, int truck);
std::string countryStatusKey(int country);

} // namespace quillan
