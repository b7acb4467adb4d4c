/*
 * Checks labels, particles and skeletons with small hand-made data. The fixture's lookups are
 * overridden to give the same burst and figure for any name, so the expected numbers follow from
 * the fields below.
 */
#include "engine/engine_fixture.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/skeleton.h"

namespace quillan {
namespace {

struct WidgetTest : EngineTest {
    const ParticleStyle* particles(std::string_view) override { return &burst; }
    const SkeletonData* skeleton(std::string_view) override { return &figure; }

    // All 12 particles start at once and live half a second: present at 0.25, gone by 0.75.
    ParticleStyle burst{.count = 12, .duration = 0, .life = {0.5f}};
    SkeletonData figure{
        .bones = {{"body", -1, {{0, 10}}}, {"hand", 0, {{20, 0}}}},
        .animations = {{"Idle", 0.5f}, {"Raise", 1, {{0, {{0, {}}, {1, {.rotation = 90}}}}}}},
    };
};

TEST_F(WidgetTest, ALabelWrapsAndShrinksUntilItFits) {
    // The sizes agree with glyphs half as wide as the font size and lines as high as it: ten
    // glyphs at 20 fill 100, and two lines at 30 fill 60.
    const struct {
        const char* text;
        Size box;
        float fitted;
    } cases[] = {{"abcd", {100, 50}, 40},
                 {"abcdefghij", {100, 50}, 20},
                 {"abcde fghij", {100, 60}, 30},
                 {"a\nb\nc", {100, 60}, 20},
                 {"abcdefghij", {}, 40}};
    for (const auto& [text, box, fitted] : cases)
        EXPECT_EQ(Label(text, "font", 40, box).fittedSize(), fitted) << text;
}

TEST_F(WidgetTest, ABurstPlaysOutAndRemovesItself) {
    const Handle<ParticleSystem> sparks =
        scene->add<ParticleSystem>({}, "sparks", ParticleSystem::Start::RemoveWhenDone);
    wait(0.25f);
    EXPECT_EQ(sparks->particleCount(), 12);
    wait(0.5f);
    EXPECT_FALSE(sparks);
}

TEST_F(WidgetTest, ASkeletonPlaysItsQueueAndCarriesItsBones) {
    auto* chef = scene->add<Skeleton>({}, "chef.json");
    chef->setAnimation(0, "Idle", true);
    chef->queueAnimation(0, "Raise");
    // `Idle` lasts 0.5, so the queued animation is still waiting at 0.4.
    wait(0.4f);
    EXPECT_TRUE(chef->hasQueued(0));
    EXPECT_EQ(chef->bonePosition(chef->findBone("hand")), Vec2(20, 10));
    wait(2);
    EXPECT_EQ(chef->currentAnimation(0), "Raise");
    EXPECT_TRUE(chef->isFinished(0));
    // The body turned by 90 swings the hand from (20, 0) to (0, 20), and the body's own (0, 10)
    // makes that (0, 30).
    EXPECT_LT((chef->bonePosition(chef->findBone("hand")) - Vec2{0, 30}).length(), 0.01f);
}

} // namespace
} // namespace quillan
