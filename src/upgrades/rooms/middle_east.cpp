#include "upgrades/rooms/rooms.h"

#include "core/anchors.h"

namespace quillan {
namespace {

constexpr RoomItem kDubaiItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 640}, .depth = 11, .anchor = kTopMiddle},
     .tag = opensDown(330, 132),
     .unbought = replacedBy("UAET1DDecSkyDefaultNew.png", 10)},
    {.id = 11002,
     .place = {.at = Vec2{568, 530}, .depth = 13},
     .tag = opensDown(498, 100),
     .unbought = replacedBy("UAET1DDecInfrastructureDefaultNew.png", 12)},
    {.id = 11003, .place = {.at = Vec2{760, 450}, .depth = 15}, .tag = opensDown(50, 168)},
    {.id = 11004, .place = {.at = Vec2{290, 170}, .depth = 15}, .tag = opensDown(175, 182)},
    {.id = 11005, .place = {.at = Vec2{250, 449}, .depth = 15}, .tag = opensDown(77, 152)},
    {.id = 11006, .place = {.at = Vec2{568, 393}, .depth = 15}, .tag = opensDown(93, 82)},
    {.id = 11007, .place = {.at = Vec2{930, 449}, .depth = 16}, .tag = opensDown(95, 64)},
    {.id = 11008,
     .place = {.at = Vec2{568, 595}, .depth = 15},
     .tag = opensDown(670, 2),
     .unbought = replacedBy("UAET1DecDecorationNew.png", 14)},
    {.id = 11009, .place = {.at = Vec2{80, 472}, .depth = 15}, .tag = opensUp(127, 80)},
    {.id = 11010, .place = {.at = Vec2{830, 155}, .depth = 15}, .tag = opensUp(140, 172)},
};
// The round table ties with item 11007 at 16 and covers it where they meet, as scenery wins ties.
// For the same reason the pieces at 15 cover the items at 15, while the floor at 14 stays beneath
// them.
constexpr Scenery kDubaiScenery[] = {
    {.picture = "UAET1DecFloor.png", .place = {.at = Vec2{568, 226}, .depth = 14}},
    {.picture = "UAET1DecTableRound.png", .place = {.at = kScreenCentre, .depth = 16}},
    {.picture = "UAET1DecFlowerPot.png", .place = {.at = Vec2{50, 285}, .depth = 15}},
    {.picture = "UAET1DecFlowerPot.png", .place = {.at = Vec2{1086, 285}, .depth = 15}},
    {.picture = "UAET1DecMenuBoard.png", .place = {.at = Vec2{1060, 78}, .depth = 15}},
    {.picture = "UAET1DecSagdi.png", .place = {.at = Vec2{70, 85}, .depth = 15}},
};

// Items use the odd depths 9, 11 and 13, which leaves the even ones to the scenery. The last seven
// rows are flipped, untagged second sprites, each at the exact mirror place: 11003 at 410 returns
// at 1136 - 410 = 726. A change to the first sprite's position or depth has to be repeated there
// to keep the room symmetrical.
constexpr RoomItem kEgyptItems[] = {
    {.id = 11001, .place = {.at = Vec2{220, 176}, .depth = 13}, .tag = opensDown(133, 172)},
    {.id = 11002, .place = {.at = Vec2{568, 175}, .depth = 9}, .tag = opensUp(62, 68)},
    {.id = 11003, .place = {.at = Vec2{410, 441}, .depth = 11}, .tag = opensDown(45, 152)},
    {.id = 11004, .place = {.at = Vec2{568, 459}, .depth = 11}, .tag = opensDown(53, 178)},
    {.id = 11005, .place = {.at = Vec2{220, 424}, .depth = 11}, .tag = opensDown(40, 116)},
    {.id = 11006, .place = {.at = Vec2{110, 447}, .depth = 11}, .tag = opensDown(30, 66)},
    {.id = 11007, .place = {.at = Vec2{60, 275}, .depth = 13}, .tag = opensDown(101, 170)},
    {.id = 11008, .place = {.at = Vec2{320, 561}, .depth = 9}, .tag = opensDown(48, 46)},
    {.id = 11009, .place = {.at = Vec2{568, 200}, .depth = 13}, .tag = opensUp(53, 98)},
    {.id = 11010, .place = {.at = Vec2{410, 86}, .depth = 13}, .tag = opensUp(27, 112)},
    {.id = 11001, .place = {.at = Vec2{916, 176}, .depth = 13, .flipX = true}},
    {.id = 11003, .place = {.at = Vec2{726, 441}, .depth = 11, .flipX = true}},
    {.id = 11005, .place = {.at = Vec2{916, 424}, .depth = 11, .flipX = true}},
    {.id = 11006, .place = {.at = Vec2{1026, 447}, .depth = 11, .flipX = true}},
    {.id = 11007, .place = {.at = Vec2{1076, 275}, .depth = 13, .flipX = true}},
    {.id = 11008, .place = {.at = Vec2{816, 561}, .depth = 9, .flipX = true}},
    {.id = 11010, .place = {.at = Vec2{726, 86}, .depth = 13, .flipX = true}},
};
// The sunlight at 10 falls over the items at 9 but not those at 11, and the second backdrop at 12
// covers the items at 11 but not those at 13. The first backdrop is a JPEG, which has no
// transparency, so anything put behind it would be hidden.
constexpr Scenery kEgyptScenery[] = {
    {.picture = "EGT1CDBG1.jpg", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "EGT1CDSunLight.png", .place = {.at = Vec2{170, 510}, .depth = 10, .flipX = true}},
    {.picture = "EGT1CDSunLight.png", .place = {.at = Vec2{966, 510}, .depth = 10}},
    {.picture = "EGT1CDBG2.png", .place = {.at = Vec2{568, -107}, .depth = 12, .anchor = kFoot}},
};

