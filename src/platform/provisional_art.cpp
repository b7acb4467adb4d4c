// Plain boxes in place of the built-in art. This file goes when platform/art can be built.
#include "engine/string_map.h"
#include "platform/art/art_assets.h"

namespace quillan {

struct ArtAssets::State {
    StringMap<Picture> pictures;
    // Stays empty. `missingNames` and `problems` both return a reference to it, so it has to live
    // as long as the assets do.
    std::vector<std::string> none;
};

std::vector<ArtSource> embeddedArt() {
    return {};
}
std::string_view embeddedTranslations() {
    return {};
}
ArtAssets::ArtAssets(std::vector<ArtSource>) : state_(std::make_unique<State>()) {}
// Defined where `State` is complete, since destroying a `std::unique_ptr` to it needs that.
ArtAssets::~ArtAssets() = default;
const Picture* ArtAssets::picture(std::string_view name) {
    // The first request for a name stores a picture under it and later requests find the same
    // entry, so the result is never null, whatever the name.
    return &state_->pictures.try_emplace(std::string(name), Picture{std::string(name), {90, 60}}).first->second;
}
const ParticleStyle* ArtAssets::particles(std::string_view) {
    return nullptr;
}
const SkeletonData* ArtAssets::skeleton(std::string_view) {
    return nullptr;
}
Size ArtAssets::measure(std::string_view font, std::string_view text) {
    return Assets::measure(font, text);
}
Bitmap ArtAssets::render(const Picture&, float) {
    return {1, 1, {200, 200, 200, 120}};
}
TextBitmap ArtAssets::render(const TextLine&, float) {
    return {};
}
Pcm ArtAssets::sound(std::string_view) {
    return {};
}
const std::vector<std::string>& ArtAssets::missingNames() const {
    return state_->none;
}
const std::vector<std::string>& ArtAssets::problems() const {
    return state_->none;
}

} // namespace quillan
