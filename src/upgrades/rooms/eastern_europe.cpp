/*
 * Lays out the dining rooms of Helsinki and Warsaw as constant tables of item sprites and scenery.
 * In Helsinki the items share one depth and rely on row order, while in Warsaw the parts of the
 * building come lowest and the furnishings are stacked above them by depth.
 */
#include "upgrades/rooms/rooms.h"

namespace quillan {
namespace {

// Every item is at depth 10, so a later row covers an earlier one; 11001 has to stay first to
// remain beneath the rest. Most second sprites are at mirror places, such as 1136 - 240 = 896, but
// 11009 has both of its sprites in the right half, at 757 and 880.
constexpr RoomItem kFinlandItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 173}, .depth = 10}, .tag = opensUp(566, 300)},
    {.id = 11002, .place = {.at = Vec2{60, 503}, .depth = 10}, .tag = opensDown(71, 130)},
    {.id = 11003, .place = {.at = Vec2{379, 485}, .depth = 10}, .tag = opensDown(84, 152)},
    {.id = 11004, .place = {.at = Vec2{240, 179}, .depth = 10}, .tag = opensDown(138, 180)},
    {.id = 11005,
     .place = {.at = Vec2{240, 338}, .depth = 10},
     .tag = opensDown(98, 86),
     .unbought = {.picture = "FIT1HDStair0.png", .opacity = 255}},
    {.id = 11006, .place = {.at = Vec2{568, 195}, .depth = 10}, .tag = opensDown(148, 90)},
    {.id = 11007, .place = {.at = Vec2{140, 431}, .depth = 10}, .tag = opensDown(48, 52)},
    {.id = 11008, .place = {.at = Vec2{190, 562}, .depth = 10}, .tag = opensDown(54, 48)},
    {.id = 11009, .place = {.at = Vec2{757, 455}, .depth = 10}, .tag = opensUp(46, 72)},
    {.id = 11010, .place = {.at = Vec2{568, 412}, .depth = 10}, .tag = opensUp(88, 78)},
    {.id = 11002, .place = {.at = Vec2{1076, 503}, .depth = 10}},
    {.id = 11004, .place = {.at = Vec2{896, 179}, .depth = 10, .flipX = true}, .tag = opensDown(138, 180)},
    {.id = 11005,
     .place = {.at = Vec2{896, 338}, .depth = 10, .flipX = true},
     .tag = opensDown(98, 86),
     .unbought = {.picture = "FIT1HDStair0.png"}},
    {.id = 11007, .place = {.at = Vec2{996, 431}, .depth = 10, .flipX = true}},
    {.id = 11008, .place = {.at = Vec2{946, 562}, .depth = 10, .flipX = true}},
    {.id = 11009, .place = {.at = Vec2{880, 455}, .depth = 10, .flipX = true}},
};
// The table and the upper picture at 12 stand in front of the items. The upper one hangs by the
// middle of its top edge from y 747 and reaches down from there, so with the default anchor it
// would be in another place.
constexpr Scenery kFinlandScenery[] = {
    {.picture = "FIT1HDBG.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "FIT1HDBGTable.png", .place = {.at = Vec2{568, 62}, .depth = 12}},
    {.picture = "FIT1HDBGUP.png", .place = {.at = Vec2{568, 747}, .depth = 12, .anchor = kTopMiddle}},
};

// The first three items are building parts with a plain picture, which keeps them visible in play
// before purchase. They share depth 10, so their order matters: 11003 covers 11002, which covers
// 11001. The other items at 11 to 13 stand in front of them. Item 11005 has its tag on the
// right-hand sprite, at 1136 - 210 = 926.
constexpr RoomItem kPolandItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 10},
     .tag = opensUp(398, 288),
     .unbought = plain("POT1WDLFloor0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 383}, .depth = 10},
     .tag = opensUp(718, 43),
     .unbought = plain("POT1WDUFloor0.png")},
    {.id = 11003,
     .place = {.at = Vec2{568, 530}, .depth = 10},
     .tag = opensDown(566, 132),
     .unbought = plain("POT1WDWall0.png")},
    {.id = 11004, .place = {.at = Vec2{379, 532}, .depth = 11}, .tag = opensDown(55, 66)},
    {.id = 11005, .place = {.at = Vec2{210, 189}, .depth = 12}},
    {.id = 11006, .place = {.at = Vec2{60, 432}, .depth = 12}, .tag = opensDown(86, 138)},
    {.id = 11007, .place = {.at = Vec2{568, 155}, .depth = 11}, .tag = opensUp(158, 252)},
    {.id = 11008, .place = {.at = Vec2{568, 425}, .depth = 12}, .tag = opensDown(98, 98)},
    {.id = 11009, .place = {.at = Vec2{860, 427}, .depth = 13}, .tag = opensUp(40, 80)},
    {.id = 11010, .place = {.at = Vec2{240, 422}, .depth = 13}, .tag = opensUp(40, 78)},
    {.id = 11004, .place = {.at = Vec2{757, 532}, .depth = 11, .flipX = true}},
    {.id = 11005, .place = {.at = Vec2{926, 189}, .depth = 12, .flipX = true}, .tag = opensUp(140, 178)},
    {.id = 11006, .place = {.at = Vec2{1076, 432}, .depth = 12, .flipX = true}},
};
// The one backdrop at 8 lies below every item, the lowest of which is at 10.
constexpr Scenery kPolandScenery[] = {
    {.picture = "POT1WDBG.png", .place = {.at = kScreenCentre, .depth = 8}},
};

} // namespace

constexpr RoomLayout FIT1HelsinkiConfig{kFinlandItems, kFinlandScenery};
constexpr RoomLayout POT1WarsawConfig{kPolandItems, kPolandScenery};

} // namespace quillan