// The five items with a plain picture stay visible in play before purchase. Of these, 11001 to
// 11003 share depth 9, so the later rows cover the earlier ones, and 11004 at 10 lies over them.
// The untagged last rows are the mirrored second sprites of 11005 and 11006.
constexpr RoomItem kTurkeyItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 9},
     .tag = opensUp(378, 288),
     .unbought = plain("TUT1IDLFloor0.png")},
    {.id = 11002,
     .place = {.at = Vec2{568, 383}, .depth = 9},
     .tag = opensDown(758, 43),
     .unbought = plain("TUT1IDUFloor0.png")},
    {.id = 11003,
     .place = {.at = Vec2{568, 530}, .depth = 9},
     .tag = opensDown(378, 132),
     .unbought = plain("TUT1IDWall0.png")},
    {.id = 11004,
     .place = {.at = Vec2{568, 438}, .depth = 10},
     .tag = opensDown(658, 54),
     .unbought = plain("TUT1IDDeckRalling0.png")},
    {.id = 11005, .place = {.at = Vec2{60, 432}, .depth = 12}, .tag = opensDown(86, 138)},
    {.id = 11006, .place = {.at = Vec2{240, 430}, .depth = 12}, .tag = opensDown(98, 134)},
    {.id = 11007,
     .place = {.at = Vec2{568, 350}, .depth = 12},
     .tag = opensDown(168, 120),
     .unbought = plain("TUT1IDStairRalling0.png")},
    {.id = 11008, .place = {.at = Vec2{568, 145}, .depth = 10}, .tag = opensDown(82, 134)},
    {.id = 11009, .place = {.at = Vec2{757, 525}, .depth = 12}, .tag = opensUp(144, 22)},
    {.id = 11010, .place = {.at = Vec2{568, 156}, .depth = 12}, .tag = opensUp(188, 194)},
    {.id = 11005, .place = {.at = Vec2{1076, 432}, .depth = 12, .flipX = true}},
    {.id = 11006, .place = {.at = Vec2{896, 430}, .depth = 12, .flipX = true}},
};
// The extra wall piece changes with item 11003: at level 2 the format gives TUT1IDWallExtra2.png.
// Since fromLevel stays 0 it is shown from the start, so a picture for level 0 is needed too.
// Depth 11 puts it over the wall at 9 and behind the items at 12.
constexpr Scenery kTurkeyScenery[] = {
    {.picture = "TUT1IDBG.png", .place = {.at = Vec2{568, 530}, .depth = 8}},
    {.picture = "TUT1IDWallExtra%d.png", .place = {.at = Vec2{568, 569}, .depth = 11}, .follows = 11003},
};

} // namespace

// These names have to match the declarations in rooms.h, through which the table in TruckConfig
// reaches them.
constexpr RoomLayout UAET1DubaiConfig{kDubaiItems, kDubaiScenery};
constexpr RoomLayout EGT1CairoConfig{kEgyptItems, kEgyptScenery};
constexpr RoomLayout TUT1IstanbulConfig{kTurkeyItems, kTurkeyScenery};

} // namespace quillan
