/*
 * Lays out the dining rooms of New York, Toronto, Guadalajara, Rio and Buenos Aires as constant
 * tables. Each room pairs the sprites of its purchasable items with the pictures that are always
 * part of it, and depth weaves the two lists together. Some rooms put items behind a backdrop
 * layer, where they show through its transparent parts, so a depth can't be judged from one list
 * alone. An item with several sprites repeats its id, and its tag hangs on one of them.
 */
#include "upgrades/rooms/rooms.h"

#include "core/anchors.h"

namespace quillan {
namespace {

// The values follow the field order: first picture, lower-edge middle, dish ids. It is a named
// constant declared ahead of the items because the row for 11009 keeps its address, which has to
// stay valid as long as the layout is in use.
constexpr DishDisplay kNewYorkTelevision{"T1FinalItem_BananaSplit.png", {103, 109}, {501, 514}};
// Item 11001 is at depth 10, behind the backdrop at 11, so it is seen through the backdrop's
// transparent parts. Its opacity of 255 shows its own picture at full strength before purchase,
// but unlike plain() it leaves showsInPlay off. Items 11007 and 11010 have three sprites each,
// spread over the table. The tagged sprite of 11010 is drawn at 0.7 high in the room, while its
// two untagged ones are full size, lower down and nearer the front at 17.
constexpr RoomItem kNewYorkItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 0}, .depth = 10, .anchor = kFoot},
     .tag = opensDown(579, 335),
     .unbought = {.opacity = 255}},
    {.id = 11002, .place = {.at = Vec2{569, 46}, .depth = 15}, .tag = opensUp(232, 230)},
    {.id = 11003, .place = {.at = Vec2{101, 530}, .depth = 15}, .tag = opensDown(83, 80)},
    {.id = 11004, .place = {.at = Vec2{1047, 535}, .depth = 15}, .tag = opensDown(77, 45)},
    {.id = 11005, .place = {.at = Vec2{1084, 121}, .depth = 18}, .tag = opensUp(37, 149)},
    {.id = 11006, .place = {.at = Vec2{243, 204}, .depth = 16}, .tag = opensDown(132, 369)},
    {.id = 11007, .place = {.at = Vec2{243, 431}, .depth = 15, .flipX = true}, .tag = opensDown(36, 86)},
    {.id = 11008, .place = {.at = Vec2{393, 580}, .depth = 15}, .tag = opensDown(66, 134)},
    {.id = 11009,
     .place = {.at = Vec2{847, 530}, .depth = 17},
     .tag = opensDown(102, 112),
     .display = &kNewYorkTelevision},
    {.id = 11010, .place = {.at = Vec2{586, 458}, .depth = 15, .scale = 0.7f}, .tag = opensDown(224, 220)},
    {.id = 11007, .place = {.at = Vec2{304, 431}, .depth = 15}},
    {.id = 11007, .place = {.at = Vec2{913, 431}, .depth = 15}},
    {.id = 11008, .place = {.at = Vec2{738, 580}, .depth = 15, .flipX = true}},
    {.id = 11010, .place = {.at = Vec2{245, 188}, .depth = 17, .flipX = true}},
    {.id = 11010, .place = {.at = Vec2{913, 187}, .depth = 17}},
};
// The pillar has the same depth, 15, as the 11007 sprite at x 913, and covers it where they
// overlap because scenery wins ties. The lamp table at 15 stays behind item 11005, which has the
// same x and depth 18.
constexpr Scenery kNewYorkScenery[] = {
    {.picture = "T1DecBG.png", .place = {.at = kScreenCentre, .depth = 11}},
    {.picture = "T1DecLamptable.png", .place = {.at = Vec2{1084, 0}, .depth = 15}},
    {.picture = "T1DecPiller.png", .place = {.at = Vec2{880, 447}, .depth = 15}},
};

