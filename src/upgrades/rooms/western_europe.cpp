/*
 * Holds the constant tables for five rooms, each an item list and a scenery list joined by a
 * RoomLayout at the end. Repeated ids place further copies of an item, which may be flipped,
 * turned or given a picture of their own. Scenery supplies what is not for sale, and in places it
 * works together with an item, by lying beneath it or by depending on its level. Depths are
 * comparable only within one room, since each room picks its own range.
 */
#include "upgrades/rooms/rooms.h"

namespace quillan {
namespace {

// Item 11006 has opacity 0 until it is bought, so it is invisible then, and the default floor in
// the scenery, at the same point and one depth lower, shows instead. The second 11001 overrides
// the picture; its %d is a place for a number, so one pattern covers a family of files. Neither
// copy in this room is a mirror image: 230 + 770 is 1000, not 1136.
constexpr RoomItem kBerlinItems[] = {
    {.id = 11001, .place = {.at = Vec2{230, 468}, .depth = 10}, .tag = opensDown(100, 176)},
    {.id = 11002, .place = {.at = Vec2{568, 301}, .depth = 12}, .tag = opensDown(80, 154)},
    {.id = 11003, .place = {.at = Vec2{568, 227}, .depth = 14}, .tag = opensDown(260, 44)},
    {.id = 11004, .place = {.at = Vec2{60, 487}, .depth = 15}, .tag = opensDown(73, 148)},
    {.id = 11005, .place = {.at = Vec2{568, 280}, .depth = 15}, .tag = opensDown(78, 88)},
    {.id = 11006,
     .place = {.at = Vec2{566, 81}, .depth = 12},
     .tag = TagSpot{.at = {422, 88}, .opensUpwards = true, .markStandsOut = true},
     .unbought = {.opacity = 0}},
    {.id = 11007, .place = {.at = Vec2{130, 245}, .depth = 15}, .tag = opensDown(45, 152)},
    {.id = 11008, .place = {.at = Vec2{270, 202}, .depth = 15}, .tag = opensUp(125, 86)},
    {.id = 11009, .place = {.at = Vec2{980, 150}, .depth = 15}, .tag = opensUp(103, 110)},
    {.id = 11010, .place = {.at = Vec2{1075, 476}, .depth = 15}, .tag = opensDown(7, 180)},
    {.id = 11001, .place = {.at = Vec2{770, 468}, .depth = 10}, .picture = "GET1BDecDinning%d1.png"},
    {.id = 11010, .place = {.at = Vec2{400, 476}, .depth = 15}},
};
// The sky is placed by its top middle, so its upper edge stays at y 640 whatever the height of the
// picture. The default floor has to keep the position of item 11006, {566, 81}, and a lower depth,
// or it would no longer sit under the bought floor. The grass line is the one piece tied to an
// item: it follows 11006 from level 2, while the other six have no such condition.
constexpr Scenery kBerlinScenery[] = {
    {.picture = "GET1B_DBGSky.png", .place = {.at = Vec2{568, 640}, .depth = 8, .anchor = kTopMiddle}},
    {.picture = "GET1B_DBGGlass.png", .place = {.at = Vec2{568, 435}, .depth = 8}},
    {.picture = "GET1B_DBGCenterStage.png", .place = {.at = Vec2{568, 205}, .depth = 13}},
    {.picture = "GET1B_DBGCenterStageUp.png", .place = {.at = Vec2{568, 180}, .depth = 14}},
    {.picture = "GET1BDecFloorDefault.png", .place = {.at = Vec2{566, 81}, .depth = 11}},
    {.picture = "GET1B_DBGGrassLine.png",
     .place = {.at = Vec2{568, 77}, .depth = 12},
     .follows = 11006,
     .fromLevel = 2},
    {.picture = "GET1B_DBGBarStage.png", .place = {.at = Vec2{990, 245}, .depth = 16}},
};

// Depths start at 0 in this room, and the items use 1 to 5. Item 11002 is built from three
// entries: the main one at depth 3 and two more at depth 4, at x 250 and 886, which use a
// different picture and mirror each other about x = 568. The copy of 11010 is also turned by -6,
// so flipping alone would not reproduce it.
constexpr RoomItem kSheffieldItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 1},
     .tag = opensUp(566, 260),
     .unbought = replacedBy("ENT1SDeFloorDefault.png", 1)},
    {.id = 11002, .place = {.at = Vec2{568, 174}, .depth = 3}, .tag = opensDown(150, 138)},
    {.id = 11003, .place = {.at = Vec2{740, 478}, .depth = 3}, .tag = opensDown(48, 174)},
    {.id = 11004, .place = {.at = Vec2{300, 458}, .depth = 3}, .tag = opensDown(44, 174)},
    {.id = 11005, .place = {.at = Vec2{568, 414}, .depth = 4}, .tag = opensDown(125, 66)},
    {.id = 11006, .place = {.at = Vec2{125, 538}, .depth = 2}, .tag = opensDown(102, 52)},
    {.id = 11007, .place = {.at = Vec2{568, 588}, .depth = 2}, .tag = opensDown(180, -4)},
    {.id = 11008, .place = {.at = Vec2{1010, 517}, .depth = 2}, .tag = opensDown(100, 6)},
    {.id = 11009, .place = {.at = Vec2{130, 408}, .depth = 4}, .tag = opensDown(95, 84)},
    {.id = 11010, .place = {.at = Vec2{70, 290}, .depth = 5}, .tag = opensUp(78, 142)},
    {.id = 11009, .place = {.at = Vec2{1006, 408}, .depth = 4, .flipX = true}},
    {.id = 11010, .place = {.at = Vec2{1066, 290}, .depth = 5, .rotation = -6, .flipX = true}},
    {.id = 11002, .place = {.at = Vec2{250, 174}, .depth = 4}, .picture = "ENT1SDeDinningTableFront%d.png"},
    {.id = 11002, .place = {.at = Vec2{886, 174}, .depth = 4}, .picture = "ENT1SDeDinningTableFront%d.png"},
};
constexpr Scenery kSheffieldScenery[] = {
    {.picture = "ENT1SDeBG.png", .place = {.at = kScreenCentre, .depth = 0}},
    {.picture = "ENT1SDeFloorUp.png", .place = {.at = Vec2{568, 383}, .depth = 1}},
};

