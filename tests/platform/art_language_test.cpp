#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/particles.h"
#include "engine/skeleton_data.h"
#include "platform/art/art_assets.h"

namespace quillan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kPureBlue{0, 0, 255};

// The table's name turns up in the expected fault messages, so it must stay test.art.
ArtAssets artOf(std::string table) {
    return ArtAssets({{"test.art", std::move(table)}});
}

/// By points from the lower-left corner. All clear pixels look alike.
Color colorAt(const Bitmap& bitmap, int x, int y) {
    // Rows are stored from the top, so y is turned round: in a picture 100 high, y = 0 reads row
    // 99. A place outside the rows makes at() throw rather than read astray.
    const std::uint8_t* pixel = &bitmap.rgba.at(((bitmap.height - 1 - y) * bitmap.width + x) * 4);
    return pixel[3] == 0 ? Color{0, 0, 0, 0} : Color{pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// The box around all that is drawn, in pixels.
Rect inkOf(const Bitmap& bitmap) {
    // The edges start crossed over, so the first drawn pixel sets all four. Pixels of alpha 127 or
    // less are left out, which keeps soft edges from widening the box; with nothing drawn the size
    // comes out negative.
    int left = bitmap.width, right = 0, bottom = bitmap.height, top = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (colorAt(bitmap, x, y).a > 127) {
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = std::max(top, y + 1);
            }
        }
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

TEST(ArtLanguage, NamesFindTheirMostExactRow) {
    ArtAssets art = artOf(R"(
let side=7
*.png 1x1
Cup%d_%d.png $1x$(2*$2+$side)
Cup3_4.png "Cup three.png" 5x5
Pan{Red,Blue}{4..5}.png $1[10|20]x$2[4:30|40]
Wrap%d.png $1[1x2|3x4]
Copy.png: Cup3_4.png burnt
)");
    // Cup12_3 captures 12 and 3, giving 12 by 2 * 3 + 7 = 13. Cup3_4 also fits that pattern, but
    // its exact row wins, and Cup_3 lacks the first number and falls to the general row. Lists are
    // picked by position and wrap round: Wrap3 gets the first of two entries and Wrap0 the last.
    const std::pair<const char*, Size> kSizes[] = {
        {"Cup12_3.png", {12, 13}}, {"Cup3_4.png", {5, 5}},     {"Cup three.png", {5, 5}},
        {"Cup_3.png", {1, 1}},     {"PanBlue4.png", {20, 30}}, {"PanRed5.png", {10, 40}},
        {"Wrap0.png", {3, 4}},     {"Wrap3.png", {1, 2}},      {"Copy.png", {5, 5}}};
    for (const auto& [name, size] : kSizes)
        EXPECT_EQ(art.picture(name)->size, size) << name;
    // A row without layers is a blank picture; one that draws another picture is not, even if that
    // one is blank.
    EXPECT_TRUE(art.picture("Cup3_4.png")->blank);
    EXPECT_FALSE(art.picture("Copy.png")->blank);

    EXPECT_EQ(art.picture("Cup.jpg"), nullptr);
    // Asked for twice on purpose: a missing name is listed once, in the order of first asking, and
    // the empty name not at all.
    EXPECT_EQ(art.picture("Cup.jpg"), nullptr);
    EXPECT_EQ(art.picture(""), nullptr);
    EXPECT_EQ(art.skeleton("Cook.json"), nullptr);
    EXPECT_THAT(art.sound("bang.mp3"), IsEmpty());
    EXPECT_THAT(art.missingNames(), ElementsAre("Cup.jpg", "Cook.json", "bang.mp3"));
    EXPECT_THAT(art.problems(), IsEmpty());
}

TEST(ArtLanguage, FaultsNameTheirFileAndLineAndSpareOtherRows) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"A.png 9x9\nA.png 8x8", "test.art:3: A.png is already defined at test.art:2"},
        {"A.png 9x9:\n  box red\n  box redd", "test.art:4: 'redd' is no colour"},
        {"A.png 9x9: box radius=3", "test.art:2: 'box' has no option 'radius'"},
        {"A.png 9x9: group {\n  box", "test.art:2: a block needs a word before it on its line, and a closing brace"},
        {"A.png 9x9: box $2", "test.art:2: the name has no capture $2"},
        {"A.png 9x9: box r=$(1+)", "test.art:2: cannot work out '1+'"},
        {"A.png 9x9: B.png", "test.art:2: no picture is called B.png"},
        {"A.png: A.png", "test.art:2: 'A.png' contains itself"},
        {"let a=$a\nA.png 9x9: box $a", "test.art:3: a constant refers to itself"},
        {"A.png: box", "test.art:2: the row needs a size"}};
    for (const auto& [table, fault] : kFaults) {
        ArtAssets art = artOf(std::string("// A comment\n") + table + "\nSound.png 4x4: box");
        // Some faults show only when layers are drawn, and some leave no picture at all, hence
        // both the check for null and the rendering.
        if (const Picture* picture = art.picture("A.png"))
            art.render(*picture, 1);
        // The sound row behind the faulty one must still draw, whatever went wrong above it.
        EXPECT_FALSE(art.render(*art.picture("Sound.png"), 1).isEmpty());
        EXPECT_THAT(art.problems(), ElementsAre(fault));
    }
}