// Depths fit between three scenery layers: 11001 at 9 lies behind the second, most items at 11 lie
// behind the third, and 11009 and 11010 at 15 stand in front of them all. The tagged sprites of
// those two are the flipped ones on the right; the untagged rows at the end are their mirror
// places, such as 1136 - 1070 = 66.
constexpr RoomItem kCanadaItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 444}, .depth = 9}, .tag = opensDown(97, 52)},
    {.id = 11002, .place = {.at = Vec2{700, 556}, .depth = 11}, .tag = opensDown(108, 8)},
    {.id = 11003, .place = {.at = Vec2{96, 525}, .depth = 11}, .tag = opensDown(116, 82)},
    {.id = 11004, .place = {.at = Vec2{1040, 555}, .depth = 11}, .tag = opensDown(50, 62)},
    {.id = 11005, .place = {.at = Vec2{568, 430}, .depth = 11}, .tag = opensDown(83, 62)},
    {.id = 11006, .place = {.at = Vec2{800, 416}, .depth = 11}, .tag = opensDown(93, 100)},
    {.id = 11007, .place = {.at = Vec2{380, 436}, .depth = 11}, .tag = opensDown(52, 44)},
    {.id = 11008, .place = {.at = Vec2{568, 160}, .depth = 11}, .tag = opensDown(163, 260)},
    {.id = 11009, .place = {.at = Vec2{1070, 410}, .depth = 15, .flipX = true}, .tag = opensDown(2, 122)},
    {.id = 11010, .place = {.at = Vec2{910, 194}, .depth = 15, .flipX = true}, .tag = opensUp(150, 190)},
    {.id = 11009, .place = {.at = Vec2{66, 410}, .depth = 15}},
    {.id = 11010, .place = {.at = Vec2{226, 194}, .depth = 15}},
};
// The sky at 8 is the rearmost layer. The gaps at 9 and 11 between the three pictures are where
// items go, so moving a picture by one step changes which items it hides.
constexpr Scenery kCanadaScenery[] = {
    {.picture = "CNT1TDecSkyBG.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "CNT1TDecBG1.png", .place = {.at = kScreenCentre, .depth = 10}},
    {.picture = "CNT1TDecBG2.png", .place = {.at = kScreenCentre, .depth = 12}},
};

// Every item is at depth 15, so row order alone decides which sprite covers which, and sorting the
// rows would change the picture. Second sprites are at exact mirror places, but those of 11008 and
// 11009 are not flipped. The tag of 11003 has y -8, slightly below the item's own origin, which is
// allowed.
constexpr RoomItem kMexicoItems[] = {
    {.id = 11001, .place = {.at = Vec2{80, 478}, .depth = 15}, .tag = opensDown(76, 142)},
    {.id = 11002, .place = {.at = Vec2{250, 182}, .depth = 15}, .tag = opensDown(145, 184)},
    {.id = 11003, .place = {.at = Vec2{284, 595}, .depth = 15}, .tag = opensDown(470, -8)},
    {.id = 11004, .place = {.at = Vec2{860, 426}, .depth = 15}, .tag = opensDown(103, 144)},
    {.id = 11005, .place = {.at = Vec2{568, 325}, .depth = 15}, .tag = opensDown(58, 130)},
    {.id = 11006, .place = {.at = Vec2{260, 440}, .depth = 15}, .tag = opensDown(88, 62)},
    {.id = 11007, .place = {.at = Vec2{568, 145}, .depth = 15}, .tag = opensUp(138, 170)},
    {.id = 11008, .place = {.at = Vec2{420, 373}, .depth = 15}},
    {.id = 11009, .place = {.at = Vec2{300, 582}, .depth = 15}, .tag = opensDown(68, 24)},
    {.id = 11010, .place = {.at = Vec2{620, 430}, .depth = 15}, .tag = opensUp(119, 62)},
    {.id = 11002, .place = {.at = Vec2{886, 182}, .depth = 15, .flipX = true}},
    {.id = 11003, .place = {.at = Vec2{852, 595}, .depth = 15, .flipX = true}},
    {.id = 11008, .place = {.at = Vec2{716, 373}, .depth = 15}, .tag = opensUp(68, 152)},
    {.id = 11009, .place = {.at = Vec2{836, 582}, .depth = 15}},
};
// The table at 16 is one step above the items, so it stands in front of them.
constexpr Scenery kMexicoScenery[] = {
    {.picture = "MXT1GDBG.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "MXT1GDBGTable.png", .place = {.at = Vec2{60, 78}, .depth = 16}},
};

// Item 11006 has a full-size sprite with the tag at y 155 and two at 0.75 scale higher up, at y
// 285 and 295. They share one level, so a purchase changes all three. Items 11001, 11002 and 11005
// at depth 9 lie behind the others at 10 regardless of row order.
constexpr RoomItem kBrazilItems[] = {
    {.id = 11001, .place = {.at = Vec2{200, 446}, .depth = 9}, .tag = opensDown(73, 160)},
    {.id = 11002, .place = {.at = Vec2{768, 438}, .depth = 9}, .tag = opensDown(103, 142)},
    {.id = 11003, .place = {.at = Vec2{130, 250}, .depth = 10}, .tag = opensDown(95, 200)},
    {.id = 11004, .place = {.at = Vec2{930, 82}, .depth = 10}, .tag = opensDown(100, 124)},
    {.id = 11005, .place = {.at = Vec2{660, 120}, .depth = 9}, .tag = opensDown(118, 164)},
    {.id = 11006, .place = {.at = Vec2{620, 155}, .depth = 10}, .tag = opensUp(123, 252)},
    {.id = 11007, .place = {.at = Vec2{380, 440}, .depth = 10}, .tag = opensDown(53, 156)},
    {.id = 11008, .place = {.at = Vec2{960, 188}, .depth = 10}, .tag = opensUp(108, 98)},
    {.id = 11009, .place = {.at = Vec2{1010, 440}, .depth = 10}, .tag = opensDown(90, 62)},
    {.id = 11010, .place = {.at = Vec2{70, 75}, .depth = 10}, .tag = opensUp(74, 132)},
    {.id = 11006, .place = {.at = Vec2{400, 285}, .depth = 10, .scale = 0.75f}},
    {.id = 11006, .place = {.at = Vec2{850, 295}, .depth = 10, .scale = 0.75f}},
    {.id = 11010, .place = {.at = Vec2{1080, 285}, .depth = 10, .flipX = true}},
};
// Both pictures are at depth 8, so the light has to come after the backdrop: a later row covers an
// earlier one, and swapping them would hide the light.
constexpr Scenery kBrazilScenery[] = {
    {.picture = "BRT1RDBG1.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "BRT1RLight0.png", .place = {.at = Vec2{768, 574}, .depth = 8}, .blinksWith = "BRT1RLight1.png"},
};

// Six items have a second sprite at the exact mirror place, for example 370 and 1136 - 370 = 766.
// The tag may be on either side: 11002 and 11008 carry it on the left, while 11004, 11006, 11007
// and 11010 carry it on the right. The x of -4 for 11007 starts the tag just left of the item's
// own origin.
constexpr RoomItem kArgentinaItems[] = {
    {.id = 11001, .place = {.at = Vec2{660, 551}, .depth = 12}, .tag = opensDown(108, 8)},
    {.id = 11002, .place = {.at = Vec2{170, 514}, .depth = 11}, .tag = opensDown(52, 82)},
    {.id = 11003,
     .place = {.at = Vec2{568, 441}, .depth = 10},
     .tag = opensDown(180, 52),
     .unbought = plain("ART1BDFens0.png")},
    {.id = 11004, .place = {.at = Vec2{370, 464}, .depth = 12}},
    {.id = 11005, .place = {.at = Vec2{220, 186}, .depth = 13}, .tag = opensDown(133, 174)},
    {.id = 11006, .place = {.at = Vec2{150, 394}, .depth = 13}},
    {.id = 11007, .place = {.at = Vec2{60, 80}, .depth = 13}},
    {.id = 11008, .place = {.at = Vec2{390, 333}, .depth = 12}, .tag = opensDown(95, 88)},
    {.id = 11009, .place = {.at = Vec2{1070, 472}, .depth = 13}, .tag = opensDown(8, 176)},
    {.id = 11010, .place = {.at = Vec2{190, 596}, .depth = 12}},
    {.id = 11002, .place = {.at = Vec2{966, 514}, .depth = 11, .flipX = true}},
    {.id = 11004, .place = {.at = Vec2{766, 464}, .depth = 12, .flipX = true}, .tag = opensDown(50, 174)},
    {.id = 11006, .place = {.at = Vec2{986, 394}, .depth = 13, .flipX = true}, .tag = opensDown(130, 78)},
    {.id = 11007, .place = {.at = Vec2{1076, 80}, .depth = 13, .flipX = true}, .tag = opensDown(-4, 144)},
    {.id = 11008, .place = {.at = Vec2{746, 333}, .depth = 12, .flipX = true}},
    {.id = 11010, .place = {.at = Vec2{946, 596}, .depth = 12, .flipX = true}, .tag = opensDown(186, -14)},
};
// The last three layers tie with items and win: BG1 at 10 covers 11003, BG2 at 11 covers 11002,
// and BG3 at 12 covers the items at 12, wherever they overlap. The items at 13 are in front of all
// four layers.
constexpr Scenery kArgentinaScenery[] = {
    {.picture = "ART1BDBG.png", .place = {.at = Vec2{568, 530}, .depth = 8}},
    {.picture = "ART1BDBG1.png", .place = {.at = Vec2{568, 515}, .depth = 10}},
    {.picture = "ART1BDBG2.png", .place = {.at = Vec2{568, 210}, .depth = 11}},
    {.picture = "ART1BDBG3.png", .place = {.at = Vec2{568, 155}, .depth = 12}},
};

} // namespace

// Each span takes its length from its array, so a row can be added without updating a count. Items
// come first and scenery second, as in RoomLayout.
constexpr RoomLayout USAT1NewYorkConfig{kNewYorkItems, kNewYorkScenery};
constexpr RoomLayout CNT1TorontoConfig{kCanadaItems, kCanadaScenery};
constexpr RoomLayout MXT1GuadalajaraConfig{kMexicoItems, kMexicoScenery};
constexpr RoomLayout BRT1RioConfig{kBrazilItems, kBrazilScenery};
constexpr RoomLayout ART1BuenosConfig{kArgentinaItems, kArgentinaScenery};

} // namespace quillan
