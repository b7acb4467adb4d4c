/*
 * Checks where nodes end up, in what order they are drawn, and what happens when the tree changes
 * while it is in use. Sprites are put into the fixture's scene and asked for boxes, positions and
 * hits. The later tests remove nodes from inside callbacks and then look at handles and the shared
 * `log` to see what is gone and what still ran.
 */
#include "engine/drawing_order.h"
#include "engine/engine_fixture.h"
#include "engine/sprite.h"

namespace quillan {
namespace {

using NodeTest = EngineTest;

// The boxes follow from a plate of 100 by 50, anchored at its centre by default: (200 - 50, 100 -
// 25) gives (150, 75). Turned by 90 about its corner it hangs below the point, so y runs upwards
// and rotation clockwise.
TEST_F(NodeTest, ABoxFollowsAnchorScaleRotationAndMirroring) {
    const struct {
        Placement placement;
        Rect box;
    } cases[] = {
        {{.at = Vec2{200, 100}}, {{150, 75}, {100, 50}}},
        {{.at = Vec2{200, 100}, .anchor = Vec2{0, 0}, .scale = 2}, {{200, 100}, {200, 100}}},
        {{.at = Vec2{200, 100}, .anchor = Vec2{0, 0}, .rotation = 90}, {{200, 0}, {50, 100}}},
        {{.at = Vec2{200, 100}, .anchor = Vec2{0, 0}, .scale = -1}, {{100, 50}, {100, 50}}},
        {{.at = Vec2{200, 100}, .anchor = Vec2{0, 0}, .flipX = true, .hidden = true}, {{200, 100}, {100, 50}}},
    };
    for (const auto& [placement, expected] : cases) {
        Sprite* sprite = scene->add<Sprite>(placement, "plate");
        // A large child must not widen its parent's box.
        sprite->add<Sprite>({.scale = 9}, "child");
        EXPECT_LT((sprite->box().origin - expected.origin).length(), 0.01f);
        EXPECT_LT((sprite->box().size.centre() - expected.size.centre()).length(), 0.01f);
    }
}

TEST_F(NodeTest, ChildrenCountFromTheCornerAndNothingOfNoSizeIsHit) {
    Sprite* parent = scene->add<Sprite>({.at = Vec2{200, 100}, .opacity = 150}, "plate");
    Sprite* child = parent->add<Sprite>({.at = Vec2{10, 5}}, "food");
    // The plate's corner is at (150, 75), and the child's (10, 5) counts from there.
    EXPECT_EQ(child->worldPosition(), Vec2(160, 80));
    EXPECT_EQ(child->opacity(), 255);
    EXPECT_TRUE(child->isHit({160, 80}));

    // Scale 0 shrinks both onto (200, 100), the very point asked about.
    parent->setScale(0);
    EXPECT_FALSE(parent->isHit({200, 100}));
    EXPECT_FALSE(child->isHit({200, 100}));
    EXPECT_FALSE(scene->add<Sprite>({}, "missing")->isHit({0, 0}));
}

TEST_F(NodeTest, DepthThenInsertionOrderTheTreeAndGlobalDepthOverridesIt) {
    const auto named = [](Node* parent, const char* name, const Placement& placement) {
        Node* node = parent->add<Node>(placement);
        node->setName(name);
        return node;
    };
    // The lowest depth here, yet drawn last because of its global depth.
    named(scene, "f", {.depth = -5, .globalDepth = 1});
    named(scene, "e", {.depth = 2});
    Node* parent = named(scene, "b", {.depth = 1});
    named(parent, "c", {});
    named(parent, "d", {});
    // A depth below zero puts a child before its own parent.
    named(parent, "a", {.depth = -1});
    named(named(scene, "x", {.hidden = true}), "y", {});

    for (const PlacedNode& placed : drawingOrder(*scene))
        log += placed.node->name();
    EXPECT_EQ(log, "abcdef");
}

TEST_F(NodeTest, ACallbackMayRemoveItsAncestorOrReplaceTheScene) {
    Node* parent = scene->add<Node>({});
    Node* child = parent->add<Node>({});
    const Handle<Node> handle = child;
    child->run(act::sequence({act::call([&] {
                                  parent->remove();
                                  child->setName("still safe to touch");
                                  // The swap is put off, so the old scene is still the running one
                                  // right after the call.
                                  director().replaceScene(std::make_unique<Scene>());
                                  EXPECT_EQ(director().runningScene(), scene);
                              }),
                              act::call(logs("too late"))}));
    child->schedule("tick", 0, logs("too late"));
    const Handle<Scene> oldScene = scene;
    frames(2);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(oldScene);
    EXPECT_EQ(log, "");
}

TEST_F(NodeTest, ANodeThatLeavesAsItEntersDoesNotKeepItsSiblingOut) {
    struct Fleeting : Node {
        void onEnter() override { remove(); }
    };
    // Filled before it joins the scene, so that both children enter in one pass.
    auto parent = std::make_unique<Node>();
    parent->add<Fleeting>({});
    const Node* sibling = parent->add<Node>({});
    scene->addChild(std::move(parent));
    EXPECT_TRUE(sibling->isRunning());
}

} // namespace
} // namespace quillan
