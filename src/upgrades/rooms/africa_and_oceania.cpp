/*
 * Lays out the dining rooms of Cape Town, Melbourne and Port Louis as constant tables. Each room
 * has a list of purchasable sprites and a list of fixed scenery, joined in a RoomLayout at the
 * end. Depth settles what lies in front, and the scenery depths are chosen to fit between those of
 * the items, so the two lists of a room have to be changed together. The rooms are centred on x
 * 568, so a sprite at x has its mirror place at 1136 - x.
 */
#include "upgrades/rooms/rooms.h"

namespace quillan {
namespace {

// No id repeats here, so each of the eleven items is one sprite with its own tag. Depths run from
// 9 to 11, above the backdrop at 8.
constexpr RoomItem kCapeTownItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 173}, .depth = 9}, .tag = opensUp(758, 128)},
    {.id = 11002, .place = {.at = Vec2{568, 460}, .depth = 9}, .tag = opensDown(678, 80)},
    {.id = 11003, .place = {.at = Vec2{568, 595}, .depth = 10}, .tag = opensDown(398, -8)},
    {.id = 11004, .place = {.at = Vec2{210, 174}, .depth = 11}, .tag = opensDown(135, 270)},
    {.id = 11005, .place = {.at = Vec2{240, 456}, .depth = 10}, .tag = opensDown(83, 140)},
    {.id = 11006, .place = {.at = Vec2{760, 453}, .depth = 11}, .tag = opensDown(58, 170)},
    {.id = 11007, .place = {.at = Vec2{500, 425}, .depth = 11}, .tag = opensDown(70, 64)},
    {.id = 11008, .place = {.at = Vec2{568, 84}, .depth = 10}, .tag = opensDown(148, 140)},
    {.id = 11009, .place = {.at = Vec2{70, 432}, .depth = 11}, .tag = opensDown(78, 140)},
    {.id = 11010, .place = {.at = Vec2{568, 272}, .depth = 11}, .tag = opensUp(83, 160)},
    {.id = 11011, .place = {.at = Vec2{990, 446}, .depth = 11}, .tag = opensUp(100, 66)},
};
// The partition base at 9, the pool at 10 and the side seat at 10 each lie one step below an item
// at the same x: 11005, 11010 and 11011. Raising one of them to its item's depth would put it in
// front of that item, since scenery wins a tie.
constexpr Scenery kCapeTownScenery[] = {
    {.picture = "SAT1CDecBG1.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "SAT1CDecPatitionBase.png", .place = {.at = Vec2{240, 398}, .depth = 9}},
    {.picture = "SAT1CDecPool.png", .place = {.at = Vec2{568, 230}, .depth = 10}},
    {.picture = "SAT1CDecSideSittin.png", .place = {.at = Vec2{990, 278}, .depth = 10}},
};

// The last five rows are second sprites of items listed above. They carry no tag, so each item has
// a single one, on its first sprite. 11002 at 220 is mirrored at 1136 - 220 = 916, but 11007 goes
// from 380 to 790 and not to 756, so the second places can't be derived blindly.
constexpr RoomItem kMelbourneItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 173}, .depth = 2}, .tag = opensUp(758, 280)},
    {.id = 11002, .place = {.at = Vec2{220, 198}, .depth = 4}, .tag = opensDown(143, 184)},
    {.id = 11003, .place = {.at = Vec2{690, 453}, .depth = 4}, .tag = opensDown(52, 170)},
    {.id = 11004, .place = {.at = Vec2{330, 575}, .depth = 3}, .tag = opensDown(55, 42)},
    {.id = 11005, .place = {.at = Vec2{160, 570}, .depth = 3}, .tag = opensDown(32, 52)},
    {.id = 11006, .place = {.at = Vec2{150, 435}, .depth = 3}, .tag = opensDown(143, 60)},
    {.id = 11007, .place = {.at = Vec2{380, 429}, .depth = 4}, .tag = opensDown(56, 74)},
    {.id = 11008, .place = {.at = Vec2{568, 75}, .depth = 3}, .tag = opensDown(52, 144)},
    {.id = 11009, .place = {.at = Vec2{900, 442}, .depth = 5}, .tag = opensDown(83, 56)},
    {.id = 11010, .place = {.at = Vec2{568, 182}, .depth = 5}, .tag = opensUp(172, 84)},
    {.id = 11002, .place = {.at = Vec2{916, 198}, .depth = 4, .flipX = true}},
    {.id = 11004, .place = {.at = Vec2{806, 575}, .depth = 3, .flipX = true}},
    {.id = 11005, .place = {.at = Vec2{976, 570}, .depth = 3}},
    {.id = 11006, .place = {.at = Vec2{986, 435}, .depth = 3, .flipX = true}},
    {.id = 11007, .place = {.at = Vec2{790, 429}, .depth = 4, .flipX = true}},
};
// The table and partition bases share depth 2 with item 11001 and still cover it, because scenery
// wins ties. The counter at 6 stands in front of every item, the deepest of which is at 5.
constexpr Scenery kMelbourneScenery[] = {
    {.picture = "AU1MDeBG.png", .place = {.at = kScreenCentre, .depth = 1}},
    {.picture = "AU1MDeTableBase.png", .place = {.at = Vec2{220, 131}, .depth = 2}},
    {.picture = "AU1MDePartitionBase.png", .place = {.at = Vec2{150, 398}, .depth = 2}},
    {.picture = "AU1MDePartitionBase.png", .place = {.at = Vec2{986, 398}, .depth = 2, .rotation = 2, .flipX = true}},
    {.picture = "AU1MDeCounter.png", .place = {.at = Vec2{568, 280}, .depth = 6}},
};

