/*
 * Makes the rows of the embedded art tables and reports those that fail. The paths of the tables
 * parameterise one test, and each run builds its own ArtAssets, picks out the sample names of its
 * table and hands them to the maker for their kind. Making a row comes first and the check of the
 * collected problems last, so that whatever was noted along the way is included.
 */
#include <gmock/gmock.h>

#include "engine/particles.h"
#include "engine/skeleton_data.h"
#include "platform/art/art_assets.h"
#include "platform/art/asset_kind.h"
#include "platform/art/image_file.h"

namespace quillan {
namespace {

std::vector<std::string> tablePaths() {
    std::vector<std::string> paths;
    for (const ArtSource& source : embeddedArt())
        paths.push_back(source.path);
    return paths;
}

void draw(ArtAssets& art, const Picture* picture) {
    // Small is enough to meet every layer, and keeps the test quick.
    constexpr float kPixels = 24;
    // The longer side comes out at 24 pixels: a picture of 48 by 12 is rendered at 24 / 48 = 0.5.
    // A null picture is skipped.
    if (picture)
        art.render(*picture, kPixels / std::max(picture->size.width, picture->size.height));
}

void drawFigure(ArtAssets& art, const SkeletonData& figure) {
    for (const auto& slot : figure.slots)
        draw(art, slot.picture);
    for (const auto& animation : figure.animations)
        for (const auto& track : animation.slots)
            for (const auto& key : track.keys)
                draw(art, key.picture);
}

void make(ArtAssets& art, const std::string& name) {
    switch (kindOfAsset(name)) {
    case AssetKind::Picture:
        if (const Picture* picture = art.picture(name)) {
            EXPECT_TRUE(art::withinBounds(2 * picture->size.width, 2 * picture->size.height))
                << name << ": a file of it at twice the density would be passed over";
        }
        // A picture that comes back null adds no failure here, so the check of the problems has to
        // catch it.
        return draw(art, art.picture(name));
    case AssetKind::Figure:
        if (const SkeletonData* figure = art.skeleton(name))
            drawFigure(art, *figure);
        return;
    case AssetKind::Particles:
        EXPECT_NE(art.particles(name), nullptr) << name;
        return;
    case AssetKind::Sound:
        // One sample above 300 is enough, so an empty or silent sound fails.
        EXPECT_THAT(art.sound(name), testing::Contains(testing::Gt(300))) << name << " cannot be heard";
    }
}

using ArtTable = testing::TestWithParam<std::string>;

TEST_P(ArtTable, EveryRowCanBeMade) {
    ArtAssets art;
    for (const SampleName& sample : art.sampleNames(3))
        if (sample.table == GetParam())
            make(art, sample.name);
    // The colon ends the path, so problems of other tables do not fail this one.
    for (const std::string& problem : art.problems())
        EXPECT_THAT(problem, testing::Not(testing::HasSubstr(GetParam() + ":")));
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, ArtTable, testing::ValuesIn(tablePaths()), [](const auto& table) {
    // GoogleTest allows only letters, digits and underscores here, so "art/food.txt" would become
    // "art_food". Names must also be unique, so two paths may not differ in their extension alone.
    std::string name = table.param.substr(0, table.param.rfind('.'));
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
});

} // namespace
} // namespace quillan
