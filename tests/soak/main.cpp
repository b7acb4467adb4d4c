// quillan-soak: the long versions of the checks in this folder, to be run by hand, best from the sanitize preset.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "catalogue/prices.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "play/tutorial_state.h"
#include "records/progress.h"
#include "records/running.h"
#include "support/level_setup.h"
#include "support/soak/damaged_save.h"
#include "support/soak/kills.h"
#include "support/soak/player.h"
#include "support/soak/rampage.h"

namespace quillan {
namespace {

using Numbers = std::vector<int>;

constexpr int kMostAttempts = 150;

void career(const Numbers& numbers) {
    const int truck = numbers[0];
    Game game({.seed = static_cast<std::uint64_t>(numbers[1])});
    if (!findRestaurant(truck)->isTutorial) {
        passSplash(game);
        setFirstPlayOver();
        for (int open = 1; open <= truck; ++open)
            setTruckStatus(open, open, 1);
    }
    Player player(game, truck);
    std::puts("level won stars coins expected wallet short");
    for (int attempts = 0; attempts < kMostAttempts; ++attempts) {
        const auto [_, level, wallet, lacking, outcome] = player.playNextLevel();
        const int expected =
            getApproxCoinEarnUpToLevel(truck, truck, level) - getApproxCoinEarnUpToLevel(truck, truck, level - 1);
        std::printf("%5d %3d %5d %5d %8d %6d %5d %s\n", level, outcome.won, outcome.results.stars,
                    outcome.results.coins, expected, wallet, lacking, outcome.won ? "" : outcome.account.c_str());
        if (outcome.won && level == kLevelCount)
            return;
    }
    throw std::runtime_error("the last level was not reached");
}

void printMet(const Rampage& rampage) {
    std::printf("%d bouts; met", rampage.bouts());
    for (const std::string& name : rampage.seen())
        std::printf(" %s", name.c_str());
    std::puts("");
}

void restaurant(const Numbers& numbers) {
    Game game({.seed = static_cast<std::uint64_t>(numbers[2])});
    Rampage rampage(game, numbers[2]);
    rampage.inRestaurant(numbers[0], 60. * numbers[1]);
    printMet(rampage);
}

void menus(const Numbers& numbers) {
    Game game({.seed = static_cast<std::uint64_t>(numbers[3])});
    Rampage rampage(game, numbers[3]);
    rampage.inMenus(static_cast<Career>(numbers[0]), numbers[1] != 0, 60. * numbers[2]);
    printMet(rampage);
}

void kills(const Numbers& numbers) {
    const KillReport report = playUnderKills(numbers[0], numbers[1]);
    std::printf("%d during a save, %d with goods owed; %d stars at the end\n", report.duringSave, report.withGoodsOwed,
                report.stars);
}

/// Keys that differ only in their numbers are one family.
std::string familyOf(std::string key) {
    std::erase_if(key, [](unsigned char letter) { return std::isdigit(letter); });
    return key;
}

void values(const Numbers& numbers) {
    const StoredValues sound = playedSave(12);
    const WrongValue& wrong = wrongValues()[static_cast<std::size_t>(numbers[0]) % wrongValues().size()];
    Random random(numbers[1]);
    std::map<std::string, std::vector<std::string>> groups;
    for (const auto& [key, value] : sound) {
        groups[familyOf(key)].push_back(key);
        groups[format("random share %d", random.below(20))].push_back(key);
    }
    int faults = 0;
    for (const auto& [name, keys] : groups) {
        StoredValues damaged = sound;
        for (const std::string& key : keys)
            damaged[key] = wrong.value;
        if (!isPlayable(damaged, random.next()))
            std::printf("fault %d: %s = %s\n", ++faults, name.c_str(), wrong.name);
    }
    std::printf("%s: %zu keys in %zu groups\n", wrong.name, sound.size(), groups.size());
    if (faults > 0)
        throw std::runtime_error(format("%d faults", faults));
}

struct Check {
    std::string_view name;
    const char* arguments;
    const char* purpose;
    void (*run)(const Numbers&);

    int argumentCount() const { return 1 + static_cast<int>(std::ranges::count(std::string_view(arguments), ' ')); }
};

constexpr Check kChecks[] = {
    {"career", "TRUCK SEED", "plays a restaurant through, buying what can be afforded", career},
    {"restaurant", "TRUCK MINUTES SEED", "the monkey in a restaurant", restaurant},
    {"menus", "CAREER SIGNED-IN MINUTES SEED", "the monkey in the menus; careers go from 0, fresh, to 3, rich", menus},
    {"kills", "COUNT SEED", "kills the game at random moments of play", kills},
    {"values", "WRONG-VALUE SEED", "gives every key of a real save one of the wrong values, 0 to 9", values},
};

int soak(int argc, char** argv) {
    for (const Check& check : kChecks) {
        if (argc != 2 + check.argumentCount() || check.name != argv[1])
            continue;
        Numbers numbers;
        for (int index = 2; index < argc; ++index)
            numbers.push_back(std::stoi(argv[index]));
        check.run(numbers);
        return 0;
    }
    for (const Check& check : kChecks)
        std::fprintf(stderr, "quillan-soak %s %s\n    %s\n", check.name.data(), check.arguments, check.purpose);
    return 1;
}

} // namespace
} // namespace quillan

int main(int argc, char** argv) {
    try {
        return quillan::soak(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillan-soak: %s\n", error.what());
        return 1;
    }
}
