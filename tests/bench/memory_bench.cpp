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

constexpr int kLevelsPlayed = 200;
/// Twice round the world fills every cache.
constexpr int kWarmUpLevels = 2 * kTruckCount;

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

    for (int played = 1; played <= kWarmUpLevels + kLevelsPlayed; ++played) {
        playAndWatch(game, 1 + played % kTruckCount);
        if (played == kWarmUpLevels || played == kWarmUpLevels + kLevelsPlayed) {
            report(format("resident memory after %d levels", played), residentMegabytes(), "MB", 150);
            report("  of which in use on the heap", heapMegabytes(), "MB");
        }
    }
    setAudio(nullptr);
}

const Benchmark kLongSession("memory", measureLongSession);

} // namespace
} // namespace quillan
