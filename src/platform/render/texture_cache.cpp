#include "platform/render/texture_cache.h"

#include <algorithm>

#include "platform/art/art_assets.h"

namespace quillan {
namespace {

/// At one pixel per point; a denser output gets more.
constexpr float kBudgetBytes = 32 << 20;
constexpr std::size_t kBytesPerEntry = 256;
/// Larger things are not worth rasterising at more than their own size.
constexpr float kMostPointsToMagnify = 400 * 400;

/// Powers of two, so that a node that grows or shrinks needs few textures.
float resolutionFor(const Affine& map, Size size) {
    const float zoom = std::max(Vec2{map.a, map.b}.length(), Vec2{map.c, map.d}.length());
    if (zoom > 1.25f && size.width * size.height <= kMostPointsToMagnify)
        return 2;
    return zoom > 0.55f ? 1 : zoom > 0.275f ? 0.5f : 0.25f;
}

std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.texels.width * texture.texels.height) * sizeof(Pixel) + kBytesPerEntry;
}

template <class... Values>
void assignBytes(std::string& key, const Values&... values) {
    key.clear();
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

} // namespace

void TextureCache::beginFrame(float density) {
    if (density != density_) {
        entries_.clear();
        bytes_ = 0;
        density_ = density;
    }
    const auto budget = static_cast<std::size_t>(kBudgetBytes * std::max(density, 1.0f));
    if (bytes_ > budget)
        evictDownTo(budget * 3 / 4);
    ++frame_;
}

Texture& TextureCache::of(const Picture& picture, const Affine& transform) {
    const float scale = density_ * resolutionFor(transform, picture.size);
    const Edges edges = transform.b == 0 && transform.c == 0 ? Edges::Hard : Edges::Soft;
    // An image file has one size, whatever the scale.
    const PixelSize pixels = art_.pixelsOf(picture, scale);
    assignBytes(key_, &picture, pixels.width, pixels.height, edges);
    Texture& texture = findOrAdd([&] {
        return Texture(pixels.width, pixels.height, {{}, picture.size}, edges,
                       [&](const RgbaRows& rows) { return art_.render(picture, scale, rows); });
    });
    // Its pixels may just have failed, and then its row stands in at a size of its own.
    return texture.isEmpty() && art_.pixelsOf(picture, scale) != pixels ? of(picture, transform) : texture;
}

Texture& TextureCache::of(const TextLine& line, const Affine& transform) {
    const float scale = density_ * resolutionFor(transform, {line.size * line.text.size(), line.size});
    assignBytes(key_, scale, line.size, line.color, line.outline, line.outlineWidth, line.font.size());
    key_.append(line.font).append(line.text);
    return findOrAdd([&] {
        const TextBitmap text = art_.render(line, scale);
        return Texture(text.bitmap, text.area, Edges::Soft);
    });
}

template <class Rasterise>
Texture& TextureCache::findOrAdd(Rasterise rasterise) {
    auto found = entries_.find(key_);
    if (found == entries_.end()) {
        found = entries_.emplace(key_, Entry{rasterise()}).first;
        bytes_ += bytesOf(found->second.texture);
    }
    found->second.lastFrame = frame_;
    return found->second.texture;
}

void TextureCache::evictDownTo(std::size_t bytes) {
    std::vector<StringMap<Entry>::iterator> offScreen;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->second.lastFrame != frame_)
            offScreen.push_back(entry);
    std::sort(offScreen.begin(), offScreen.end(),
              [](auto left, auto right) { return left->second.lastFrame < right->second.lastFrame; });
    for (const auto entry : offScreen) {
        if (bytes_ <= bytes)
            break;
        bytes_ -= bytesOf(entry->second.texture);
        entries_.erase(entry);
    }
}

} // namespace quillan
