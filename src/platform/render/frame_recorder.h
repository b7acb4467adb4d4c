#pragma once

#include "engine/canvas.h"
#include "platform/render/frame.h"
#include "platform/render/texture_cache.h"

namespace quillan {

class Node;

/// The canvas of the window and of screenshots alike. It does the geometry, so that a painter only fills polygons.
class FrameRecorder : private Canvas {
public:
    explicit FrameRecorder(ArtAssets& art) : textures_(art) {}

    /// Has the director draw, stretched to `output` pixels, with textures of `density` pixels per point.
    /// `overlay` goes on top of the scene. The frame is valid until the next call.
    const Frame& record(Size output, float density = 1, Node* overlay = nullptr);

    const TextureCache& textures() const { return textures_; }

private:
    void drawPicture(const Picture& picture, const Rect& part, const Brush& brush) override;
    void drawSector(const Picture& picture, float turns, const Brush& brush) override;
    void fill(Size size, const Brush& brush) override;
    void drawText(const TextLine& line, const Brush& brush) override;
    void setClips(std::span<const Clip> clips) override;

    /// Whether anything within `bounds` could show. What cannot is never rasterised.
    bool mayShow(const Rect& bounds, const Brush& brush) const;
    Stamp stampOf(Texture& texture, const Polygon& part, const Brush& brush) const;
    Stamp stampOf(const Clip& clip);
    void add(Stamp stamp);
    bool hidesEverything(const Stamp& stamp) const;

    TextureCache textures_;
    Frame frame_;
    Affine designToPixel_;
    Polygon output_;
    /// The output, less what the rectangular clips cut off.
    Polygon window_;
};

} // namespace quillan
