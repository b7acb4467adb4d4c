/*
 * Checks that the dining room's pictures follow the item levels in the records, both behind a
 * kitchen and in the showroom. reachLevel picks the restaurant and own writes a level into it; a
 * room shown after that has the new look, while one already on screen needs UpdateItem. One test
 * compares drawn pixels for every restaurant, and the others look for pictures by name.
 */
#include "upgrades/dining_room.h"

#include <gmock/gmock.h>

#include "catalogue/interior.h"
#include "catalogue/reached_level.h"
#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "platform/render/image.h"
#include "records/items.h"
#include "support/game.h"

namespace quillan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

void own(int item, int level) {
    setItemLevel(RunningCountry, RunningTruck, item, level);
}

class EveryDiningRoom : public testing::TestWithParam<int> {
protected:
    EveryDiningRoom() { reachLevel(GetParam(), 1); }

    // Shows a new room each time, so that it is built from the current levels, and returns a copy
    // of the pixels that outlasts the next drawing.
    std::vector<Pixel> look() {
        game.show<DiningRoom>();
        const Image& frame = game.draw();
        return {frame.row(0), frame.row(frame.height() - 1)};
    }

    Game game;
};

TEST_P(EveryDiningRoom, ChangesVisiblyWithEachLevelOfEachItem) {
    constexpr int kNoticeablePixels = 300;
    std::vector<Pixel> before = look();
    for (int level = 1; level <= kTopInteriorStep; ++level) {
        for (int item : runningRestaurant()->interiorIds()) {
            // Levels pile up: items raised earlier stay raised. Each picture is compared with the
            // one just before it, so a difference belongs to this item and level alone.
            own(item, level);
            const std::vector<Pixel> after = look();
            int changed = 0;
            for (std::size_t pixel = 0; pixel < after.size(); ++pixel)
                changed += after[pixel] != before[pixel];
            // More than 300 pixels must differ, so a change of a few stray pixels does not count.
            EXPECT_GT(changed, kNoticeablePixels) << getInteriorName(item) << " at level " << level;
            EXPECT_GT(Sprite(getInteriorImageNameForPopup(item)).width(), 0) << getInteriorName(item);
            before = after;
        }
    }
    for (const Scenery& scenery : TruckConfig(RunningTruck).scenery)
        EXPECT_THAT(game.missingArt(), Not(Contains(scenery.picture)));
}

// Range leaves out its end, hence the + 1 to take in the last restaurant.
INSTANTIATE_TEST_SUITE_P(Trucks, EveryDiningRoom, testing::Range(1, kTruckCount + 1));

TEST(DiningRoom, BehindAKitchenShowsOnlyWhatIsOwned) {
    Game game;
    reachLevel(1, 1);
    game.show<DiningRoom>();
    std::vector<std::string> pictures;
    for (const ShownItem& item : shownItems())
        pictures.push_back(item.name);
    // The match is exact and in order, so an additional picture for something not owned fails it
    // as well.
    EXPECT_THAT(pictures, ElementsAre("T1DecBG.png", "T1DecLamptable.png", "T1DecPiller.png", "NewBeforeBG.png"));
    game.wait(0.3);
    EXPECT_EQ(game.sounds().musicVolume(), 0);

    own(11010, 2);
    own(11009, 1);
    game.show<DiningRoom>();
    EXPECT_EQ(game.shown("T1DecTable2.png").size(), 3u);
    // The picture of item 502 is looked for only after three seconds in the room, not at its
    // start.
    game.wait(3.1);
    EXPECT_TRUE(game.shows(getItemImageName(502, false)));
}

TEST(DiningRoom, UnboughtPartsOfTheBuildingHavePlainLooks) {
    struct Case {
        int truck;
        const char* picture;
        bool inPlay;
        int opacityInShowroom;
    };
    Game game;
    for (const Case& each :
         {Case{1, "T1DecFloor1.png", false, 255}, Case{1, "T1DecCarpet1.png", false, 70},
          Case{3, "UAET1DDecSkyDefaultNew.png", true, 255}, Case{17, "SPT1BDRailing0.png", true, 255},
          Case{18, "FIT1HDStair0.png", false, 255}, Case{23, "TUT1IDWallExtra0.png", true, 255}}) {
        SCOPED_TRACE(each.picture);
        reachLevel(each.truck, 1);
        game.show<DiningRoom>();
        // Behind a kitchen, a part marked false must be absent, not merely faint.
        EXPECT_EQ(game.shows(each.picture), each.inPlay);
        game.show<DiningRoom>(DiningRoom::Use::Showroom);
        ASSERT_TRUE(game.shows(each.picture));
        // In the showroom each part is there even when unbought; the carpet of restaurant 1 shows
        // at 70 of 255, the others in full.
        EXPECT_EQ(game.shown(each.picture).front().node->opacity(), each.opacityInShowroom);
    }
}

TEST(DiningRoom, APurchaseRedrawsThePicturesThatFollowTheItem) {
    struct Case {
        int truck;
        int item;
        const char* picture;
    };
    Game game;
    for (const Case& each :
         {Case{4, 11001, "GET1BDecDinning21.png"}, Case{4, 11006, "GET1B_DBGGrassLine.png"},
          Case{12, 11002, "ENT1SDeDinningTableFront2.png"}, Case{23, 11003, "TUT1IDWallExtra2.png"}}) {
        reachLevel(each.truck, 1);
        own(each.item, 1);
        auto* room = game.show<DiningRoom>(DiningRoom::Use::Showroom);
        // Makes sure that level 1 does not already show the picture, or finding it later would
        // prove nothing.
        EXPECT_FALSE(game.shows(each.picture)) << each.picture;
        own(each.item, 2);
        // The same room stays on screen, so the new picture can only come from this call.
        room->UpdateItem(each.item);
        EXPECT_TRUE(game.shows(each.picture)) << each.picture;
    }
}

} // namespace
} // namespace quillan
