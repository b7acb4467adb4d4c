/*
 * Builds one still scene that draws each node type in several settings, from plain sprites to
 * clips, lists, skeletons and particles. The constructor lays the backdrop first, then lets one
 * helper per family fill a shared grid given by `cell`, and adds the button last. The nodes refer
 * to pictures by file name only, so the names in the art table and in the helpers have to stay in
 * step.
 */
#include "support/showcase.h"

#include "engine/button.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_timer.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"

namespace quillan {

// Sizes here are relied on below: the 130x130 star is matched by the colour layer under each clip,
// and the 90x90 tile leaves a gap of 45 between neighbouring cells.
const char* const kShowcaseArt = R"(
ShowcaseSky.png 1136x640: box sky>cream r=0
ShowcaseHills.png 1136x640: oval 25,0 70x50 mint; oval 75,0 80x40 lime
ShowcaseTile.png 90x90: box orange r=18 shadow gloss; 🍔 50,52 60
ShowcaseDisc.png 90x90: oval teal line=white lw=5
ShowcaseStar.png 130x130: star gold r=6
ShowcaseSpark.png 32x32: oval white>white/0 radial
ShowcaseButton.png 200x80: box green r=30 shadow gloss; "Tap me" 50,52 70x50
ShowcaseSparks.plist: emit ShowcaseSpark.png count=60 life=1~0.3 angle=90~25 speed=120 size=30 end=8 color=orange fade=red/0 additive
ShowcaseFigure.json 100x170: bone body 0,50; bone head body 0,80
  slot torso body 0,0 80x100 { box red r=30 }
  slot face head 0,0 80x80 { 🙂 }
  anim nod 2 { turn head 0 20 0 -20 0 }
)";

namespace {

constexpr const char* kTile = "ShowcaseTile.png";
constexpr const char* kFont = "OMNIBLACK_demo.otf";
constexpr Color kInk{21, 80, 130};

// Gives the middle of a grid cell. Columns are 135 apart and rows 150, with y falling as the row
// grows: `cell(0, 0)` is (90, 560) and `cell(7, 3)` is (1035, 110), so eight columns and four rows
// fit on the 1136x640 picture.
Vec2 cell(int column, int row) {
    return {90 + 135 * column, 560 - 150 * row};
}

} // namespace

Showcase::Showcase() {
    add<Sprite>({.at = kScreenCentre}, "ShowcaseSky.png");
    auto* parallax = add<ParallaxNode>({});
    parallax->addPlane({0.5, 0})->add<Sprite>({.at = kScreenCentre}, "ShowcaseHills.png");
    addSprites();
    addTimers();
    addLabels();
    addClips();
    addContainers();
    addFigures();
    add<Button>({.at = kButtonAt}, "ShowcaseButton.png", [this] { ++taps; });
}

void Showcase::addSprites() {
    add<Sprite>({.at = cell(0, 0)}, kTile);
    add<Sprite>({.at = cell(1, 0), .rotation = 25}, kTile);
    add<Sprite>({.at = cell(2, 0), .scale = 1.5f}, kTile);
    add<Sprite>({.at = cell(3, 0), .scale = 0.4f}, kTile);
    add<Sprite>({.at = cell(4, 0), .flipY = true}, kTile);
    add<Sprite>({.at = cell(5, 0), .opacity = 110}, kTile);
    add<Sprite>({.at = cell(6, 0)}, kTile)->setTint({120, 160, 255});
    // Taking off half of the 90x90 size centres the layer on its cell, as the sprites beside it
    // are.
    add<ColorLayer>({.at = cell(7, 0) - Vec2{45, 45}, .rotation = 10}, Color{200, 0, 90, 150}, Size{90, 90});
}

void Showcase::addTimers() {
    using enum ProgressTimer::Fill;
    // Moves on once per fill, so the six timers take cells 0 to 5 of row 1 and leave 6 and 7 to
    // the clips.
    int column = 0;
    for (const auto fill : {FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise})
        add<ProgressTimer>({.at = cell(column++, 1)}, "ShowcaseDisc.png", fill)->setPercentage(65);
}

void Showcase::addLabels() {
    Label* title = add<Label>({.at = cell(1, 2)}, "Outlined, with a shadow", kFont, 28);
    title->setOutline(kInk, 3);
    title->setShadow(kBlack.withAlpha(120));
    // Unlike the title, this label has a box of 340x100, which the text at size 60 overflows. Its
    // accents and Cyrillic letters also call for glyphs beyond ASCII.
    Label* boxed =
        add<Label>({.at = cell(1, 3)}, "A long text wraps and shrinks: crème brûlée, борщ", kFont, 60, Size{340, 100});
    boxed->setAlignment(HAlign::Centre, VAlign::Centre);
    boxed->setTextColor(kInk);
}

void Showcase::addClips() {
    // Both clips hold the same children, so the only difference between columns 6 and 7 is which
    // side of the star's outline is kept.
    for (const bool inverted : {false, true}) {
        auto* clip = add<ClippingNode>({.at = cell(inverted ? 7 : 6, 1)}, "ShowcaseStar.png", inverted);
        // Shifted by half its size, the layer covers the whole star and so shows the full outline,
        // which the smaller tile could not.
        clip->add<ColorLayer>({.at = Vec2{-65, -65}}, kInk.withAlpha(200), Size{130, 130});
        clip->add<Sprite>({}, kTile);
    }
}

void Showcase::addContainers() {
    // The content is twice as wide as the window, so part of the row must be cut off. Tiles are
    // centred at 50, 150 and so on to 450; the last one ends at 495, just inside the 500.
    auto* list =
        add<ScrollView>({.at = Vec2{440, 200}}, ScrollView::Direction::Horizontal, Size{250, 110}, Size{500, 110});
    for (int item = 0; item < 5; ++item)
        list->content()->add<Sprite>({.at = Vec2{50 + 100 * item, 55}}, kTile);

    // The two pages use the same cell, so a page that stayed visible after the switch would show
    // up together with the other.
    auto* pages = add<MultiplexLayer>({});
    pages->addPage()->add<Sprite>({.at = cell(4, 3)}, kTile);
    pages->addPage()->add<Sprite>({.at = cell(4, 3)}, "ShowcaseStar.png");
    pages->switchTo(1);
}

void Showcase::addFigures() {
    // "nod" has to match the `anim` line of the figure in the art table.
    add<Skeleton>({.at = Vec2{800, 150}}, "ShowcaseFigure.json")->setAnimation(0, "nod", true);
    // A dark ground for the sparks, whose additive colours would hardly show on a bright sky. It
    // spans x from 900 to 1080, which puts the emitter at 990 in its middle.
    add<ColorLayer>({.at = Vec2{900, 160}}, kInk, Size{180, 160});
    add<ParticleSystem>({.at = Vec2{990, 180}}, "ShowcaseSparks.plist");
}

} // namespace quillan
