/*
 * Advances a Random and keeps the single generator behind the free functions. Seeding replaces
 * that generator whole, so an equal seed replays the same numbers from the start.
 */
#include "engine/random.h"

namespace quillan {
namespace {

Random gameRandom;

} // namespace

// SplitMix64.
std::uint32_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

void seedRandom(std::uint64_t seed) {
    gameRandom = Random(seed);
}

int randomBelow(int range) {
    return gameRandom.below(range);
}

float randomUnit() {
    return gameRandom.unit();
}

} // namespace quillan