TEST(ArtLanguage, LayersLieWhereTheyArePut) {
    // Plain numbers are percentages of the 200 by 100 picture and p means pixels. "25,20 10x20" is
    // a box of 20 by 20 around (50, 20), so its corner is (40, 10). "30,10p 50%x8p foot" is 100
    // wide around x = 30 and stands on y = 10; the part left of the edge is cut off, which leaves
    // 0 to 80.
    const std::pair<const char*, Rect> kPlaces[] = {
        {"box", {{0, 0}, {200, 100}}},
        {"box 25,20 10x20", {{40, 10}, {20, 20}}},
        {"box 40", {{80, 30}, {40, 40}}},
        {"box 30,10p 50%x8p foot", {{0, 10}, {80, 8}}},
        {"box 10,20..50,40p", {{10, 20}, {40, 20}}},
        {"box 40x20p rot=90", {{90, 30}, {20, 40}}},
        {"poly 10,10 30,10 30,50 10,50p", {{10, 10}, {20, 40}}},
        {"group 50,0..100,50 flip { box 0,0..20,100 }", {{180, 0}, {20, 50}}},
        {"box 10,50 10p repeat=3 by=20,0", {{15, 45}, {90, 10}}},
        {"for 3 { box $(20+20*$i),50p 10p if=$i>0 }", {{35, 45}, {30, 10}}},
        {"square", {{50, 0}, {100, 100}}},
        {"strip 0,0..100,50 top=50", {{0, 0}, {200, 25}}},
        {"box 60; box 50,0..100,100 erase", {{70, 20}, {30, 60}}},
        {"square 20 line=red lw=4", {{86, 36}, {28, 28}}}};
    for (const auto& [layers, place] : kPlaces) {
        ArtAssets art = artOf(std::string("template square 10x10: box r=0\n"
                                          "template strip(top=100): box 0,0..100,$top\n"
                                          "A.png 200x100: ") +
                              layers);
        EXPECT_EQ(inkOf(art.render(*art.picture("A.png"), 1)), place) << layers;
    }
}

TEST(ArtLanguage, ColoursAndFiltersMix) {
    // The groups carry the subtle rules: opacity applies to the finished group, so the red inside
    // does not shine through; clip and erase act only within their group, so the red beneath it
    // stays.
    const std::pair<const char*, Color> kColors[] = {
        {"box #00f/50", kPureBlue.withAlpha(128)},
        {"box #00f+100 flat", kWhite},
        {"box #f00 flat; box #00f/50", {128, 0, 128}},
        {"group opacity=50 { box #f00 flat; box #00f flat }", kPureBlue.withAlpha(128)},
        {"box #f00 flat; group { oval 5,5 10; box #00f flat clip }", kRed},
        {"box #f00 flat; group { box; box erase }", kRed},
        {"swatch", kRed},
        {"swatch #00f", kPureBlue},
        {"swatch fill=#00f", kPureBlue}};
    for (const auto& [layers, color] : kColors) {
        ArtAssets art = artOf(std::string("template swatch(color=#f00): box $color flat\nA.png 20x20: ") + layers);
        EXPECT_EQ(colorAt(art.render(*art.picture("A.png"), 1), 10, 10), color) << layers;
    }
}