// Items 11001 and 11002 are centred on the screen at the lowest depth and have a picture for
// before they are bought, so they serve as the room's backdrop from the start. Five ids have a
// mirrored copy, and 11005 and 11009 carry their tag on that copy. The copy of 11004 is mirrored
// in place but not flipped.
constexpr RoomItem kItalyItems[] = {
    {.id = 11001,
     .place = {.at = kScreenCentre, .depth = 8},
     .tag = opensDown(566, 540),
     .unbought = plain("ITT1RDView0.png")},
    {.id = 11002,
     .place = {.at = kScreenCentre, .depth = 8},
     .tag = opensDown(330, 468),
     .unbought = plain("ITT1RDInterior0.png")},
    {.id = 11003, .place = {.at = Vec2{250, 424}, .depth = 10}, .tag = opensDown(34, 116)},
    {.id = 11004, .place = {.at = Vec2{220, 192}, .depth = 10}, .tag = opensDown(143, 186)},
    {.id = 11005, .place = {.at = Vec2{379, 542}, .depth = 9}},
    {.id = 11006, .place = {.at = Vec2{568, 173}, .depth = 9}, .tag = opensUp(418, 288)},
    {.id = 11007, .place = {.at = Vec2{90, 409}, .depth = 10}, .tag = opensDown(91, 90)},
    {.id = 11008, .place = {.at = Vec2{568, 150}, .depth = 9}, .tag = opensUp(148, 240)},
    {.id = 11009, .place = {.at = Vec2{400, 429}, .depth = 10}},
    {.id = 11010, .place = {.at = Vec2{568, 425}, .depth = 10}, .tag = opensUp(98, 78)},
    {.id = 11003, .place = {.at = Vec2{886, 424}, .depth = 10, .flipX = true}},
    {.id = 11004, .place = {.at = Vec2{916, 192}, .depth = 10}},
    {.id = 11005, .place = {.at = Vec2{757, 542}, .depth = 9, .flipX = true}, .tag = opensDown(53, 62)},
    {.id = 11007, .place = {.at = Vec2{1046, 409}, .depth = 10, .flipX = true}},
    {.id = 11009, .place = {.at = Vec2{736, 429}, .depth = 10, .flipX = true}, .tag = opensUp(36, 88)},
};
// There is no background here because items 11001 and 11002 provide it. The flag shares their
// depth of 8, so depth alone doesn't put it in front of them.
constexpr Scenery kItalyScenery[] = {
    {.picture = "ITT1RDFlag.png", .place = {.at = Vec2{1110, 535}, .depth = 8}},
};

