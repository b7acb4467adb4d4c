/*
 * Holds the constant tables for five rooms, each made of an item list and a scenery list that a
 * RoomLayout joins at the end. Items and scenery share one scale of depths within a room, so a
 * depth in one list has to be chosen with the other list in view. Where an id occurs twice, the
 * second entry places another copy of the same item, and one of the two carries the tag. Some
 * items name a picture for the time before they are bought, so that their place is not left bare.
 */
#include "upgrades/rooms/rooms.h"

namespace quillan {
namespace {

// Each id occurs once here, with its own tag. The depths interleave with the three backgrounds at
// 8, 10 and 12: items at 9 lie between the first and second, items at 11 between the second and
// third, and items at 15 beyond them all. Changing a depth can therefore move an item past a whole
// background.
constexpr RoomItem kSingaporeItems[] = {
    {.id = 11001, .place = {.at = Vec2{200, 438}, .depth = 9}, .tag = opensDown(103, 144)},
    {.id = 11002, .place = {.at = Vec2{900, 446}, .depth = 9}, .tag = opensDown(73, 160)},
    {.id = 11003, .place = {.at = Vec2{700, 478}, .depth = 11}, .tag = opensDown(68, 118)},
    {.id = 11004, .place = {.at = Vec2{220, 225}, .depth = 11}, .tag = opensDown(123, 250)},
    {.id = 11005, .place = {.at = Vec2{568, 282}, .depth = 11}, .tag = opensDown(98, 104)},
    {.id = 11006, .place = {.at = Vec2{950, 155}, .depth = 15}, .tag = opensUp(100, 212)},
    {.id = 11007, .place = {.at = Vec2{370, 447}, .depth = 15}, .tag = opensDown(30, 172)},
    {.id = 11008, .place = {.at = Vec2{1040, 340}, .depth = 15}, .tag = opensUp(42, 162)},
    {.id = 11009, .place = {.at = Vec2{568, 124}, .depth = 15}, .tag = opensUp(148, 138)},
    {.id = 11010, .place = {.at = Vec2{540, 422}, .depth = 15}, .tag = opensUp(78, 68)},
};
constexpr Scenery kSingaporeScenery[] = {
    {.picture = "SIT1BDecBG1.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "SIT1BDecBG2.png", .place = {.at = kScreenCentre, .depth = 10}},
    {.picture = "SIT1BDecBG3.png", .place = {.at = kScreenCentre, .depth = 12}},
};

// The railing 11004 and the floor 11005 name a picture for the unbought state and give it full
// opacity, 255. The tag of 11005 is written out as a TagSpot because it also sets markStandsOut,
// which the opensUp calls here don't pass.
constexpr RoomItem kBangkokItems[] = {
    {.id = 11001, .place = {.at = Vec2{740, 478}, .depth = 9}, .tag = opensDown(73, 120)},
    {.id = 11002, .place = {.at = Vec2{568, 597}, .depth = 11}, .tag = opensDown(330, -10)},
    {.id = 11003, .place = {.at = Vec2{960, 445}, .depth = 12}, .tag = opensDown(93, 64)},
    {.id = 11004,
     .place = {.at = Vec2{568, 437}, .depth = 10},
     .tag = opensUp(250, 36),
     .unbought = {.picture = "THT1BDecRailing4.png", .opacity = 255}},
    {.id = 11005,
     .place = {.at = Vec2{568, 173}, .depth = 9},
     .tag = TagSpot{.at = {598, 108}, .opensUpwards = true, .markStandsOut = true},
     .unbought = {.picture = "THT1BDecFloor4.png", .opacity = 255}},
    {.id = 11006, .place = {.at = Vec2{96, 521}, .depth = 11}, .tag = opensUp(104, 6)},
    {.id = 11007, .place = {.at = Vec2{568, 334}, .depth = 11}, .tag = opensUp(118, 96)},
    {.id = 11008, .place = {.at = Vec2{400, 434}, .depth = 12}, .tag = opensDown(60, 142)},
    {.id = 11009, .place = {.at = Vec2{270, 186}, .depth = 13}, .tag = opensDown(175, 182)},
    {.id = 11010, .place = {.at = Vec2{900, 194}, .depth = 13}, .tag = opensUp(56, 190)},
};
// Two of these pieces go with an item one depth above them: the lamp stand at depth 10 with item
// 11006 at 11, and the dining stand at depth 12 with item 11009 at 13, both at x 270. Move a stand
// and its item together.
constexpr Scenery kBangkokScenery[] = {
    {.picture = "THT1BDecBG1.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "THT1BDecLampStand.png", .place = {.at = Vec2{70, 500}, .depth = 10}},
    {.picture = "THT1BDecDinningStand.png", .place = {.at = Vec2{270, 102}, .depth = 12}},
};

// Every item is at depth 10, and so is the statue in the scenery, so depth alone doesn't settle
// which of two overlapping pictures is in front. The copies of 11006 and 11010 mirror their
// partners about x = 568, as in 200 + 936 = 1136, but only 11006 is flipped, and its tag is on the
// flipped entry.
constexpr RoomItem kCambodiaItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 10},
     .tag = opensDown(430, 288),
     .unbought = plain("CAT1PDGroundFloor0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 383}, .depth = 10},
     .tag = opensUp(658, 43),
     .unbought = plain("CAT1PDWoodenFloor0.png")},
    {.id = 11003,
     .place = {.at = Vec2{568, 530}, .depth = 10},
     .tag = opensDown(378, 132),
     .unbought = plain("CAT1PDInterior0.png")},
    {.id = 11004, .place = {.at = Vec2{568, 125}, .depth = 10}, .tag = opensDown(60, 134)},
    {.id = 11005, .place = {.at = Vec2{400, 432}, .depth = 10}, .tag = opensDown(38, 98)},
    {.id = 11006, .place = {.at = Vec2{200, 206}, .depth = 10}},
    {.id = 11007, .place = {.at = Vec2{100, 438}, .depth = 10}, .tag = opensDown(81, 142)},
    {.id = 11008, .place = {.at = Vec2{960, 423}, .depth = 10}, .tag = opensUp(93, 78)},
    {.id = 11009, .place = {.at = Vec2{568, 149}, .depth = 10}, .tag = opensUp(148, 160)},
    {.id = 11010, .place = {.at = Vec2{240, 566}, .depth = 10}, .tag = opensDown(48, 46)},
    {.id = 11006, .place = {.at = Vec2{936, 206}, .depth = 10, .flipX = true}, .tag = opensDown(133, 174)},
    {.id = 11010, .place = {.at = Vec2{896, 566}, .depth = 10}},
};
constexpr Scenery kCambodiaScenery[] = {
    {.picture = "CAT1PDBG1.png", .place = {.at = Vec2{568, 530}, .depth = 8}},
    {.picture = "CAT1PDstatue.png", .place = {.at = Vec2{757, 446}, .depth = 10}},
};

// The five items with an unbought picture are the large fixed parts of the room, which would
// otherwise leave gaps before purchase. The copy of 11007 is flipped and holds the tag, while the
// copy of 11010 is not flipped and leaves the tag to the first entry. These pictures begin with
// INT1 like those of the Punjab room, so the letters after it, here SD, keep the two sets apart.
constexpr RoomItem kIndonesiaItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 9},
     .tag = opensDown(418, 200),
     .unbought = plain("INT1SDGround0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 440}, .depth = 9},
     .tag = opensDown(698, 52),
     .unbought = plain("INT1SDFence0.png")},
    {.id = 11003, .place = {.at = Vec2{568, 250}, .depth = 11}, .tag = opensDown(93, 182)},
    {.id = 11004,
     .place = {.at = Vec2{568, 383}, .depth = 10},
     .tag = opensDown(478, 55),
     .unbought = plain("INT1SDFloor0.png")},
    {.id = 11005,
     .place = {.at = Vec2{180, 442}, .depth = 10},
     .tag = opensDown(93, 56),
     .unbought = plain("INT1SDPartition0.png")},
    {.id = 11006,
     .place = {.at = Vec2{568, 520}, .depth = 10},
     .tag = opensDown(338, 140),
     .unbought = plain("INT1SDPiller0.png")},
    {.id = 11007, .place = {.at = Vec2{200, 185}, .depth = 11}},
    {.id = 11008, .place = {.at = Vec2{568, 85}, .depth = 10}, .tag = opensUp(148, 130)},
    {.id = 11009, .place = {.at = Vec2{940, 419}, .depth = 11}, .tag = opensUp(88, 78)},
    {.id = 11010, .place = {.at = Vec2{150, 565}, .depth = 11}, .tag = opensDown(45, 42)},
    {.id = 11007, .place = {.at = Vec2{936, 185}, .depth = 11, .flipX = true}, .tag = opensDown(123, 250)},
    {.id = 11010, .place = {.at = Vec2{986, 565}, .depth = 11}},
};
constexpr Scenery kIndonesiaScenery[] = {
    {.picture = "INT1SDBG.png", .place = {.at = Vec2{568, 530}, .depth = 8}},
};

