#include <algorithm>
#include <cstdlib>
#include <malloc.h>

#include "bench/benchmark.h"
#include "engine/format.h"
#include "platform/art/art_assets.h"
#include "platform/desktop/mixer_audio.h"
#include "records/running.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"

namespace quillan {
namespace {

/// Rounds of the world, one level in each restaurant: over 200 levels in all.
constexpr int kRounds = 8;

/// What one round of the world used.
struct Round {
    double residentPeak = 0;
    double heapMean = 0;
};

double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void playAndWatch(Game& game, int truck) {
    prepare(game, {.truck = truck, .level = kLevelCount, .upgraded = true, .taught = true});
    enter(game);
    Bot bot(game);
    while (!bot.playUntil([&] { return bot.isOver(); }, 10))
        game.draw();
    game.wait(5);
    game.draw();
}

/// A long evening: the last level of every restaurant in turn, drawn and with sound.
void measureLongSession() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Game game;
    MixerAudio mixer(dynamic_cast<ArtAssets&>(assets()));
    setAudio(&mixer);

    const auto playRound = [&] {
        Round round;
        for (int truck = 1; truck <= kTruckCount; ++truck) {
            playAndWatch(game, truck);
            round.residentPeak = std::max(round.residentPeak, residentMegabytes());
            round.heapMean += heapMegabytes() / kTruckCount;
        }
        return round;
    };
    // The first round fills the caches, which then fill and empty in turn: the rounds after it are compared.
    const Round warmUp = playRound();
    const Round early = playRound();
    for (int round = 2; round < kRounds - 1; ++round)
        playRound();
    const Round late = playRound();
    report("resident memory, peak of the first two rounds", std::max(warmUp.residentPeak, early.residentPeak), "MB",
           150);
    report(format("and of the round after %d levels", (kRounds - 1) * kTruckCount), late.residentPeak, "MB", 150);
    report("growth of the heap in use, from the second round to the last", late.heapMean - early.heapMean, "MB", 1);
    setAudio(nullptr);
}

const Benchmark kLongSession("memory", measureLongSession);

} // namespace
} // namespace quillan
