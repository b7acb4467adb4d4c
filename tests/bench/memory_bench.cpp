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

/// Twice round the world.
constexpr int kStretch = 2 * kTruckCount;
constexpr int kLevelsBetween = 200 - kStretch;

struct Peaks {
    double resident = 0;
    double heap = 0;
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

    // Caches fill and empty in turn, so the peaks of two like stretches are compared.
    const auto playStretch = [&](int levels) {
        Peaks peaks;
        for (int played = 0; played < levels; ++played) {
            playAndWatch(game, 1 + played % kTruckCount);
            peaks = {std::max(peaks.resident, residentMegabytes()), std::max(peaks.heap, heapMegabytes())};
        }
        return peaks;
    };
    const Peaks early = playStretch(kStretch);
    playStretch(kLevelsBetween);
    const Peaks late = playStretch(kStretch);
    report(format("resident memory, peak of the first %d levels", kStretch), early.resident, "MB", 150);
    report(format("and of as many, %d levels on", kStretch + kLevelsBetween), late.resident, "MB", 150);
    report("growth of the heap in use", late.heap - early.heap, "MB", 1);
    setAudio(nullptr);
}

const Benchmark kLongSession("memory", measureLongSession);

} // namespace
} // namespace quillan
