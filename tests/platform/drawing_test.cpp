/*
 * Draws small made-up pictures through the game's own scene and checks single pixels, edge
 * smoothing, texture memory and texture size. The table of cases pairs a function that fills a
 * layer with probes, each an offset from one common point and the colour expected there. One test
 * runs every case through the same Game, showing a layer for each before it draws. The last two
 * tests use a FrameRecorder directly, since they look at textures and not at pixels.
 */
#include <gtest/gtest.h>

#include "engine/format.h"
#include "engine/progress_timer.h"
#include "engine/scroll_view.h"
#include "platform/art/art_assets.h"
#include "platform/render/frame_recorder.h"
#include "support/game.h"

namespace quillan {
namespace {

// Coordinates run upwards from the lower left corner, so 0,50..50,100 is the upper left quarter.
// The flag is red at the upper left, green at the upper right and blue below, which lets one probe
// tell a mirrored or turned flag from an upright one.
constexpr const char* kArt = R"(
TestFlag.png 100x100: box #f00 0,50..50,100 r=0 flat; box #0f0 50,50..100,100 r=0 flat; box #00f 0,0..100,50 r=0 flat
TestCorner.png 100x100: box #f00 70,70..100,100 r=0 flat
TestDisc.png 100x100: oval #fff flat
TestBackdrop%d.png 1136x640: box #fff r=0 flat
)";
constexpr Pixel kNothing = 0x000000, kRedPixel = 0xff0000, kGreenPixel = 0x00ff00, kBluePixel = 0x0000ff;
constexpr Vec2 kAt{300, 200};
constexpr Vec2 kTopLeft{-25, 25}, kTopRight{25, 25}, kBottomLeft{-25, -25}, kBottomRight{25, -25};

// The offset is from kAt, with y upwards, even when the case puts its node somewhere else.
struct Probe {
    Vec2 offset;
    Pixel expected;
};

struct Case {
    const char* name;
    std::function<void(Node&)> build;
    std::vector<Probe> probes;
};

// Only a placement without a position gets kAt; an explicit Vec2{} stays at the parent's origin.
void addFlag(Node& parent, Placement placement = {}) {
    placement.at = placement.at.value_or(kAt);
    parent.add<Sprite>(placement, "TestFlag.png");
}

// The function returned runs long after this call, so it holds copies of the fill and the
// percentage.
std::function<void(Node&)> timer(ProgressTimer::Fill fill, float percentage) {
    return [=](Node& root) { root.add<ProgressTimer>({.at = kAt}, "TestFlag.png", fill)->setPercentage(percentage); };
}

std::function<void(Node&)> flagThroughDisc(bool inverted) {
    return [=](Node& root) { addFlag(*root.add<ClippingNode>({.at = kAt}, "TestDisc.png", inverted), {.at = Vec2{}}); };
}

// Flags are centred on kAt and reach 50 units each way; the pixel at -50 is inside and the one at
// 50 is outside. A bar of 60 percent ends 10 above the centre, between the probes at 5 and 15. A
// clockwise sector of 70 percent spans 252 degrees from the top: the lower left probe lies at 225
// and is painted, the one at -45,-5 lies at about 264 and is not.
const Case kCases[] = {
    {"upright, to the pixel",
     [](Node& root) { addFlag(root); },
     {{kTopLeft, kRedPixel},
      {{49, 49}, kGreenPixel},
      {{50, 49}, kNothing},
      {{-50, -50}, kBluePixel},
      {{0, -51}, kNothing}}},
    {"mirrored", [](Node& root) { addFlag(root, {.flipX = true}); }, {{kTopLeft, kGreenPixel}}},
    {"turned",
     [](Node& root) { addFlag(root, {.rotation = 45}); },
     {{{0, 50}, kRedPixel}, {{50, 0}, kGreenPixel}, {{45, 45}, kNothing}}},
    {"magnified", [](Node& root) { addFlag(root, {.scale = 3}); }, {{{140, 140}, kGreenPixel}, {{155, 0}, kNothing}}},
    {"half transparent", [](Node& root) { addFlag(root, {.opacity = 128}); }, {{kTopLeft, 0x800000}}},
    {"partly off screen", [](Node& root) { addFlag(root, {.at = Vec2{}}); }, {{Vec2{5, 5} - kAt, kGreenPixel}}},
    {"trimmed and mirrored",
     [](Node& root) { root.add<Sprite>({.at = kAt, .flipX = true}, "TestCorner.png"); },
     {{{-40, 40}, kRedPixel}, {{40, 40}, kNothing}}},
    {"a bar", timer(ProgressTimer::Fill::FromBottom, 60), {{{-25, 5}, kRedPixel}, {{-25, 15}, kNothing}}},
    {"a clockwise sector",
     timer(ProgressTimer::Fill::Clockwise, 70),
     {{kTopRight, kGreenPixel}, {kBottomLeft, kBluePixel}, {{-45, -5}, kNothing}, {kTopLeft, kNothing}}},
    {"a counter-clockwise sector",
     timer(ProgressTimer::Fill::CounterClockwise, 30),
     {{kTopLeft, kRedPixel}, {{-45, -5}, kBluePixel}, {kBottomRight, kNothing}, {kTopRight, kNothing}}},
    {"a stencil", flagThroughDisc(false), {{kTopLeft, kRedPixel}, {{-46, 46}, kNothing}}},
    {"an inverted stencil", flagThroughDisc(true), {{kTopLeft, kNothing}, {{-46, 46}, kRedPixel}}},
    {"a scroll view",
     [](Node& root) {
         // The view's lower left corner is at kAt, so only 30 by 30 of the flag's green quarter
         // shows, and the red quarter to its left is cut off.
         auto* view = root.add<ScrollView>({.at = kAt}, ScrollView::Direction::Horizontal, Size{30, 30}, Size{90, 30});
         addFlag(*view->content(), {.at = Vec2{}});
     },
     {{{29, 29}, kGreenPixel}, {{30, 20}, kNothing}, {kTopLeft, kNothing}}},
    {"a dimmer with a hole hides nothing",
     [](Node& root) {
         addFlag(root);
         // The layer's offset of -kAt cancels the node's own position, so the dimmer starts at the
         // corner of the screen.
         root.add<ClippingNode>({.at = kAt}, "TestDisc.png", true)->add<ColorLayer>({.at = -kAt}, Color{9, 9, 9});
     },
     {{kTopLeft, kRedPixel}, {{-46, 46}, 0x090909}, {{400, 300}, 0x090909}}},
};

// Compares the three colour bytes, each within 2 to allow for rounding, and ignores the top byte.
bool isAlike(Pixel one, Pixel other) {
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(one >> shift & 255) - static_cast<int>(other >> shift & 255)) > 2)
            return false;
    return true;
}

