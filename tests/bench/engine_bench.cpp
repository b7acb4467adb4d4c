/*
 * Times stepping alone, without drawing, on a wide tree of animated nodes.
 */
#include "bench/benchmark.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "support/game.h"

namespace quillan {
namespace {

void measureStepping() {
    Game game;
    Layer* root = game.show<Layer>();
    for (int group = 0; group < 200; ++group) {
        Node* parent = root->add<Sprite>({.at = Vec2{group * 5, 300}});
        // Depths cycle through 0, 1 and -1, so children fall on both sides of their parent. With
        // nine children each, 200 parents make 2,000 nodes.
        for (int child = 1; child < 10; ++child)
            parent->add<Sprite>({.depth = child % 3 - 1});
        // Each round undoes its own move and scaling, so the nodes don't drift over 5,000 frames.
        parent->run(act::loop({act::moveBy(0.4f, {0, 30}), act::ease(Ease::SineInOut, act::scaleTo(0.3f, 1.2f)),
                               act::together({act::moveBy(0.4f, {0, -30}), act::scaleTo(0.4f, 1)})}));
    }
    report("a frame of 2,000 nodes with 200 actions", timeEach(5000, [&] { game.step(); }).mean(), "ms", 0.1);
}

const Benchmark kEngine("engine", measureStepping);

} // namespace
} // namespace quillan
