/*
 * Measures drawing in two settings: a deliberately crowded scene, and the real path from nothing
 * to the main menu. Both draw through the simulated Game and pass their figures to report, some
 * with a budget.
 */
#include "bench/benchmark.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "support/game.h"
#include "support/showcase.h"

namespace quillan {
namespace {

/// More than a kitchen asks for: every sprite is large and on screen, a third of them are scaled or turned, and a
/// hint's spotlight dims it all.
void buildCrowdedScene(Node& root) {
    for (const char* backdrop : {"ShowcaseSky.png", "ShowcaseSky.png", "ShowcaseHills.png", "ShowcaseHills.png"})
        root.add<Sprite>({.at = kScreenCentre}, backdrop);
    Random random;
    const auto anywhere = [&] { return Vec2{random.unit() * kScreen.width, random.unit() * kScreen.height}; };
    for (int sprite = 0; sprite < 300; ++sprite)
        root.add<Sprite>(
            {.at = anywhere(), .scale = sprite % 6 == 0 ? 0.9f : 1, .rotation = sprite % 6 == 1 ? 20.f : 0},
            "ShowcaseTile.png");
    for (int emitter = 0; emitter < 6; ++emitter)
        root.add<ParticleSystem>({.at = anywhere()}, "ShowcaseSparks.plist");
    root.add<ClippingNode>({.at = kScreenCentre}, "ShowcaseStar.png", true)
        ->add<ColorLayer>({.at = -kScreenCentre}, kBlack.withAlpha(150));
}

void measureDrawing() {
    Game game({.extraArt = kShowcaseArt});
    buildCrowdedScene(*game.show<Layer>());
    game.wait(2);
    // One drawing before the timing starts keeps first-time work out of the mean.
    game.draw();
    Timings frames;
    for (int frame = 0; frame < 300; ++frame) {
        game.step();
        frames.time([&] { game.draw(); });
    }
    report("4 backdrops, 300 sprites, 360 particles and a spotlight", frames.mean(), "ms", 10);
    report("resident memory", residentMegabytes(), "MB", 150);
}

void measureStartUp() {
    // Starts empty so that building the Game falls inside the timed work, yet the Game outlives
    // the lambda for the later measurements.
    std::optional<Game> game;
    const Timings splash = timeEach(1, [&] {
        game.emplace().launch();
        game->step();
        game->draw();
    });
    report("from nothing to the splash, drawn", splash.mean(), "ms", 500);
    game->wait(3);
    report("the main menu's first frame", timeEach(1, [&] { game->draw(); }).mean(), "ms");
    report("a later frame of the main menu", timeEach(100, [&] { game->draw(); }).mean(), "ms", 10);
}

const Benchmark kDrawing("drawing", measureDrawing);
const Benchmark kStartUp("start", measureStartUp);

} // namespace
} // namespace quillan
