#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/geometry.h"
#include "play/hint_look.h"
#include "restaurants/shared/house_rules.h"

namespace quillan {

class Kitchen;

// The identities that every kitchen has. Its own stations count on from 9.
inline constexpr int kFirstCounterPlace = 1;
inline constexpr int kDustbin = 5;
inline constexpr int kFirstStoragePlate = 6;
inline constexpr int kStoragePlateCount = 3;
/// The walk-through step of serving the customer.
inline constexpr int kServeStep = kFirstCounterPlace;

/// What a tap on a station does.
enum class OnTap {
    /// Queues it for the chef.
    Walk,
    /// Takes effect without her.
    Direct,
    /// Direct, except that she has to come for burnt food.
    DirectUnlessBurnt,
    /// Waits in her queue, and takes effect without a walk when its turn comes.
    InTurn,
    /// Direct, except that she has to come for food that is ready.
    DirectUnlessReady,
    /// Takes effect at once, and again when she has walked there.
    DirectAndWalk,
    None,
};

/// When an open station takes a tap. At other times the tap goes on to the stations after it.
enum class Answers { WhileShown, Always, WhenReady, WhenBurnt, UnlessBusy };

/// As a hint delay: the walk-through moves on when the food that this source sent is cooked.
inline constexpr float kWhenCooked = -1;

struct StationRow {
    int id;
    /// Where the chef stands, and where the tick mark and the cooking bar show.
    Vec2 chef;
    Vec2 tick = kParked;
    Vec2 bar = kParked;
    OnTap tap = OnTap::Walk;
    /// The walk-through step that it passes for, if that is not its own identity.
    int step = 0;
    Answers answers = Answers::WhileShown;
    /// The sprite plays the tap effect.
    bool squashes = true;
    /// The walk-through stays on show while the chef walks here.
    bool keepsHint = false;
    /// From its effect to the next step, in place of the house rule for sources and of 0 for the rest.
    std::optional<float> hintDelay;
    /// The chef shrugs it off when it is not ready, whatever the house rule.
    bool ignoredIfUnready = false;
    /// In place of the common one.
    void (*tapSound)() = nullptr;
    /// As the house rule `arrivalNeedsOwnStep`, for this station alone.
    bool arrivalNeedsOwnStep = false;
};

/// One of several bowls or glasses, which passes for the first in a walk-through and takes no tap while it is filled.
constexpr StationRow fillingVessel(int first, int index, Vec2 chef, Vec2 tick, Vec2 bar) {
    return {.id = first + index, .chef = chef, .tick = tick, .bar = bar, .step = first, .answers = Answers::UnlessBusy};
}

/// A slot that passes for the first of its kind in a walk-through, and keeps still when it is tapped.
constexpr StationRow stillSlot(int first, int index, Vec2 chef, Vec2 tick, Vec2 bar) {
    return {.id = first + index, .chef = chef, .tick = tick, .bar = bar, .step = first, .squashes = false};
}

/// One of several glasses, of which a walk-through lets any be tapped and only the first be picked up. It takes no tap
/// while it is filled.
constexpr StationRow glassInLine(int first, int index, Vec2 chef, Vec2 tick, Vec2 bar) {
    return {.id = first + index,
            .chef = chef,
            .tick = tick,
            .bar = bar,
            .step = first,
            .answers = Answers::UnlessBusy,
            .arrivalNeedsOwnStep = true};
}

/// The stations to tap for a dish, ending with kServeStep.
struct WalkThrough {
    int dish;
    std::initializer_list<int> steps;
};

/// What the walk-through says at a step, and where. The first row that applies is used.
struct HintRow {
    int step;
    const char* text;
    /// From the station's position; `lift` raises it by a share of the station's height.
    Vec2 offset;
    float lift = 0;
    /// If any are given, the row is only for the walk-throughs of these dishes.
    std::initializer_list<int> dishes;
    HintLook look;
};

/// All that makes one restaurant's level differ from another's.
struct Description {
    HouseRules rules;
    Vec2 chefStart;
    /// Where the chef stands to serve each place, and where its customer does.
    std::array<Vec2, 4> servingPoints;
    std::array<Vec2, 4> customerPoints{{{150, 538}, {380, 538}, {610, 538}, {840, 538}}};
    /// In tap order: the first station that takes a tap keeps it.
    std::span<const StationRow> stations;
    std::span<const WalkThrough> walkThroughs;
    std::span<const HintRow> hints;
    /// Preloaded.
    std::span<const char* const> sounds;
    /// Builds the scenery and the stations, and installs the appliances.
    void (*setupPlayArea)(Kitchen&);
    /// Mends the player's records before the level is drawn from them.
    void (*repairRecords)() = nullptr;
};

} // namespace quillan
