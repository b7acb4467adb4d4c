/*
 * Lays out the dining rooms of Seoul and Shanghai as constant tables of item sprites and scenery.
 * Seoul uses few layers, while Shanghai alternates items and scenery through depths 1 to 10, so
 * that each fixed piece lies behind or in front of particular items. Repeated ids are further
 * sprites of one item and share its level.
 */
#include "upgrades/rooms/rooms.h"

namespace quillan {
namespace {

// Items 11001 to 11003 at depth 9 lie behind the pipe, the rest at 15 and 16 in front of it. The
// five untagged rows at the end are second sprites at mirror places, such as 1136 - 60 = 1076; the
// one of 11005 is moved across without being flipped.
constexpr RoomItem kSeoulItems[] = {
    {.id = 11001, .place = {.at = Vec2{568, 428}, .depth = 9}, .tag = opensDown(123, 64)},
    {.id = 11002, .place = {.at = Vec2{379, 526}, .depth = 9}, .tag = opensDown(57, 72)},
    {.id = 11003, .place = {.at = Vec2{757, 525}, .depth = 9}, .tag = opensDown(59, 76)},
    {.id = 11004, .place = {.at = Vec2{60, 434}, .depth = 15}, .tag = opensDown(86, 136)},
    {.id = 11005, .place = {.at = Vec2{230, 187}, .depth = 15}, .tag = opensDown(160, 156)},
    {.id = 11006, .place = {.at = Vec2{568, 160}, .depth = 15}, .tag = opensDown(60, 68)},
    {.id = 11007, .place = {.at = Vec2{230, 443}, .depth = 15}, .tag = opensUp(80, 72)},
    {.id = 11008, .place = {.at = Vec2{568, 230}, .depth = 15}, .tag = opensUp(93, 182)},
    {.id = 11009, .place = {.at = Vec2{470, 65}, .depth = 15}, .tag = opensUp(65, 58)},
    {.id = 11010, .place = {.at = Vec2{150, 570}, .depth = 16}, .tag = opensDown(94, 42)},
    {.id = 11004, .place = {.at = Vec2{1076, 434}, .depth = 15, .flipX = true}},
    {.id = 11005, .place = {.at = Vec2{906, 187}, .depth = 15}},
    {.id = 11007, .place = {.at = Vec2{906, 443}, .depth = 15, .flipX = true}},
    {.id = 11009, .place = {.at = Vec2{666, 65}, .depth = 15, .flipX = true}},
    {.id = 11010, .place = {.at = Vec2{986, 570}, .depth = 16, .flipX = true}},
};
// The pipe at 10 needs a depth between 9 and 15 to pass in front of the first three items and
// behind the others.
constexpr Scenery kSeoulScenery[] = {
    {.picture = "KOT1SDecBG.png", .place = {.at = kScreenCentre, .depth = 8}},
    {.picture = "KOT1SDecPipe.png", .place = {.at = Vec2{568, 620}, .depth = 10}},
};

// Item 11001 lies at depth 1, behind the backdrop at 2. Until it is bought it is fully transparent
// and a floor picture stands in at the same depth, so the space behind the backdrop is not left
// empty. Items 11005 and 11009 carry their tag on the flipped right-hand sprite. The rotation of
// 355 on the second 11008 is five degrees short of a full turn, a slight tilt that its left-hand
// twin lacks.
constexpr RoomItem kShanghaiItems[] = {
    {.id = 11001,
     .place = {.at = Vec2{568, 173}, .depth = 1},
     .tag = opensUp(350, 200),
     .unbought = replacedBy("CHT1SDeBGFloor.png", 1)},
    {.id = 11002, .place = {.at = Vec2{568, 494}, .depth = 3}, .tag = opensDown(113, 156)},
    {.id = 11003, .place = {.at = Vec2{110, 475}, .depth = 3}, .tag = opensDown(55, 90)},
    {.id = 11004, .place = {.at = Vec2{568, 152}, .depth = 10}, .tag = opensDown(143, 186)},
    {.id = 11005, .place = {.at = Vec2{400, 430}, .depth = 5}},
    {.id = 11006, .place = {.at = Vec2{568, 99}, .depth = 7}, .tag = opensDown(70, 140)},
    {.id = 11007, .place = {.at = Vec2{140, 326}, .depth = 5}, .tag = opensDown(68, 142)},
    {.id = 11008, .place = {.at = Vec2{280, 410}, .depth = 5}, .tag = opensUp(73, 72)},
    {.id = 11009, .place = {.at = Vec2{170, 112}, .depth = 9}},
    {.id = 11010, .place = {.at = Vec2{568, 598}, .depth = 9}, .tag = opensDown(798, -4)},
    {.id = 11003, .place = {.at = Vec2{1026, 475}, .depth = 3, .flipX = true}},
    {.id = 11005, .place = {.at = Vec2{736, 430}, .depth = 5, .flipX = true}, .tag = opensDown(10, 126)},
    {.id = 11007, .place = {.at = Vec2{996, 326}, .depth = 5}},
    {.id = 11008, .place = {.at = Vec2{856, 410}, .depth = 5, .rotation = 355, .flipX = true}},
    {.id = 11009, .place = {.at = Vec2{966, 112}, .depth = 9, .flipX = true}, .tag = opensUp(85, 114)},
};
// The backdrop has to stay the first row, because the houses and the left tree share its depth of
// 2 and would be covered by it if it came later. The fountain pools at 4 lie under item 11007 at
// 5, the beds at 6 under 11009 at 9. The centre pieces at 8 cover 11006 at 7 but stay behind 11004
// at 10.
constexpr Scenery kShanghaiScenery[] = {
    {.picture = "CHT1SDeBG.png", .place = {.at = kScreenCentre, .depth = 2}},
    {.picture = "CHT1SDeHome.png", .place = {.at = Vec2{100, 510}, .depth = 2}},
    {.picture = "CHT1SDeHome.png", .place = {.at = Vec2{1036, 510}, .depth = 2, .flipX = true}},
    {.picture = "CHT1SDeTreeLeft.png", .place = {.at = Vec2{250, 471}, .depth = 2}},
    {.picture = "CHT1SDeTreeRight.png", .place = {.at = Vec2{880, 475}, .depth = 4}},
    {.picture = "CHT1SDeFountainPool.png", .place = {.at = Vec2{140, 278}, .depth = 4}},
    {.picture = "CHT1SDeFountainPool.png", .place = {.at = Vec2{996, 278}, .depth = 4, .flipX = true}},
    {.picture = "CHT1SDeBED.png", .place = {.at = Vec2{170, 60}, .depth = 6}},
    {.picture = "CHT1SDeBED.png", .place = {.at = Vec2{966, 60}, .depth = 6, .flipX = true}},
    {.picture = "CHT1SDeCenterDecor1.png", .place = {.at = Vec2{568, 343}, .depth = 8}},
    {.picture = "CHT1SDeCenterDecor2.png", .place = {.at = Vec2{568, 355}, .depth = 8}},
};

} // namespace

constexpr RoomLayout KOT1SeoulConfig{kSeoulItems, kSeoulScenery};
constexpr RoomLayout CHT1ShanghaiConfig{kShanghaiItems, kShanghaiScenery};

} // namespace quillan
