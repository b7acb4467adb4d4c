/*
 * Keeps achievements as percentages in the store, under keys for each restaurant. An event raises
 * its raw count by one, and recordFeat turns that count into a percentage for each achievement
 * that shares the feat, then flushes both. A claim is a separate record, so an achievement can be
 * collected while its percentage is full and its claim is unset.
 */
#include "records/achievements.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/store.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

// A row's position is its AchievementId, which is part of the stored keys and of the icon name.
// Moving or inserting rows would attach saved progress and claims to other achievements. Rows
// without a number at the end take their target from the caller of recordFeat.
constexpr Achievement kAchievements[kAchievementCount] = {
    {"Let's Serve", "Serve 10 Customers", 3, Feat::CustomersServed, 10},
    {"Serving Art", "Serve 50 Customers", 8, Feat::CustomersServed, 50},
    {"On My Way", "Serve 100 Customers", 4, Feat::CustomersServed, 100},
    {"I Got This", "Serve 250 Customers", 5, Feat::CustomersServed, 250},
    {"Super Service", "Serve 500 Customers", 6, Feat::CustomersServed, 500},
    {"Serving King", "Serve 1000 Customers", 7, Feat::CustomersServed, 1000},
    {"Let's Boost", "Use Boosters For 10 Times", 5, Feat::BoostersUsed, 10},
    {"Booster Love", "Use Boosters For 25 Times", 6, Feat::BoostersUsed, 25},
    {"Boost All", "Use Boosters For 100 Times", 8, Feat::BoostersUsed, 100},
    {"Beginning", "Prepare 50 Dishes", 3, Feat::DishesPrepared, 50},
    {"Skilled", "Prepare 250 Dishes", 5, Feat::DishesPrepared, 250},
    {"Master", "Prepare 500 Dishes", 6, Feat::DishesPrepared, 500},
    {"Super Chef", "Prepare 1000 Dishes", 8, Feat::DishesPrepared, 1000},
    {"Reward Back", "Watch Ad For 5 Times", 3, Feat::VideosWatched, 5},
    {"Video Ad Star", "Watch Ad For 25 Times", 5, Feat::VideosWatched, 25},
    {"All In", "Use All The Boosters At Least One Time", 8, Feat::BoosterKindsUsed, 5},
    {"Full Appliances", "Unlock All The Appliances", 5, Feat::AppliancesUnlocked},
    {"3 Star Appliances", "Fully Upgrade All The Appliances", 8, Feat::AppliancesUpgraded},
    {"All Under Cover", "Unlock All The Recipes", 5, Feat::RecipesUnlocked},
    {"First Five", "Complete 5 Levels", 3, Feat::LevelsCompleted, 5},
    {"20-Twenty", "Complete 20 Levels", 5, Feat::LevelsCompleted, 20},
    {"Furious Fourty", "Complete 40 Levels", 8, Feat::LevelsCompleted, 40},
};

constexpr int kComplete = 100;

std::string servedKey() {
    return format("addAchievementServeCustomer_%d_%d", RunningCountry, RunningTruck);
}

std::string dishesKey() {
    return format("addAchievementPrepareDish_%d_%d", RunningCountry, RunningTruck);
}

std::string videosKey() {
    return format("addAchievementWatchAds_%d_%d", RunningCountry, RunningTruck);
}

std::string boosterUsesKey(BoosterId booster) {
    return format("%d_BoosterUsed_%d_%d", static_cast<int>(booster), RunningCountry, RunningTruck);
}

int storedProgress(AchievementId id) {
    return storedCount(achievementProgressKey(RunningCountry, RunningTruck, id));
}

int countOneMore(const std::string& key) {
    const int count = storedCount(key) + 1;
    store().setInt(key, count);
    return count;
}

void storeClaim(int truck, AchievementId id, int claimed) {
    store().setInt(achievementClaimedKey(RunningCountry, truck, id), claimed);
    store().flush();
}

} // namespace

std::string achievementProgressKey(int country, int truck, AchievementId id) {
    return format("%dAchievement_Progress_%d_%d", id, country, truck);
}

