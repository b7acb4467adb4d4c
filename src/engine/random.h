#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quillan {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t next();
    /// 0 to `range` - 1; 0 for an empty range.
    int below(int range) { return range > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(range)) : 0; }
    /// Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 8) * 0x1p-24f; }

private:
    std::uint64_t state_;
};

/// The generator that the game draws from. The platform seeds it.
void seedRandom(std::uint64_t seed);
int randomBelow(int range);
float randomUnit();

template <class Items>
void shuffleRandomly(Items& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left)
        std::swap(items[left - 1], items[randomBelow(left)]);
}

} // namespace quillan
