/*
 * Lays out a scrolling grid of level buttons for the running restaurant, each with its number,
 * stars and diamond. The constructor does all the work once: it reads the reach level, gives a tap
 * handler only to the levels up to it, and scrolls down in steps of ten levels. Nothing here
 * refreshes a thumb later, so newly won stars show when a new grid is built.
 */
#include "menus/level_grid.h"

#include <algorithm>

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "engine/button.h"
#include "engine/format.h"
#include "records/global_level.h"
#include "records/progress.h"

namespace quillan {
namespace {

constexpr int kColumns = 5;
constexpr Size kWindow{655, 360};
constexpr Size kContent{655, 1275};
constexpr Vec2 kFirstThumbAt{80, kContent.height - 70};
constexpr Vec2 kThumbStep{127, -128};

constexpr Vec2 kStarsAt{56, 103};
constexpr Vec2 kDiamondAt{89, 25};
constexpr int kStarsForDiamond = 2;
constexpr LabelStyle kNumber{.size = 70, .box = {50, 50}, .outline = {kBlack.withAlpha(90), 2}};
constexpr Vec2 kNumberBelowMiddle{0, -15};

/// How far the grid starts out scrolled, in percent, for each ten levels reached.
constexpr float kScrollByTens[] = {0, 28.79f, 56.55f, 84.53f, 100};

// Rows run down from the top of the content, where y is greatest. Level 7 gives column 1 and row
// 1, so it lands at {80 + 127, 1205 - 128}, which is {207, 1077}.
Vec2 thumbPosition(int level) {
    const int column = (level - 1) % kColumns;
    const int row = (level - 1) / kColumns;
    return kFirstThumbAt + Vec2{kThumbStep.x * column, kThumbStep.y * row};
}

const char* thumbPicture(int level, bool open) {
    if (!open)
        return "NewLVL_LockThumb.png";
    return level % kColumns == 0 ? "LVLBonusLVLThumb.png" : "NewLVL_UnlockThumb.png";
}

void describeLevel(Node* thumb, int level) {
    const int stars = getNumberOfStar(RunningCountry, RunningTruck, level);
    LabelStyle number = kNumber;
    number.at = thumb->centre() + kNumberBelowMiddle;
    createLabelTTF(thumb, std::to_string(globalLevelNumber(level)), number);
    for (int star = 1; star <= kMaxStars; ++star)
        addSprite(thumb, format(star <= stars ? "NewLevel_Star_1_%d.png" : "NewLevel_Star_0_%d.png", star), kStarsAt);
    addSprite(thumb, stars >= kStarsForDiamond ? "NewLevel_Dimond_1.png" : "NewLevel_Dimond_0.png", kDiamondAt);
}

} // namespace

LevelGrid::LevelGrid(const OnPick& onPick) : ScrollView(Direction::Vertical, kWindow, kContent) {
    // Keeps level 1 open even at a reach of 0, and stops a larger reach from running past the
    // scroll table below.
    const int reach = std::clamp(getReachLevel(RunningCountry, RunningTruck), 1, kLevelCount);
    for (int level = 1; level <= kLevelCount; ++level) {
        const bool open = level <= reach;
        auto* thumb = content()->add<Button>({.at = thumbPosition(level)}, thumbPicture(level, open));
        describeLevel(thumb, level);
        if (open)
            thumb->setOnTap([=] { onPick(thumb, level); });
    }
    // A reach of 10 gives index 0 and stays at the top, while 11 gives index 1 and 28.79 percent.
    // Five entries cover 50 levels.
    scrollToPercent(kScrollByTens[(reach - 1) / 10], 0.1f);
}

} // namespace quillan
