/*
 * Plays the Canadian pizzas, ice creams, coffee and donuts, and opens a level on damaged item
 * records. Food passes from a button or pile through a machine to a plate or into the hand, and
 * the tests look at what happens when the next place is taken or not ready. Several tests depend
 * on the order of taps, because pieces are handled in that order.
 */
#include "restaurants/canada/description.h"

#include <gmock/gmock.h>

#include "catalogue/recipes.h"
#include "records/items.h"
#include "support/level_play.h"

namespace quillan::canada {
namespace {

using testing::ElementsAre;

const LevelOptions kFullKitchen{.truck = 5, .level = 50, .upgraded = true};

TEST(Truck05Canada, ASecondPizzaWaitsInTheOnlyOvenAndComesUpBurnt) {
    LevelPlay play({.truck = 5, .level = 9, .items = {{kOven, 1}}});
    play.use({kBaseButton, kRawPizza});
    play.secondsUntilReady(kPizzaPlate);
    play.use({kBaseButton, kRawPizza});
    play.secondsUntilReady(kPizzaOven);
    play.secondsUntilBurnt(kPizzaOven);
    EXPECT_FALSE(play.station(kPizzaPlate).getIsBurned());

    // The first tap takes the good pizza and frees the plate, the burnt one moves up from the
    // oven, and the second tap takes that.
    play.use({kPizzaPlate, kPizzaPlate});
    EXPECT_THAT(play.chef().hand(), ElementsAre(HeldItem{kPizza, false}, HeldItem{kPizza, true}));
    EXPECT_TRUE(play.station(kPizzaOven).isFree());
}

TEST(Truck05Canada, EachBaseTakesOneToppingIntoTheOven) {
    LevelPlay play(kFullKitchen);
    // Pepperoni goes on the first base and basil on the second, so the third topping finds no bare
    // base. The basil pizza enters the oven first and therefore comes out on the first plate.
    play.use({kBaseButton, kBaseButton, kPepperoniButton, kBasilButton, kPepperoniButton, kRawPizza + 1, kRawPizza});
    play.secondsUntilReady(kPizzaPlate + 1);
    play.use({kPizzaPlate, kPizzaPlate + 1});
    EXPECT_THAT(play.hand(), ElementsAre(kBasilPizza, kPepperoniPizza));
}

TEST(Truck05Canada, ARefillingSpoonTakesNoTapButServesAChefWhoIsOnHerWay) {
    LevelPlay play(kFullKitchen);
    Station& spoon = play.station(kSpoon);
    EXPECT_FALSE(spoon.takesTapAt(spoon.position()));
    play.secondsUntilReady(kSpoon);

    play.use({kConeStand, kCupStand});
    play.tapStation(kSpoon);
    play.tapStation(kSpoon);
    play.secondsUntil([&] { return !spoon.isQueued(); });
    // The cone was picked up before the cup, yet the cup comes first in the filled hand.
    EXPECT_THAT(play.hand(), ElementsAre(kBlueCup, kBlueCone));
}

TEST(Truck05Canada, ATapOnTheCoffeeTapTakesItsCup) {
    LevelPlay play(kFullKitchen);
    play.secondsUntilReady(kCoffeeCup);
    play.tap({103, 429});
    play.secondsUntil([&] { return !play.hand().empty(); });
    EXPECT_THAT(play.hand(), ElementsAre(kCoffee));
    EXPECT_TRUE(play.station(kCoffeeCup).getIsBusy());
}

TEST(Truck05Canada, IceCreamsThatASaveLacksAreRestoredWithTheirTools) {
    LevelOptions damaged{.truck = 5, .level = 11};
    // The element type is written out so that the constants need not share one type.
    for (int item : std::initializer_list<int>{kEmptyCone, kBlueCone, kPinkCone, kConeItem, kIceCreamMachine})
        damaged.items.push_back({item, kLockedItem});
    LevelPlay play(damaged);
    // The levels are read back after the level has opened, because opening it is what restores
    // them.
    for (const ItemLevel& lost : damaged.items)
        EXPECT_EQ(getItemLevel(5, 5, lost.item), 1) << lost.item;
    EXPECT_TRUE(play.station(kSpoon + 1).isOpen());
    // The third spoon and the cup stand stay shut, so the repair opens no more than the lost ice
    // creams need.
    EXPECT_FALSE(play.station(kSpoon + 2).isOpen());
    EXPECT_FALSE(play.station(kCupStand).isOpen());
}

// A donut rises into view over the first half of its frying, and until then the fryer takes no tap.
TEST(Truck05Canada, AFryingDonutTakesNoTapBeforeItIsInFullView) {
    LevelPlay play(kFullKitchen);
    play.use(kDonutButton);
    const Station& slot = play.station(kFryerSlot);
    EXPECT_FALSE(slot.takesTapAt(slot.worldBox().centre()));
    // The count starts once the donut is in the fryer. With a cook time of 4 seconds, the slot
    // would take its first tap after 2.
    EXPECT_NEAR(play.secondsUntil([&] { return slot.takesTapAt(slot.worldBox().centre()); }),
                0.5 * getActivityPatience(5, 5, kDonut, true, false), 0.04);
}

} // namespace
} // namespace quillan::canada
