/*
 * Plays the chosen restaurants level by level with the bot and prints how many levels it won, or
 * only takes pictures when a folder is given. The parent builds one Game and forks a child for
 * each level, so a child's changes to memory never reach the next level. A child reports back
 * through its exit status alone, which awaitLevel turns into tallies for the restaurant and for
 * the whole run. Losing a level does not fail the program; a level without a result does.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <numeric>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/format.h"
#include "play/counter.h"
#include "records/running.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"

namespace quillan {
namespace {

/// A level's exit status.
enum Verdict { kWon, kLost = 10, kUnfinished };

Verdict playLevel(Game& game, int truck, int level) {
    const auto say = [&](const std::string& what) {
        std::printf("  restaurant %d level %d: %s\n", truck, level, what.c_str());
    };
    try {
        prepare(game, {.truck = truck, .level = level, .upgraded = true});
        enter(game);
        Bot bot(game);
        const Outcome outcome = bot.play();
        // Step 0 and an empty optional both pass silently; only a walk-through abandoned at
        // another step is reported.
        if (const std::optional<int> step = bot.abandonedStep(); step && *step != 0)
            say(format("the walk-through led no further than step %d", *step));
        if (!outcome.won)
            say(outcome.account);
        return outcome.won ? kWon : kLost;
    } catch (const std::exception& error) {
        say(error.what());
        return kUnfinished;
    }
}

/// Plays each level in a copy of the process, so that all start from the same fresh save.
class Sweep {
public:
    Sweep(Game& game, unsigned jobs) : game_(game), jobs_(jobs) {}

    void playRestaurant(int truck) {
        for (int level = 1; level <= kLevelCount; ++level) {
            if (running_.size() >= jobs_)
                awaitLevel();
            // The child gets a copy of stdout's buffer, so text left in it here would be printed
            // by both processes.
            std::fflush(stdout);
            const pid_t child = fork();
            if (child < 0)
                throw std::runtime_error("cannot start a process");
            if (child == 0) {
                const Verdict verdict = playLevel(game_, truck, level);
                // _exit neither flushes stdio nor runs destructors and exit handlers, so the
                // child's lines have to be written out by hand first.
                std::fflush(stdout);
                _exit(verdict);
            }
            running_[child] = {truck, level};
        }
    }

    /// Returns whether every level reached its result.
    bool finish() {
        while (!running_.empty())
            awaitLevel();
        std::printf("won %d of %d levels; %d reached no result\n", all_.won, all_.played, unfinished_);
        return unfinished_ == 0;
    }

private:
    struct Tally {
        int played = 0;
        int won = 0;
    };

    // Takes whichever child ends first, so levels may be tallied out of order. If wait fails it
    // returns -1, which is no key of the map, and the empty node leads to the exception.
    void awaitLevel() {
        int status = 0;
        const auto ended = running_.extract(wait(&status));
        if (!ended)
            throw std::runtime_error("lost track of a process");
        const auto [truck, level] = ended.mapped();
        // A child killed by a signal has no exit status and gets -1. That matches no Verdict, so
        // it is printed as a crash and counted as unfinished, yet still as played.
        const int verdict = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (verdict != kWon && verdict != kLost && verdict != kUnfinished)
            std::printf("  restaurant %d level %d: crashed\n", truck, level);
        unfinished_ += verdict != kWon && verdict != kLost;
        for (Tally* tally : {&tallies_[truck], &all_}) {
            ++tally->played;
            tally->won += verdict == kWon;
        }
        if (tallies_[truck].played == kLevelCount)
            std::printf("restaurant %d: won %d of %d\n", truck, tallies_[truck].won, kLevelCount);
    }

    Game& game_;
    const unsigned jobs_;
    std::map<pid_t, std::pair<int, int>> running_;
    std::map<int, Tally> tallies_;
    Tally all_;
    int unfinished_ = 0;
};

int customersWaitingIn(const FoodTruck& truck) {
    int waiting = 0;
    for (int place = 0; place < kCounterPlaces; ++place)
        waiting += truck.getCustomerLayer()->customerAtPlace(place) != nullptr;
    return waiting;
}

/// Lets customers gather, and then has the bot start on their orders.
void shootKitchen(Game& game, const Standing& standing, const std::string& folder) {
    const bool isFirst = standing.level == 1;
    prepare(game, standing);
    const FoodTruck& truck = enter(game);
    // The result is ignored on purpose: if too few customers come before the time limit, the
    // picture is taken all the same.
    std::ignore = game.waitUntil([&] { return customersWaitingIn(truck) >= (isFirst ? 2 : 3); }, 20);
    game.wait(1);
    // The condition never holds, so the bot works for the full time given unless it stops by
    // itself.
    std::ignore = Bot(game).playUntil([] { return false; }, isFirst ? 1.5 : 3);

    const std::string path = format("%s/truck%02d-level%02d.png", folder.c_str(), standing.truck, standing.level);
    game.shot(path);
    std::puts(path.c_str());
}

int sweep(int argc, char** argv) {
    HeadlessOptions options;
    std::vector<int> trucks(kTruckCount);
    std::iota(trucks.begin(), trucks.end(), 1);
    // hardware_concurrency may return 0 when the number is unknown. With 0 jobs, playRestaurant
    // would wait for a child before it had started one, and throw.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
    std::string shotFolder;
    CLI::App flags("Has the bot play every level, upgraded and without boosters.", "quillan-sweep");
    flags.add_option("trucks", trucks, "The restaurants (default: all)")->check(CLI::Range(1, kTruckCount));
    flags.add_option("--jobs", jobs, "Levels played at once")->check(CLI::PositiveNumber)->capture_default_str();
    flags.add_option("--seed", options.seed, "Seed of the random numbers")->capture_default_str();
    flags.add_option("--shots", shotFolder, "Only take pictures of the first and the last level, into this folder")
        ->check(CLI::ExistingDirectory);
    // The macro returns from this function on a bad flag or a call for help, so no Game is built
    // in those cases.
    CLI11_PARSE(flags, argc, argv);

    Game game(options);
    if (!shotFolder.empty()) {
        for (int truck : trucks)
            for (int level : {1, kLevelCount})
                shootKitchen(game, {.truck = truck, .level = level, .upgraded = level > 1, .taught = true}, shotFolder);
        return EXIT_SUCCESS;
    }
    Sweep sweep(game, jobs);
    for (int truck : trucks)
        sweep.playRestaurant(truck);
    return sweep.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace quillan

int main(int argc, char** argv) {
    try {
        return quillan::sweep(argc, argv);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "quillan-sweep: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
