#include "catalogue/prices.h"

#include <gtest/gtest.h>

#include "catalogue/reached_level.h"
#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "records/items.h"

namespace quillan {
namespace {

void expectPositivePrices(int truck, IdRange ids, int firstStep, int topStep) {
    for (int id : ids) {
        for (int step = firstStep; step <= topStep && getItemUnlockLevel(truck, truck, id, step) <= kLevelCount; ++step)
            EXPECT_GT(getItemUnlockPrice(truck, truck, id, step), 0)
                << "truck " << truck << ", " << id << " step " << step;
    }
}

TEST(Prices, FirstStepsShareTheFirstLevelsIncome) {
    reachLevel(1, 1);
    EXPECT_EQ(getItemUnlockPrice(1, 1, 11001, 1), 46);
    EXPECT_EQ(getItemUnlockPrice(1, 1, 54, 2), 25);
    EXPECT_EQ(getItemUnlockPrice(1, 1, 1003, 2), 51);
}

TEST(Prices, EveryStepThatCanBeBoughtCostsSomething) {
    for (int videoCoins : {0, 500, 5000}) {
        SCOPED_TRACE(videoCoins);
        for (const Restaurant* restaurant : allRestaurants()) {
            const int truck = restaurant->truck;
            setRunningRestaurant(truck);
            store().setInt("WatchAdUPCoin", videoCoins);
            reconfigureTruck(truck);
            EXPECT_EQ(store().getInt("WatchAdUPCoin"), 0);
            expectPositivePrices(truck, restaurant->ingredientIds(), 2, kTopKitchenStep);
            expectPositivePrices(truck, restaurant->applianceIds(), 2, kTopKitchenStep);
            expectPositivePrices(truck, restaurant->interiorIds(), 1, kTopInteriorStep);
        }
    }
}

TEST(Prices, VideoCoinsRaisePricesOnlyWhenTheyAreWorkedOut) {
    store().setInt("WatchAdUPCoin", 500);
    reachLevel(2, 1);
    EXPECT_EQ(getItemUnlockPrice(2, 2, 11001, 1), 25 + 50);
    store().setInt("WatchAdUPCoin", 900);
    setTruckConfig();
    EXPECT_EQ(getItemUnlockPrice(2, 2, 11001, 1), 25 + 50);
    EXPECT_EQ(store().getInt("WatchAdUPCoin"), 900);
}

TEST(Prices, RemoteIncreaseAndTheRunningRestaurantsDiscount) {
    setItemUnlockPrice(2, 2, 51, 2, 100);
    const struct {
        int running, increase;
        bool noRemote;
        int price;
    } cases[] = {{2, 20, false, 120},  {2, 20, true, 100},  {2, 500, false, 600},
                 {2, 501, false, 100}, {2, -5, false, 100}, {1, 20, false, 102}};
    for (const auto& [running, increase, noRemote, price] : cases) {
        setRunningRestaurant(running);
        store().setInt("RemoteUpdatePriceIncUD", increase);
        EXPECT_EQ(getItemUnlockPrice(2, 2, 51, 2, noRemote), price) << increase;
    }
}

TEST(Prices, ExpectedIncomeAddsUpTheLevels) {
    EXPECT_EQ(getApproxCoinEarnUpToLevel(1, 1, -1), 0);
    EXPECT_EQ(getApproxCoinEarnUpToLevel(1, 1, 3), 155);
    EXPECT_EQ(getApproxCoinEarnUpToLevel(28, 28, 3), 155);
    for (auto [truck, total] : {std::pair{1, 45756}, {2, 38571}, {15, 55667}, {27, 35625}})
        EXPECT_EQ(getApproxCoinEarnUpToLevel(truck, truck, kLevelCount), total);
}

} // namespace
} // namespace quillan