// Items given a plain picture are parts of the building: without it they would fall back to a
// faint preview and be missing in play until bought. For 11005 and 11006 the tag hangs on the
// second, flipped sprite, so removing that row would remove the item's only tag.
constexpr RoomItem kMauritiusItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 530}, .depth = 9},
     .tag = opensUp(378, 32),
     .unbought = plain("MAT1PDWall0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 210}, .depth = 9},
     .tag = opensDown(358, 300),
     .unbought = plain("MAT1PDBase0.png")},
    {.id = 11003,
     .place = {.at = Vec2{568, 438}, .depth = 10},
     .tag = opensDown(678, 54),
     .unbought = plain("MAT1PDRailling0.png")},
    {.id = 11004, .place = {.at = Vec2{230, 425}, .depth = 11}, .tag = opensDown(100, 122)},
    {.id = 11005, .place = {.at = Vec2{250, 195}, .depth = 11}},
    {.id = 11006, .place = {.at = Vec2{190, 568}, .depth = 10}},
    {.id = 11007, .place = {.at = Vec2{757, 437}, .depth = 11}, .tag = opensDown(99, 60)},
    {.id = 11008, .place = {.at = Vec2{1010, 432}, .depth = 11}, .tag = opensDown(40, 138)},
    {.id = 11009,
     .place = {.at = Vec2{236, 76}, .depth = 12},
     .tag = opensUp(262, 56),
     .unbought = plain("MAT1PDBackRailling0.png")},
    {.id = 11010, .place = {.at = Vec2{568, 205}, .depth = 10}, .tag = opensUp(168, 192)},
    {.id = 11005, .place = {.at = Vec2{886, 195}, .depth = 11, .flipX = true}, .tag = opensDown(58, 150)},
    {.id = 11006, .place = {.at = Vec2{946, 568}, .depth = 10, .flipX = true}, .tag = opensDown(28, 42)},
    {.id = 11009, .place = {.at = Vec2{900, 76}, .depth = 12, .flipX = true}},
};
// The backdrop is the sole scenery, at 8, below the lowest item depth of 9.
constexpr Scenery kMauritiusScenery[] = {
    {.picture = "MAT1PDBG0.png", .place = {.at = kScreenCentre, .depth = 8}},
};

} // namespace

// The layouts only point at the arrays above. Those have static storage, so a copy handed out by
// TruckConfig stays valid for the whole run.
constexpr RoomLayout SAT1CapeTownConfig{kCapeTownItems, kCapeTownScenery};
constexpr RoomLayout AUT1MelBourneConfig{kMelbourneItems, kMelbourneScenery};
constexpr RoomLayout MAT1PortLouisConfig{kMauritiusItems, kMauritiusScenery};

} // namespace quillan
