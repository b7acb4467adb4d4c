/*
 * Keeps the player's progress in the store: reach levels, stars, opened restaurants, hardness and
 * coin goals, each under a key built from its numbers. Reach, stars and truck status are clamped
 * when read, and the totals are summed from such reads instead of being stored. The keys name
 * saved records, so a change in their wording would leave existing saves unread.
 */
#include "records/progress.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/store.h"
#include "records/running.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

std::string hardnessKey(int country, int truck) {
    return format("TruckHardness_%d_%d_", country, truck);
}

std::string coinGoalKey(int country, int truck, int level) {
    return format("CoinGoal_%d_%d_%d", country, truck, level);
}

// Country, truck and level numbers start at 1. A last number of 0 gives an empty sum, which is 0.
template <class Term>
int sumFromOneTo(int last, Term term) {
    int sum = 0;
    for (int number = 1; number <= last; ++number)
        sum += term(number);
    return sum;
}

} // namespace

// The two numbers stand without a separator: restaurant 12 gives setReachLevel_1212.
std::string reachLevelKey(int country, int truck) {
    return format("setReachLevel_%d%d", country, truck);
}

std::string starsKey(int country, int truck, int level) {
    return format("Country_%d_Truck_%d_Level_%d", country, truck, level);
}

std::string earnedCoinsKey(int truck, int level) {
    return format("LevelEaredCoin_%d_%d", truck, level);
}

std::string truckStatusKey(int country, int truck) {
    return format("setTruckStatus_%d%d", country, truck);
}

std::string countryStatusKey(int country) {
    return format("setCountryStatus_%d", country);
}

int getReachLevel(int country, int truck) {
    return storedWithin(reachLevelKey(country, truck), 0, kLevelCount);
}

void setReachLevel(int country, int truck, int level) {
    // With a reach of 12, level 5 leaves it at 12, and level 60 is cut to 50 on the next line.
    const int reach = std::max(getReachLevel(country, truck), level);
    store().setInt(reachLevelKey(country, truck), std::min(reach, kLevelCount));
    store().flush();
}

int getNumberOfStar(int country, int truck, int level) {
    return storedWithin(starsKey(country, truck, level), 0, kMaxStars);
}

void setNumberOfStar(int country, int truck, int level, int stars) {
    // A replay that earns 1 star after an earlier 3 writes the 3 again.
    store().setInt(starsKey(country, truck, level), std::max(getNumberOfStar(country, truck, level), stars));
    store().flush();
}

int getTotalStarOfTruck(int country, int truck) {
    // Levels beyond the reach level are not visited, so stars recorded there do not count.
    return sumFromOneTo(getReachLevel(country, truck),
                        [=](int level) { return getNumberOfStar(country, truck, level); });
}

int getTotalStarOfAllTruck(int country) {
    return sumFromOneTo(kTruckCount, [=](int truck) { return getTotalStarOfTruck(country, truck); });
}

int getTotalStarOfAllCountry() {
    // Country n has the one truck n, so the pairs (n, n) cover every restaurant. The sum is at
    // most 27 * 50 * 3 = 4050.
    return sumFromOneTo(kTruckCount, [](int truck) { return getTotalStarOfTruck(truck, truck); });
}

int getTruckStatus(int country, int truck) {
    // A stored number above 1 reads as open, a negative one as closed.
    return storedWithin(truckStatusKey(country, truck), 0, 1);
}

void setTruckStatus(int country, int truck, int status) {
    store().setInt(truckStatusKey(country, truck), status);
    store().flush();
}

int getCountryStatus(int country) {
    return store().getInt(countryStatusKey(country));
}

void setCountryStatus(int country, int status) {
    store().setInt(countryStatusKey(country), status);
}

int getTotalNumberOfUnlockCountry() {
    // The country status is read without a clamp, so it is tested and not added: a stored 2 still
    // counts as one country.
    return sumFromOneTo(kTruckCount, [](int country) { return getCountryStatus(country) > 0 ? 1 : 0; });
}

int getTruckHardness(int country, int truck) {
    return store().getInt(hardnessKey(country, truck));
}

void setTruckHardness(int country, int truck, int hardness) {
    store().setInt(hardnessKey(country, truck), hardness);
    store().flush();
}

float getCoinGoalPercentage(int country, int truck, int level) {
    return store().getFloat(coinGoalKey(country, truck, level));
}

void setCoinGoalPercentage(int country, int truck, int level, float percent) {
    store().setFloat(coinGoalKey(country, truck, level), percent);
    store().flush();
}

int getTotalLevelForLeaderboard() {
    return sumFromOneTo(kTruckCount, [](int truck) {
        // The country and its truck must both be open, or the restaurant's reach level adds
        // nothing.
        const bool open = getCountryStatus(truck) > 0 && getTruckStatus(truck, truck) > 0;
        return open ? getReachLevel(truck, truck) : 0;
    });
}

} // namespace quillan