// Unlike in the other rooms of this file, both entries of a repeated id carry a tag, with equal
// offsets, so a change to one tag needs the same change to the other. The copy of 11010 is an
// exact mirror, 220 + 916 = 1136, but that of 11007 is not: 240 + 960 = 1200.
constexpr RoomItem kSpainItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 9},
     .tag = opensDown(398, 288),
     .unbought = plain("SPT1BDLFloor0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 383}, .depth = 9},
     .tag = opensDown(718, 43),
     .unbought = plain("SPT1BDUFloor0.png")},
    {.id = 11003, .place = {.at = Vec2{568, 530}, .depth = 9}, .tag = opensDown(378, 132)},
    {.id = 11004,
     .place = {.at = Vec2{568, 439}, .depth = 9},
     .tag = opensDown(858, 54),
     .unbought = plain("SPT1BDRailing0.png")},
    {.id = 11005, .place = {.at = Vec2{568, 170}, .depth = 9}, .tag = opensDown(148, 280)},
    {.id = 11006, .place = {.at = Vec2{60, 432}, .depth = 10}, .tag = opensDown(86, 138)},
    {.id = 11007, .place = {.at = Vec2{240, 430}, .depth = 10}, .tag = opensDown(98, 134)},
    {.id = 11008, .place = {.at = Vec2{568, 426}, .depth = 10}, .tag = opensDown(83, 74)},
    {.id = 11009, .place = {.at = Vec2{757, 560}, .depth = 10}, .tag = opensDown(43, 62)},
    {.id = 11010, .place = {.at = Vec2{220, 178}, .depth = 10}, .tag = opensUp(168, 176)},
    {.id = 11007, .place = {.at = Vec2{960, 430}, .depth = 10, .flipX = true}, .tag = opensDown(98, 134)},
    {.id = 11010, .place = {.at = Vec2{916, 178}, .depth = 10, .flipX = true}, .tag = opensUp(168, 176)},
};
constexpr Scenery kSpainScenery[] = {
    {.picture = "SPT1BDBG.png", .place = {.at = Vec2{568, 530}, .depth = 8}},
};

// The floors, the wall and the stair have a picture for before purchase; the remaining items have
// none. Item 11008 is the only one placed twice, with its tag on the first entry, which here is
// the right-hand one at x 757.
constexpr RoomItem kFranceItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 10},
     .tag = opensUp(398, 60),
     .unbought = plain("FRT1PDLFloor0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 383}, .depth = 10},
     .tag = opensDown(718, 43),
     .unbought = plain("FRT1PDUFloor0.png")},
    {.id = 11003,
     .place = {.at = Vec2{568, 530}, .depth = 10},
     .tag = opensDown(330, 132),
     .unbought = plain("FRT1PDWall0.png")},
    {.id = 11004, .place = {.at = Vec2{200, 425}, .depth = 11}, .tag = opensDown(98, 122)},
    {.id = 11005, .place = {.at = Vec2{330, 185}, .depth = 11}, .tag = opensDown(180, 130)},
    {.id = 11006,
     .place = {.at = Vec2{568, 333}, .depth = 11},
     .tag = opensDown(113, 90),
     .unbought = plain("FRT1PDStair0.png")},
    {.id = 11007, .place = {.at = Vec2{790, 165}, .depth = 10}, .tag = opensDown(150, 170)},
    {.id = 11008, .place = {.at = Vec2{757, 532}, .depth = 11}, .tag = opensDown(61, 68)},
    {.id = 11009, .place = {.at = Vec2{400, 442}, .depth = 11}, .tag = opensUp(38, 80)},
    {.id = 11010, .place = {.at = Vec2{947, 573}, .depth = 11}, .tag = opensDown(74, 36)},
    {.id = 11008, .place = {.at = Vec2{379, 532}, .depth = 11, .flipX = true}},
};
// The window layer has the same position and depth as item 11003, the wall, so the two must stay
// aligned. The pool is at depth 15, beyond the highest item depth of 11.
constexpr Scenery kFranceScenery[] = {
    {.picture = "FRT1PDBG.png", .place = {.at = Vec2{568, 530}, .depth = 8}},
    {.picture = "FRT1PDBGWindow.png", .place = {.at = Vec2{568, 530}, .depth = 10}},
    {.picture = "FRT1PDBGPool.png", .place = {.at = Vec2{1050, 70}, .depth = 15}},
};

} // namespace

constexpr RoomLayout GET1BerlinConfig{kBerlinItems, kBerlinScenery};
constexpr RoomLayout ENT1SheffieldConfig{kSheffieldItems, kSheffieldScenery};
constexpr RoomLayout ITT1RomeConfig{kItalyItems, kItalyScenery};
constexpr RoomLayout SPT1BarcelonaConfig{kSpainItems, kSpainScenery};
constexpr RoomLayout FRT1ParisConfig{kFranceItems, kFranceScenery};

} // namespace quillan