// The first two tags are spelled out as TagSpot to shrink them to 0.7, leaving their direction at
// its default. All three copies are flipped and mirrored about x = 568, for example 11004 at 400
// and 1136 - 400 = 736. Only 11007 keeps its tag on the copy.
constexpr RoomItem kVietnamItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 494}, .depth = 10}, .tag = TagSpot{.at = {118, 160}, .scale = 0.7f}},
    {.id = 11002, .place = {.at = Vec2{568, 230}, .depth = 12}, .tag = TagSpot{.at = {93, 182}, .scale = 0.7f}},
    {.id = 11003, .place = {.at = Vec2{120, 550}, .depth = 10}, .tag = opensDown(87, 34)},
    {.id = 11004, .place = {.at = Vec2{400, 596}, .depth = 11}, .tag = opensDown(168, -4)},
    {.id = 11005, .place = {.at = Vec2{230, 175}, .depth = 12}, .tag = opensDown(58, 150)},
    {.id = 11006, .place = {.at = Vec2{850, 435}, .depth = 11}, .tag = opensDown(70, 132)},
    {.id = 11007, .place = {.at = Vec2{360, 429}, .depth = 11}},
    {.id = 11008, .place = {.at = Vec2{70, 295}, .depth = 12}, .tag = opensDown(81, 150)},
    {.id = 11009, .place = {.at = Vec2{568, 75}, .depth = 10}, .tag = opensUp(168, 132)},
    {.id = 11010, .place = {.at = Vec2{1040, 278}, .depth = 12}, .tag = opensDown(45, 176)},
    {.id = 11003, .place = {.at = Vec2{1016, 550}, .depth = 10, .flipX = true}},
    {.id = 11004, .place = {.at = Vec2{736, 596}, .depth = 11, .flipX = true}},
    {.id = 11007, .place = {.at = Vec2{776, 429}, .depth = 11, .flipX = true}, .tag = opensDown(24, 130)},
};
// Both pictures have the same centre and the same depth, so their order in this list is all that
// tells them apart. Keep it when editing.
constexpr Scenery kVietnamScenery[] = {
    {.picture = "VIT1GDBG0.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "VIT1GDBG1.png", .place = {.at = kScreenCentre, .depth = 8}},
};

} // namespace

// A namespace-scope constexpr variable has internal linkage unless an earlier declaration makes it
// extern, so other files can link to these layouts only if such a declaration is visible above.
constexpr RoomLayout SIT1BeachConfig{kSingaporeItems, kSingaporeScenery};
constexpr RoomLayout THT1BangkokConfig{kBangkokItems, kBangkokScenery};
constexpr RoomLayout CAT1PhnomConfig{kCambodiaItems, kCambodiaScenery};
constexpr RoomLayout INT1SurabayaConfig{kIndonesiaItems, kIndonesiaScenery};
constexpr RoomLayout VIT1HanoiConfig{kVietnamItems, kVietnamScenery};

} // namespace quillan