TEST(ArtLanguage, RawCookedAndBurntFoodCanBeToldApart) {
    ArtAssets art = artOf("A{1..3}.png 40x40: 🍪 $1[raw|cooked|burnt]");
    const auto brightness = [&](const char* name) {
        // At a tenth of its size the picture is 4 by 4 pixels, so the point (2, 2) lies at its
        // middle.
        const Color color = colorAt(art.render(*art.picture(name), 0.1f), 2, 2);
        return (color.r + color.g + color.b) / 3;
    };
    // The margins make the difference visible to a player and not just measurable: raw is clearly
    // lighter than cooked, and burnt darker by twice that margin.
    EXPECT_GT(brightness("A1.png"), brightness("A2.png") + 25);
    EXPECT_LT(brightness("A3.png"), brightness("A2.png") - 50);
}

TEST(ArtLanguage, TextIsCentredInTheBoxThatItMeasures) {
    ArtAssets art = artOf("");
    for (const char* text : {"HELLO", "ПРИВЕТ"}) {
        // Measured for a text of size 1, so at size 40 the middle is expected at 20 times the
        // width and height.
        const Size box = art.measure("", text);
        const TextBitmap drawn = art.render({.text = text, .size = 40, .outline = kRed, .outlineWidth = 3}, 2);
        const Rect ink = inkOf(drawn.bitmap);
        // The text is rendered at scale 2, so distances in the bitmap are halved before they are
        // added to the area's origin.
        const Vec2 centre = drawn.area.origin + ink.centre() / 2;
        EXPECT_NEAR(centre.x, box.width * 20, 2) << text;
        EXPECT_NEAR(centre.y, box.height * 20, 1) << text;
        EXPECT_NEAR(ink.size.width / 2, box.width * 40, 6) << text;
    }
}

TEST(ArtLanguage, OneRigServesManyFigures) {
    ArtAssets art = artOf(R"(
template rig(height=10):
  bone body 0,$height; bone head body 0,30 rot=5
  slot face head 1,2 20x30 { oval }
  look cross 20x30 { box }
  anim nod bow 2 { turn head 0 10 0; move head 0,0 0,8; show face cross 1.5:face }
Cook%d.json 80x200: rig height=$1
)");
    const SkeletonData& cook = *art.skeleton("Cook7.json");
    EXPECT_EQ(cook.bounds, (Rect{{-40, 0}, {80, 200}}));
    // The 7 captured from the name replaces the template's default height of 10.
    EXPECT_EQ(cook.bones.at(0).rest.position, Vec2(0, 7));
    EXPECT_EQ(cook.bones.at(1).parent, 0);
    EXPECT_EQ(cook.slots.at(0).picture->size, Size(20, 30));

    const SkeletonData::Animation& bow = cook.animations.at(1);
    EXPECT_EQ(bow.name, "bow");
    // Three turns spread over 2 seconds fall on 0, 1 and 2. The move has only two ends, so its
    // value at 1 second is halfway between them, (0, 4).
    const auto& middle = bow.bones.at(0).keys.at(1);
    EXPECT_EQ(std::tuple(middle.time, middle.pose.rotation, middle.pose.position), std::tuple(1, 10, Vec2(0, 4)));
    const auto& looks = bow.slots.at(0).keys;
    // The other look shows from the start, and from 1.5 seconds the slot has its own picture back:
    // the very same object, not a copy.
    EXPECT_NE(looks.at(0).picture, cook.slots[0].picture);
    EXPECT_EQ(std::pair(looks.at(1).time, looks.at(1).picture), std::pair(1.5f, cook.slots[0].picture));
}

TEST(ArtLanguage, PresetsTakeOverrides) {
    ArtAssets art = artOf(R"(
Dot.png 4x4: oval
template puff: emit Dot.png count=5 life=2~0.5 color=#00f
Smoke.plist: puff count=9
template beep: notes sine 0.25 A4 - hold=0.25 steady at=0.25
beep.mp3: beep at=0.25
round.mp3: loop 0.5; beep
)");
    const ParticleStyle& smoke = *art.particles("Smoke.plist");
    // The count comes from the row that uses the preset and the spread from the preset itself; the
    // end colour is the start colour faded to nothing.
    EXPECT_EQ(std::tuple(smoke.count, smoke.life.spread, smoke.endColor), std::tuple(9, 0.5f, kPureBlue.withAlpha(0)));

    const Pcm beep = art.sound("beep.mp3");
    ASSERT_EQ(beep.size(), kSampleRate);
    int cycles = 0;
    // Each step from zero or below to above zero is one cycle. A4 is 440 hertz, so 220 cycles mean
    // that it sounds for half of the one-second clip.
    for (std::size_t at = 1; at < beep.size(); ++at)
        cycles += beep[at - 1] <= 0 && beep[at] > 0;
    EXPECT_NEAR(cycles, 220, 1);
    EXPECT_EQ(art.sound("round.mp3").size(), kSampleRate / 2);
}

