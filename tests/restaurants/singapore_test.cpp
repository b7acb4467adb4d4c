/*
 * Plays truck 7, whose sources each fill a row of glasses, and measures when those glasses are
 * ready with and without upgrades, booster or walk-through. Other tests cover refills during a
 * run, drinks laid on storage plates and the tip for a cheap drink. Glasses are addressed as the
 * first identity of a row plus an index, so the tests rely on each row being numbered without
 * gaps.
 */
#include "restaurants/singapore/description.h"

#include <gmock/gmock.h>

#include "catalogue/recipes.h"
#include "hud/level_boosters.h"
#include "restaurants/shared/cook_bar.h"
#include "support/level_play.h"

namespace quillan::singapore {
namespace {

const LevelOptions kFullKitchen{.truck = 7, .level = 50, .upgraded = true};

TEST(Truck07Singapore, ALoneNitroGlassIsReadyAShakeAfterItsRing) {
    LevelPlay play({.truck = 7, .level = 10, .items = {{kNitroMachine, 1}}});
    play.use(kNitroBase);
    // The ring is the moment the bar stops running down, 6.0 seconds after the tap. The glass is
    // ready another 0.9 later, 6.9 in all.
    EXPECT_NEAR(play.secondsUntil([&] { return !play.station(kNitroGlass).bar().isRunningDown(); }), 6.0, 0.05);
    EXPECT_NEAR(play.secondsUntilReady(kNitroGlass), 0.9, 0.05);
}

TEST(Truck07Singapore, OneTapFillsAndShowsEveryGlassAlsoWithTheBooster) {
    // The rows differ in length: two glasses of cane juice, four of sling and three of each other
    // drink. Waiting for the last one covers the whole row.
    const struct {
        int source, lastGlass, drink;
    } cases[] = {
        {kJuicer, kOrangeGlass + 2, kOrangeJuice}, {kPinkBowl, kPinkGlass + 2, kPinkJuice},
        {kBarrel, kBeerGlass + 2, kBeer},          {kCanePress, kCaneGlass + 1, kCaneJuice},
        {kSlingBottles, kSlingGlass + 3, kSling},  {kNitroBase, kNitroGlass + 2, kNitroCocktail},
    };
    LevelPlay play;
    for (bool boosted : {false, true}) {
        for (const auto& [source, lastGlass, drink] : cases) {
            SCOPED_TRACE(source);
            play.start(kFullKitchen);
            // Set before the source is used, so that it applies to the pour from its start.
            isNoCookingTime = boosted;
            play.use(source);
            EXPECT_TRUE(play.station(source).getIsBusy());
            // Checks both directions at once: with the booster the last glass must be ready in
            // under a second, and without it the wait must be at least a second.
            EXPECT_EQ(play.secondsUntilReady(lastGlass) < 1, boosted);
            play.use(lastGlass);
            EXPECT_THAT(play.hand(), testing::ElementsAre(drink));
        }
    }
}

TEST(Truck07Singapore, AGlassTakenDuringARunIsRefilledByTheBarrelButNotByTheBucket) {
    const struct {
        int source, glass;
        bool refilled;
    } cases[] = {{kBarrel, kBeerGlass, true}, {kSlingBottles, kSlingGlass, false}};
    LevelPlay play;
    for (const auto& [source, glass, refilled] : cases) {
        play.start(kFullKitchen);
        play.use(source);
        play.secondsUntilReady(glass);
        // The source is tapped between the two pick-ups, so the second glass is taken after that
        // tap. When the first glass is full again, the barrel has refilled the second one too,
        // while the sling bottles have not.
        play.use({glass, source, glass + 1});
        play.secondsUntilReady(glass);
        EXPECT_EQ(play.station(glass + 1).getIsItemReady(), refilled);
    }
}

TEST(Truck07Singapore, TheDustbinAndThePlatesRefuseTheTapsOfAWalkThroughAndKeepIt) {
    LevelPlay play({.truck = 7, .level = 20, .upgraded = true, .teaches = kOrangeJuice});
    play.secondsUntil([&] { return play.hintStep() == kJuicer; });
    play.wait(1.5);
    for (const int identity : {kDustbin, kFirstStoragePlate}) {
        // Each tap must be turned down without being queued and without moving the walk-through
        // from its step.
        play.tap(play.station(identity).worldBox().centre());
        play.wait(0.5);
        EXPECT_FALSE(play.station(identity).isQueued());
        EXPECT_EQ(play.hintStep(), kJuicer);
    }
}

TEST(Truck07Singapore, ANitroCocktailLaidOnAnEmptyPlateSparklesButOneSwappedInStandsStill) {
    // This frame is shown only while the cocktail's animation runs, so seeing it tells a sparkling
    // drink from a still one.
    constexpr const char* kSecondFrame = "SIT1BFoodNitroCocktail1.png";
    LevelPlay play(kFullKitchen);
    play.chef().setItemInChefHand(kNitroCocktail);
    play.use(kFirstStoragePlate);
    EXPECT_TRUE(play.waitUntilShown(kSecondFrame, 1));

    // Clears away the sparkling cocktail, which would otherwise show the same frame during the
    // last check.
    play.station(kFirstStoragePlate).empty();
    play.station(kFirstStoragePlate + 1).fill(kOrangeJuice);
    // Four drinks fill the hand, so using the occupied plate has to swap. The cocktail goes in
    // first and is the one that ends up on the plate.
    for (const int drink : {kNitroCocktail, kOrangeJuice, kPinkJuice, kBeer})
        play.chef().setItemInChefHand(drink);
    ASSERT_FALSE(play.chef().isChefHandFree());
    play.use(kFirstStoragePlate + 1);
    EXPECT_EQ(play.station(kFirstStoragePlate + 1).getReceipe(), kNitroCocktail);
    play.chef().removeAllItemFromChefHand();
    EXPECT_FALSE(play.waitUntilShown(kSecondFrame, 1));
}

TEST(Truck07Singapore, TheFirstGlassOfEachSourceIsReadyInTheTimeOfItsPour) {
    const struct {
        int source, glass, dish;
        /// Of the cook time, and seconds.
        float share, plus;
        /// The jug shares the cook time out among the open glasses.
        bool perGlass;
        // Added to the cook time before the share is taken and before it is divided among the
        // glasses.
        float extraCookSeconds;
    } cases[] = {
        {kJuicer, kOrangeGlass, kOrangeJuice, 0.99f, 0.01f, false, 0},
        {kBarrel, kBeerGlass, kBeer, 1.02f, 0.3f, false, 0},
        {kCanePress, kCaneGlass, kCaneJuice, 1, 0, false, 0},
        {kSlingBottles, kSlingGlass, kSling, 1, 0, false, 0},
        {kPinkBowl, kPinkGlass, kPinkJuice, 1, 0.3f, true, 0},
        {kNitroBase, kNitroGlass, kNitroCocktail, 1, 0.9f, true, 1},
    };
    LevelPlay play;
    for (const bool upgraded : {false, true})
        for (const auto& [source, glass, dish, share, plus, perGlass, extraCookSeconds] : cases) {
            play.start({.truck = 7, .level = 48, .upgraded = upgraded});
            int open = 0;
            // The open glasses are counted only where the time is shared among them. For the other
            // sources the count stays 0, and the expected time is divided by 1 instead.
            for (int index = 0; perGlass && index < 3; ++index)
                open += play.station(glass + index).isOpen() ? 1 : 0;
            const float cook = getActivityPatience(7, 7, dish, true, false) + extraCookSeconds;
            SCOPED_TRACE(testing::Message() << "source " << source << ", upgraded " << upgraded << ", cook " << cook
                                            << ", glasses " << open);
            play.use(source);
            // With a cook time of 6 seconds, the barrel's first glass would take 1.02 * 6 + 0.3 =
            // 6.42 seconds, and the pink bowl's with three open glasses 6 / 3 + 0.3 = 2.3.
            EXPECT_NEAR(play.secondsUntilReady(glass), share * cook / (perGlass ? open : 1) + plus, 0.04);
        }
}

TEST(Truck07Singapore, AWalkThroughHurriesTheShakerButNeverBelowNoTime) {
    LevelPlay play({.truck = 7, .level = 50, .upgraded = true, .teaches = kNitroCocktail});
    play.secondsUntil([&] { return play.hintStep() == kNitroBase; });
    std::vector<float> pours;
    for (int glass : {0, 1, 2})
        play.station(kNitroGlass + glass).on(Event::Started, [&](const Cooking& pour) {
            pours.push_back(pour.readyAfter);
        });

    play.use(kNitroBase);
    play.secondsUntilReady(kNitroGlass + 2);

    // No pour may have a negative time, and at least one must be exactly zero, which shows that
    // the lower limit was reached. The second condition also fails on an empty list, which the
    // first alone would accept.
    EXPECT_THAT(pours, testing::AllOf(testing::Each(testing::Ge(0.0f)), testing::Contains(0.0f)));
}

TEST(Truck07Singapore, EvenTheCheapestDrinkIsTipped) {
    LevelPlay play({.truck = 7, .level = 1, .orders = {{kSling}}});
    play.use(kSlingBottles);
    play.secondsUntilReady(kSlingGlass);
    play.use(kSlingGlass);
    Character& customer = play.awaitCustomer();
    play.serve(customer);
    EXPECT_LT(customer.getEarnCoin(), 10);
    EXPECT_EQ(customer.getEarnTips(), 1);

    Character& next = play.awaitCustomer();
    // The second customer is served by the booster and not by the chef, to show that the tip is
    // the same on that way too.
    play.truck().useBooster(BoosterId::AutoServe);
    play.secondsUntil([&] { return next.getRemainingActCount() == 0; });
    EXPECT_EQ(next.getEarnTips(), 1);
}

} // namespace
} // namespace quillan::singapore