TEST(Drawing, PutsEachKindOfPaintWhereItBelongs) {
    Game game({.extraArt = kArt});
    for (const Case& drawing : kCases) {
        drawing.build(*game.show<Layer>());
        const Image& image = game.draw();
        for (const Probe& probe : drawing.probes) {
            const Vec2 point = kAt + probe.offset;
            // Image rows run from the top while points count from the bottom: with 640 rows, y =
            // 225 is row 414.
            const Pixel found = image.row(image.height() - 1 - static_cast<int>(point.y))[static_cast<int>(point.x)];
            EXPECT_TRUE(isAlike(found, probe.expected))
                << format("%s: %06x at %g, %g", drawing.name, found & 0xffffff, probe.offset.x, probe.offset.y);
        }
    }
}

TEST(Drawing, SmoothsTheEdgesOfATurnedPicture) {
    Game game({.extraArt = kArt});
    addFlag(*game.show<Layer>(), {.rotation = 5});
    const Image& image = game.draw();
    // Below 0xd0 as a whole number, a pixel has no red or green at all, so only blue blended with
    // the black background counts, and not the seam between the flag's halves.
    const auto isDimBlue = [](Pixel pixel) { return (pixel & 0xffffff) > 0x30 && (pixel & 0xffffff) < 0xd0; };
    EXPECT_GT(std::count_if(image.row(0), image.row(image.height()), isDimBlue), 100);
}

TEST(Drawing, ForgetsTexturesThatLeftTheScreen) {
    Game game({.extraArt = kArt});
    FrameRecorder recorder(game.art());
    // At four bytes a pixel a backdrop takes about 2.9 million bytes, so all 24 would come to some
    // 70 million, well over the limit of 48 MB below.
    for (int backdrop = 0; backdrop < 24; ++backdrop) {
        game.show<Layer>()->add<Sprite>({.at = kScreenCentre}, format("TestBackdrop%d.png", backdrop));
        recorder.record(kScreen);
    }
    EXPECT_LT(recorder.textures().bytes(), 48u << 20);
}

TEST(Drawing, RasterisesForTheOutput) {
    Game game({.extraArt = kArt});
    addFlag(*game.show<Layer>());
    FrameRecorder recorder(game.art());
    // One recorder serves both densities, so a texture kept from the first pass, 100 texels wide,
    // must not be reused where 200 are needed.
    for (const float density : {1.0f, 2.0f}) {
        const Frame& frame = recorder.record({kScreen.width * density, kScreen.height * density}, density);
        EXPECT_EQ(frame.batches.front().stamps.at(0).texture->texels.width, 100 * density);
    }
}

} // namespace
} // namespace quillan