std::string achievementClaimedKey(int country, int truck, AchievementId id) {
    return format("Country_%d_FoodTruck%dAchievement_ %dClaimed", country, truck, id);
}

// The id is not checked and has to be below kAchievementCount, although stored slots run on to
// kAchievementSlots.
const Achievement& achievement(AchievementId id) {
    return kAchievements[id];
}

// Icon files count from 1, so id 0 has NewAchvIcon1.png.
std::string achievementIcon(AchievementId id) {
    return format("NewAchvIcon%d.png", id + 1);
}

int getAchievementPercentage(AchievementId id) {
    return std::min(storedProgress(id), kComplete);
}

void setAchievementPercentage(AchievementId id, int percent) {
    store().setInt(achievementProgressKey(RunningCountry, RunningTruck, id), percent);
}

// The caller chooses the truck, but the country is the running one.
bool isClaimed(int truck, AchievementId id) {
    return store().getInt(achievementClaimedKey(RunningCountry, truck, id)) != 0;
}

void setClaimed(int truck, AchievementId id) {
    storeClaim(truck, id, 1);
}

void resetClaimed(int truck, AchievementId id) {
    storeClaim(truck, id, 0);
}

bool isAchievementClaimable(AchievementId id) {
    // The equality holds for overshot progress too, because the getter caps it at 100.
    return getAchievementPercentage(id) == kComplete && !isClaimed(RunningTruck, id);
}

// With 30 customers served, the targets 10, 50 and 100 give 300, 60 and 30 percent; the first is
// stored uncapped. The division rounds down, so 249 of 250 is 99 and does not complete early.
void recordFeat(Feat feat, int count, int all) {
    for (AchievementId id = 0; id < kAchievementCount; ++id) {
        if (kAchievements[id].feat != feat)
            continue;
        // The target is a divisor, so a feat whose rows have none needs a nonzero `all`.
        const int target = kAchievements[id].target > 0 ? kAchievements[id].target : all;
        // The cloud carries progress but not the counts, so this device's count may be far behind.
        setAchievementPercentage(id, std::max(storedProgress(id), count * kComplete / target));
    }
    store().flush();
}

void addAchievementServeCustomer() {
    recordFeat(Feat::CustomersServed, countOneMore(servedKey()));
}

void addAchievementPrepareDish() {
    recordFeat(Feat::DishesPrepared, countOneMore(dishesKey()));
}

void addAchievementWatchAds() {
    recordFeat(Feat::VideosWatched, countOneMore(videosKey()));
}

// Two AutoServe and eight NoBurning uses make 2 kinds and 10 uses: 40 percent of the five kinds,
// and 100, 40 and 10 percent for the targets 10, 25 and 100.
void addAchievementUseAllBoosters(BoosterId booster) {
    countOneMore(boosterUsesKey(booster));
    int kinds = 0;
    int uses = 0;
    for (const BoosterId each : kBoosters) {
        if (const int count = storedCount(boosterUsesKey(each)); count > 0) {
            ++kinds;
            uses = std::min(uses + count, kLargestCount);
        }
    }
    recordFeat(Feat::BoosterKindsUsed, kinds);
    recordFeat(Feat::BoostersUsed, uses);
}

void addAchievementLevelUnLock() {
    // The level reached is not finished yet: reaching level 6 means 5 completed, which is 100
    // percent of 5 and 12 percent of 40.
    recordFeat(Feat::LevelsCompleted, getReachLevel(RunningCountry, RunningTruck) - 1);
}

void resetAllAchievement() {
    for (const BoosterId booster : kBoosters)
        store().setInt(boosterUsesKey(booster), 0);
    for (const std::string& key : {videosKey(), dishesKey(), servedKey()})
        store().setInt(key, 0);
    // Covers the spare slots as well. resetClaimed flushes, so the percentages and counts set
    // before it are written out too. Level progress has no count here; the next
    // addAchievementLevelUnLock computes it again from the level reached.
    for (AchievementId id = 0; id < kAchievementSlots; ++id) {
        setAchievementPercentage(id, 0);
        resetClaimed(RunningTruck, id);
    }
}

} // namespace quillan
