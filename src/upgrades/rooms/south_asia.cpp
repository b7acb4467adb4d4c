/*
 * Describes two upgradable rooms as constant tables. Each room has a list of items, placed by id
 * with their tags and their look before purchase, and a list of fixed scenery pictures, and a
 * RoomLayout joins the two. An id may be listed a second time to put a copy of the item elsewhere;
 * in these tables just one entry of such a pair carries the tag. Everything is constexpr, so the
 * tables need no set-up at run time.
 */
#include "upgrades/rooms/rooms.h"

#include "core/anchors.h"

namespace quillan {
namespace {

constexpr DishDisplay kIndiaTelevision{"INTP1_Rec_Chips.png", {48, 18}, {501, 515}};
// Both entries of item 11005 share this one object although they stand at x 110 and x 1096, so its
// position and its depth of -1 only make sense relative to the item, not to the screen.
constexpr Scenery kIndiaLampPost{.picture = "INT1PDecLightBack.png", .place = {.at = Vec2{-20, -106}, .depth = -1}};
// A flipped copy mirrors its partner about x = 568: item 11009 stands at 240 and at 1136 - 240 =
// 896. The copy of 11005 at 1096 is neither flipped nor mirrored, so its place can't be derived
// that way.
constexpr RoomItem kIndiaItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 0}, .depth = 10, .anchor = kFoot},
     .tag = opensUp(418, 268),
     .unbought = {.opacity = 255}},
    {.id = 11002, .place = {.at = Vec2{757, 566}, .depth = 15}, .tag = opensDown(39, 24)},
    {.id = 11003, .place = {.at = Vec2{215, 440}, .depth = 15}, .tag = opensDown(41, 140)},
    {.id = 11004, .place = {.at = Vec2{757, 486}, .depth = 15}, .tag = opensDown(88, 22)},
    {.id = 11005, .place = {.at = Vec2{110, 490}, .depth = 17}, .tag = opensDown(35, 80), .backing = &kIndiaLampPost},
    {.id = 11006, .place = {.at = Vec2{568, 430}, .depth = 17}, .tag = opensUp(83, 38)},
    {.id = 11007, .place = {.at = Vec2{430, 426}, .depth = 15}, .tag = opensDown(24, 48)},
    {.id = 11008, .place = {.at = Vec2{568, 114}, .depth = 17}, .tag = opensUp(143, 144)},
    {.id = 11009, .place = {.at = Vec2{240, 212}, .depth = 15}, .tag = opensDown(143, 186)},
    {.id = 11010, .place = {.at = Vec2{379, 536}, .depth = 15}, .tag = opensDown(47, 62), .display = &kIndiaTelevision},
    {.id = 11005, .place = {.at = Vec2{1096, 490}, .depth = 17}, .backing = &kIndiaLampPost},
    {.id = 11007, .place = {.at = Vec2{706, 426}, .depth = 15, .flipX = true}},
    {.id = 11009, .place = {.at = Vec2{896, 212}, .depth = 15, .flipX = true}},
};
constexpr Scenery kIndiaScenery[] = {
    {.picture = "INT1PDecBG.png", .place = {.at = kScreenCentre, .depth = 11}},
    {.picture = "INT1PDecFloormate.png", .place = {.at = Vec2{568, 85}, .depth = 11}},
    {.picture = "INT1PDecMusicCarpet.png", .place = {.at = Vec2{568, 392}, .depth = 16}},
};

// Item 11009 has its tag on the mirrored entry and not on the first, so dropping that copy would
// leave the item without a tag.
constexpr RoomItem kAfghanistanItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 530}, .depth = 9}, .tag = opensDown(566, 120)},
    {.id = 11002, .place = {.at = Vec2{76, 432}, .depth = 11}, .tag = opensDown(70, 54)},
    {.id = 11003, .place = {.at = Vec2{379, 530}, .depth = 10}, .tag = opensDown(59, 72)},
    {.id = 11004, .place = {.at = Vec2{757, 528}, .depth = 10}, .tag = opensDown(61, 72)},
    {.id = 11005, .place = {.at = Vec2{568, 170}, .depth = 11}, .tag = opensDown(188, 182)},
    {.id = 11006, .place = {.at = Vec2{240, 436}, .depth = 10}, .tag = opensDown(93, 62)},
    {.id = 11007, .place = {.at = Vec2{568, 155}, .depth = 10}, .tag = opensUp(110, 90)},
    {.id = 11008, .place = {.at = Vec2{568, 433}, .depth = 11}, .tag = opensUp(40, 60)},
    {.id = 11009, .place = {.at = Vec2{190, 590}, .depth = 10}},
    {.id = 11010, .place = {.at = Vec2{170, 545}, .depth = 11}, .tag = opensDown(45, 62)},
    {.id = 11002, .place = {.at = Vec2{1060, 432}, .depth = 11, .flipX = true}},
    {.id = 11009, .place = {.at = Vec2{946, 590}, .depth = 10, .flipX = true}, .tag = opensDown(190, -8)},
    {.id = 11010, .place = {.at = Vec2{966, 545}, .depth = 11, .flipX = true}},
};
constexpr Scenery kAfghanistanScenery[] = {
    {.picture = "AFT1KDBG1.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "AFT1KDBG2.png", .place = {.at = kScreenCentre, .depth = 9}},
};

} // namespace

constexpr RoomLayout IndiaT1PunjabConfig{kIndiaItems, kIndiaScenery};
constexpr RoomLayout AFT1KabulConfig{kAfghanistanItems, kAfghanistanScenery};

} // namespace quillan
