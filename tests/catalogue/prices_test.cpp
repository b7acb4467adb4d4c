/*
 * Checks what items cost and the expected income per level that goes with those prices. Prices are
 * worked out and stored when a restaurant is configured, which also uses up the coins earned from
 * videos. Reading a price then applies the remote increase and the restaurant's own discount.
 * Since the running restaurant, the store and the item records are global, the tests set them anew
 * before each reconfiguration they compare.
 */
#include "catalogue/prices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/reached_level.h"
#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "records/items.h"

namespace quillan {
namespace {

void expectPositivePrices(int truck, IdRange ids, int firstStep, int topStep) {
    for (int id : ids) {
        // The walk ends at the first step that unlocks beyond the last level, because no player
        // can reach it and its price does not matter.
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
            // Working out the prices takes the video coins into account once and resets them, so
            // they cannot raise prices a second time.
            EXPECT_EQ(store().getInt("WatchAdUPCoin"), 0);
            expectPositivePrices(truck, restaurant->ingredientIds(), 2, kTopKitchenStep);
            expectPositivePrices(truck, restaurant->applianceIds(), 2, kTopKitchenStep);
            expectPositivePrices(truck, restaurant->interiorIds(), 1, kTopInteriorStep);
        }
    }
}

std::vector<int> storedPrices(const Restaurant& restaurant) {
    std::vector<int> prices;
    for (IdRange ids : {restaurant.ingredientIds(), restaurant.applianceIds(), restaurant.interiorIds()}) {
        for (int id : ids) {
            // Reads the stored price rather than the one asked of the player, so remote increases
            // and discounts stay out of the comparison.
            for (int step = 1; step <= kTopKitchenStep; ++step)
                prices.push_back(getStoredItemPrice(restaurant.truck, restaurant.truck, id, step));
        }
    }
    return prices;
}

TEST(Prices, ARestaurantsPricesDoNotDependOnTheOneThatRuns) {
    for (const Restaurant* restaurant : allRestaurants()) {
        const int truck = restaurant->truck;
        setRunningRestaurant(truck);
        store().setInt("WatchAdUPCoin", 500);
        reconfigureTruck(truck);
        const std::vector<int> prices = storedPrices(*restaurant);
        // Two candidates are enough to give each restaurant at least one other that runs:
        // restaurant 1 is compared under 5, and 5 under 1.
        for (const int running : {1, 5}) {
            if (running == truck)
                continue;
            setRunningRestaurant(running);
            // The reconfiguration before has used the coins up. Without storing them again, the
            // second set of prices would be worked out from 0 and differ for that reason alone.
            store().setInt("WatchAdUPCoin", 500);
            reconfigureTruck(truck);
            EXPECT_EQ(storedPrices(*restaurant), prices) << "restaurant " << truck << " while " << running << " runs";
        }
    }
}

TEST(Prices, VideoCoinsRaisePricesOnlyWhenTheyAreWorkedOut) {
    store().setInt("WatchAdUPCoin", 500);
    reachLevel(2, 1);
    EXPECT_EQ(getItemUnlockPrice(2, 2, 11001, 1), 25 + 50);
    // The restaurant is already configured, so setTruckConfig does not work out prices again. The
    // price stays at 75 and the 900 coins wait in the store.
    store().setInt("WatchAdUPCoin", 900);
    setTruckConfig();
    EXPECT_EQ(getItemUnlockPrice(2, 2, 11001, 1), 25 + 50);
    EXPECT_EQ(store().getInt("WatchAdUPCoin"), 900);
}

TEST(Prices, RemoteIncreaseAndEachRestaurantsOwnDiscount) {
    setItemUnlockPrice(1, 1, 51, 2, 100);
    setItemUnlockPrice(2, 2, 51, 2, 100);
    const struct {
        int running, truck, increase;
        bool noRemote;
        int price;
    } cases[] = {{2, 2, 20, false, 120}, {2, 2, 20, true, 100},  {2, 2, 500, false, 600}, {2, 2, 501, false, 100},
                 {2, 2, -5, false, 100}, {1, 2, 20, false, 120}, {1, 1, 20, false, 102},  {5, 1, 20, false, 102}};
    // A stored price of 100 with an increase of 20 percent gives 120, and restaurant 1 takes 15
    // percent off that, giving 102. The discount goes with the restaurant that owns the item: 1
    // pays 102 while 5 runs, and 2 pays 120 while 1 runs. An increase of 500 still counts, but 501
    // and -5 are ignored.
    for (const auto& [running, truck, increase, noRemote, price] : cases) {
        setRunningRestaurant(running);
        store().setInt("RemoteUpdatePriceIncUD", increase);
        EXPECT_EQ(getItemUnlockPrice(truck, truck, 51, 2, noRemote), price)
            << "restaurant " << truck << " while " << running << " runs, " << increase;
    }
}

TEST(Prices, ExpectedIncomeAddsUpTheLevels) {
    EXPECT_EQ(getApproxCoinEarnUpToLevel(1, 1, -1), 0);
    // The given level is included: 55 + 37 + 63 = 155 for the first three levels of restaurant 1.
    EXPECT_EQ(getApproxCoinEarnUpToLevel(1, 1, 3), 155);
    EXPECT_EQ(getApproxCoinEarnUpToLevel(28, 28, 3), 155);
    for (auto [truck, total] : {std::pair{1, 45756}, {2, 38571}, {15, 55667}, {27, 35625}})
        EXPECT_EQ(getApproxCoinEarnUpToLevel(truck, truck, kLevelCount), total);
}

TEST(Prices, ExpectedIncomeKeepsTheKnownLevels) {
    const struct {
        int truck;
        std::vector<int> firstTen, lastFive;
    } known[] = {
        {1, {55, 37, 63, 85, 126, 104, 158, 197, 204, 260}, {1811, 1819, 1946, 1798, 1884}},
        {2, {25, 25, 35, 39, 55, 64, 82, 114, 136, 155}, {1535, 1706, 1530, 1549, 1622}},
        {15, {25, 25, 35, 43, 55, 66, 82, 111, 130, 159}, {2511, 2448, 2499, 2445, 2395}},
        {27, {25, 25, 35, 39, 61, 66, 93, 113, 144, 187}, {1379, 1450, 1467, 1410, 1445}},
    };
    for (const auto& [truck, firstTen, lastFive] : known) {
        const std::span<const int> income = findRestaurant(truck)->expectedIncome;
        // Checking both ends catches a list that has been shifted or cut as well as changed
        // values.
        EXPECT_THAT(income.first(10), testing::ElementsAreArray(firstTen)) << truck;
        EXPECT_THAT(income.last(5), testing::ElementsAreArray(lastFive)) << truck;
    }

    // Where only the start is known, the rest is worked out from the dishes that each level opens.
    for (const Restaurant* restaurant : allRestaurants()) {
        const int truck = restaurant->truck;
        // The starts differ in length, and only as many levels are compared as the chosen one
        // holds. The levels after it need only be positive.
        const std::vector<int> start = truck == 1    ? std::vector{55, 37}
                                       : truck == 4  ? std::vector{55, 37, 47}
                                       : truck == 10 ? std::vector{25, 43}
                                       : truck == 12 ? std::vector{25, 31}
                                                     : std::vector{25, 25, 35};
        EXPECT_THAT(restaurant->expectedIncome.first(start.size()), testing::ElementsAreArray(start)) << truck;
        EXPECT_THAT(restaurant->expectedIncome, testing::Each(testing::Gt(0))) << truck;
    }
}

} // namespace
} // namespace quillan
