#pragma once

#include <cstdint>
#include <span>

#include "engine/store.h"

namespace quillan {

/// The save of a player who has won some levels, bought upgrades and wandered through the menus.
StoredValues playedSave(int levels);

struct WrongValue {
    const char* name;
    StoredValue value;
};

/// Numbers out of every range, and each of the other types.
std::span<const WrongValue> wrongValues();

/// Whether the game, in a process of its own, starts on the save, plays a level, and comes through the monkey the next
/// day. What went wrong is on standard error.
bool isPlayable(const StoredValues& save, std::uint64_t seed = 1);

} // namespace quillan
