#pragma once

#include "engine/canvas.h"
#include "engine/string_map.h"
#include "platform/render/texture.h"

namespace quillan {

class ArtAssets;

/// Rasterises pictures and text when they are first drawn, and forgets those unused for longest when it grows large.
class TextureCache {
public:
    explicit TextureCache(ArtAssets& art) : art_(art) {}

    /// `density` is the output's pixels per point. The textures handed out stay valid until the next call.
    void beginFrame(float density);
    /// `transform` is the one the thing is drawn with; it picks one of a few resolutions.
    Texture& of(const Picture& picture, const Affine& transform);
    Texture& of(const TextLine& line, const Affine& transform);

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastFrame = 0;
    };

    template <class Rasterise>
    Texture& findOrAdd(Rasterise rasterise);
    void evictDownTo(std::size_t bytes);

    ArtAssets& art_;
    StringMap<Entry> entries_;
    /// The bytes that tell the wanted texture from all others. A member, so that a lookup allocates nothing.
    std::string key_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    float density_ = 1;
};

} // namespace quillan
