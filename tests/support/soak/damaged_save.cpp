/*
 * Produces a realistic save by playing, supplies values to spoil it with, and tries out whether a
 * given save can still be played. Both games run in child processes, so a crash or a hang there
 * becomes a plain failure here. The played save comes back through a folder on disk, while the one
 * under trial is served from memory.
 */
#include "support/soak/damaged_save.h"

#include <climits>
#include <limits>
#include <stdexcept>

#include "core/navigation.h"
#include "platform/storage/save_folder.h"
#include "support/child_process.h"
#include "support/memory_save.h"
#include "support/soak/player.h"
#include "support/soak/rampage.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
constexpr unsigned kLongestTour = 120;

// Each bout starts again from the world map, so one that got stuck somewhere does not use up the
// next.
void roam(Game& game, std::uint64_t seed, int bouts) {
    Rampage rampage(game, seed);
    game.skipTime(kDay);
    game.wait(4);
    for (int bout = 0; bout < bouts; ++bout) {
        navigation.worldMap.go();
        rampage.bout(20);
    }
}

} // namespace

StoredValues playedSave(int levels) {
    const TemporaryFolder folder;
    // The child shares nothing with the caller but the folder, which therefore has to outlive it
    // and be read afterwards.
    const auto play = [&] {
        Game game({.saveDir = folder.path()});
        Player player(game);
        for (int level = 0; level < levels; ++level)
            player.playNextLevel();
        roam(game, 1, levels);
    };
    if (!ChildProcess(play).succeeds())
        throw std::runtime_error("cannot play a save together");
    return openSaveFolder(folder.path())->load();
}

std::span<const WrongValue> wrongValues() {
    // 3e38 still fits a float but no int, and the text mixes printf directives with a byte that is
    // never valid UTF-8.
    static const WrongValue kValues[] = {
        {"Largest", INT_MAX},
        {"Smallest", INT_MIN},
        {"MinusOne", -1},
        {"Zero", 0},
        {"Hundreds", 777},
        {"True", true},
        {"HugeFloat", 3e38f},
        {"NegativeFloat", -5.f},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
        {"Text", std::string("%s%n\xff")},
    };
    return kValues;
}

bool isPlayable(const StoredValues& save, std::uint64_t seed) {
    const auto tour = [&] {
        Game game({.seed = seed});
        // Has to come before the player's first step, which launches the game on whatever store is
        // open.
        store().open(std::make_unique<MemorySave>(save));
        Player(game, 1).playNextLevel();
        roam(game, seed, 3);
    };
    return ChildProcess(tour, kLongestTour).succeeds();
}

} // namespace quillan