TEST(ArtLanguage, RealFilesComeFirstUnlessGarbled) {
    // A PNG of two blue pixels; cut short in its rows, its header still reads.
    const std::string real("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0\x7b\x40\xe8\xdd"
                           "\0\0\0\x0dIDAT\x78\x9c\x63\x60\x60\xf8\x0f\x44\x00\x05\x02\x01\xff\xc1\x2b\x96\x9f"
                           "\0\0\0\0IEND\xae\x42\x60\x82",
                           70);
    /// Claims more bytes than any file of the game can be, and holds none.
    struct Endless : FileStream {
        // A size of 2 to the power of 40 must be turned down from the number alone; any attempt to
        // read fails the test.
        std::uint64_t size() const override { return std::uint64_t{1} << 40; }
        std::size_t readAt(std::uint64_t, char*, std::size_t) override {
            ADD_FAILURE() << "read";
            return 0;
        }
    };
    struct : Files {
        std::string real;
        OpenedFile open(std::string_view name) override {
            return name.starts_with("Endless") ? OpenedFile{std::make_unique<Endless>()} : Files::open(name);
        }
        std::string bytesOf(std::string_view name) override {
            // 45 bytes keep the signature and the whole header chunk, 33 bytes together, and end
            // early in the pixel data. The size can thus be read, but the pixels cannot.
            return name == "Real.png" ? real : name.starts_with("Cut") ? real.substr(0, 45) : "rubbish";
        }
    } disk;
    disk.real = real;
    // The files stay installed for everything that follows and point at a local object, so they
    // must be taken out again before the test returns. The checks are all EXPECT, which lets a
    // failing test reach that last line.
    setFiles(&disk);
    ArtAssets art = artOf("Real.png Garbled.png Cut.png Endless.png 9x9: box");
    EXPECT_EQ(art.picture("Real.png")->size, Size(2, 1));
    EXPECT_EQ(colorAt(art.render(*art.picture("Real.png"), 1), 1, 0), kPureBlue);
    // Each file turned down is reported on the error stream together with its reason, so the
    // stream is captured around these lookups.
    testing::internal::CaptureStderr();
    EXPECT_EQ(art.picture("Garbled.png")->size, Size(9, 9));
    EXPECT_EQ(art.measure("Garbled.otf", "Hello"), art.measure("", "Hello"));
    EXPECT_EQ(art.picture("Endless.png")->size, Size(9, 9));
    EXPECT_EQ(art.measure("Endless.otf", "Hello"), art.measure("", "Hello"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("cannot read the image Garbled.png; using the built-in one\n"),
                      HasSubstr("cannot read the font Garbled.otf; using the built-in one\n"),
                      HasSubstr("cannot read the image Endless.png; using the built-in one: it is larger than the "),
                      HasSubstr("cannot read the font Endless.otf; using the built-in one: it is larger than the ")));

    // Its pixels fail only when it is drawn: then its row is drawn, at the row's own size, to be stretched over its
    // box; or nothing when it has none.
    const Picture* cut = art.picture("Cut.png");
    EXPECT_EQ(cut->size, Size(2, 1));
    const Bitmap drawn = art.render(*cut, 1);
    EXPECT_EQ(std::pair(drawn.width, drawn.height), std::pair(9, 9));
    EXPECT_EQ(inkOf(drawn), Rect({0, 0}, {9, 9}));
    // The fallback drawing must not change the picture's own size, and drawing again must give the
    // same pixels.
    EXPECT_EQ(cut->size, Size(2, 1));
    EXPECT_EQ(art.render(*cut, 1).rgba, drawn.rgba);
    EXPECT_TRUE(art.render(*art.picture("CutAlone.png"), 1).isEmpty());
    setFiles(nullptr);
}

} // namespace
} // namespace quillan
