/*
 * Checks the game's helpers for sprites, skeletons, sounds and labels on small scenes built inside
 * each test. ArmAssets replaces the asset source, so that any skeleton asked for is the same arm
 * with one bone and three slots. The tests that need time to pass step a Game by hand and look at
 * its state in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/bone_sprite.h"
#include "core/game_actions.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/skeleton_slots.h"
#include "engine/skeleton.h"
#include "records/language.h"
#include "support/game.h"

namespace quillan {
namespace {

/// Every figure is one arm, with three slots.
class ArmAssets : public Assets {
public:
    // Installs this object as the asset source until its destructor clears it again. The skeleton
    // data handed out is a member, so an ArmAssets has to exist before the skeletons that use it
    // are made.
    ArmAssets() { setAssets(this); }
    ~ArmAssets() override { setAssets(nullptr); }
    const SkeletonData* skeleton(std::string_view) override { return &arm_; }

private:
    SkeletonData arm_{.bones = {{.name = "hand", .rest = {.position = {10, 20}, .rotation = 30}}},
                      .slots = {{.name = "Apron1"}, {.name = "Apron10"}, {.name = "Hair1"}}};
};

TEST(AdjustScale, FitsWideUprightAndEmptySprites) {
    // The wide sprite is fitted by its longer side, 60 / 100 = 0.6. The upright one gets 0.45, so
    // its height becomes 45 instead of 60. An empty size gives 1 instead of a division by zero.
    const std::pair<Size, float> cases[] = {{{100, 50}, 0.6f}, {{50, 100}, 0.45f}, {{0, 0}, 1.0f}};
    for (const auto& [size, scale] : cases) {
        MSSprite sprite;
        sprite.setSize(size);
        EXPECT_FLOAT_EQ(getAdjustScale1(&sprite, 60), scale);
    }
}

TEST(BoneSprite, FollowsItsBoneWithCrossedAxes) {
    Game game;
    ArmAssets arms;
    auto* figure = game.show<Skeleton>("arm.json");
    auto* plate = figure->add<BoneSprite>({}, "", figure);
    plate->AttachBone("foot", {1, 2});
    game.step();
    // The arm has no bone "foot", so the plate stays where it was.
    EXPECT_EQ(plate->position(), Vec2());

    plate->AttachBone("hand", {1, 2}, {0.5f, 0}, 5);
    game.step();
    // The position is the bone's plus the offset: (10 + 1, 20 + 2). The scale offsets are crossed,
    // so the 0.5 given for x raises scaleY to 1.5. The bone's angle counts negatively: 5 - 30 =
    // -25.
    EXPECT_EQ(plate->position(), Vec2(11, 22));
    EXPECT_EQ(Vec2(plate->scaleX(), plate->scaleY()), Vec2(1, 1.5f));
    EXPECT_EQ(plate->rotation(), -25);
}

TEST(SkeletonSlots, MatchWholeNamesOrPartsOfThem) {
    ArmAssets arms;
    Skeleton figure("arm.json");
    // Part of a name hides both aprons. ShowSlot compares whole names, so "Apron1" brings back the
    // first one and leaves "Apron10" hidden.
    HideSlotSubStr(&figure, "pron");
    ShowSlot(&figure, "Apron1");
    EXPECT_THAT((std::array{figure.isSlotVisible(0), figure.isSlotVisible(1), figure.isSlotVisible(2)}),
                testing::ElementsAre(true, false, true));
}

TEST(SoundAction, EndsItsSoundWithItselfOrItsNode) {
    Game game;
    Layer* kitchen = game.show<Layer>();
    Node* grill = kitchen->add<Node>({});
    kitchen->run(SoundAction("wrong tap.mp3", 2, true));
    grill->run(SoundAction("food burn.mp3", 5, true));
    game.wait(1);
    EXPECT_EQ(game.sounds().loops().size(), 2u);
    // Removing the node after one second ends its sound, although the action had four more seconds
    // to go.
    grill->remove();
    EXPECT_THAT(game.sounds().loops(), testing::ElementsAre("wrong tap.mp3"));
    // Brings the total to 2.1 seconds, just past the 2 seconds of the kitchen's action.
    game.wait(1.1);
    EXPECT_THAT(game.sounds().loops(), testing::IsEmpty());
}

TEST(Labels, AreTranslatedIntoASmallerBox) {
    Layer layer;
    towerPositions["Music"] = {"Music", "Musik"};
    // Picks the second entry of the translations. The label then takes 95% of the box each way:
    // 200 x 40 becomes 190 x 38.
    LanguageID = 1;
    const Label* label = createLabelTTF(&layer, "Music", {.box = {200, 40}});
    EXPECT_EQ(label->text(), "Musik");
    EXPECT_EQ(label->size(), Size(190, 38));
}

} // namespace
} // namespace quillan
