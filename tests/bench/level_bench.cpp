#include <algorithm>
#include <cstdlib>

#include "bench/benchmark.h"
#include "engine/format.h"
#include "platform/art/art_assets.h"
#include "platform/desktop/window.h"
#include "records/running.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"

namespace quillan {
namespace {

constexpr double kSecondsTimed = 60;
constexpr int kFramesBetweenDrawings = 30;

/// The largest of a figure over the restaurants.
struct Worst {
    double milliseconds = 0;
    int truck = 0;

    void note(double value) {
        if (value > milliseconds)
            *this = {value, RunningTruck};
    }
    void print(const char* what, std::optional<double> budget = {}) const {
        report(format("%s (worst: restaurant %d)", what, truck), milliseconds, "ms", budget);
    }
};

/// The first minute of each last level, fully upgraded, in a window that no display shows. The bot's own thinking is
/// not timed.
void measureLevels() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Game game;
    Window window(dynamic_cast<ArtAssets&>(assets()), false);
    const auto draw = [&window] {
        window.draw(nullptr);
        window.present();
    };
    Worst building, firstDrawing, logic, slowLogic, drawing;
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        prepare(game, {.truck = truck, .level = kLevelCount, .upgraded = true, .taught = true});
        building.note(timeEach(1, [&] { enter(game); }).mean());

        firstDrawing.note(timeEach(1, draw).mean());

        Bot bot(game);
        Timings steps, drawings;
        const double end = game.seconds() + kSecondsTimed;
        for (int frame = 0; game.seconds() < end && !bot.isOver(); ++frame) {
            bot.act();
            steps.time([&] { game.step(); });
            if (frame % kFramesBetweenDrawings != 0)
                continue;
            // The first drawing paints the pictures that have come up since the last.
            draw();
            drawings.time(draw);
        }
        logic.note(steps.mean());
        slowLogic.note(steps.percentile(99));
        drawing.note(drawings.mean());
    }
    building.print("building level 50", 30);
    firstDrawing.print("painting its pictures for the first frame");
    logic.print("a frame's logic, mean", 0.1);
    slowLogic.print("a frame's logic, 99th percentile", 0.5);
    drawing.print("drawing a frame with SDL's software renderer", 10);
    report("resident memory", residentMegabytes(), "MB", 150);
}

const Benchmark kLevels("levels", measureLevels);

} // namespace
} // namespace quillan
