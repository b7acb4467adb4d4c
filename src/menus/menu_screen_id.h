#pragma once

namespace quillan {

/// A popup under the menu bar. The value is also its node's tag.
enum class MenuScreenId {
    None = 0,
    LevelMap = 1010,
    Boosters = 3030,
    Shop = 5050,
    EnergyShop = 5051,
    Achievements = 6060,
    DailyChallenges = 7070,
    Language = 8080,
    Settings = 9090,
    SpinWheel = 11010,
    FreeGift = 12010,
    EarlyUnlock = 13010,
    Reset = 15010,
    RecipeBook = 15111,
    Difficulty = 15112,
    Decoration = 15123,
    Support = 15124,
    DailyReward = 15125,
};

constexpr int tagOf(MenuScreenId id) {
    return static_cast<int>(id);
}

} // namespace quillan
