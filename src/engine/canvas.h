#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace quillan {

/// How something is put on the canvas.
struct Brush {
    /// From the thing's own space (origin at its lower-left corner, y up) to the design space.
    Affine transform;
    /// Multiplies the thing's colours; its alpha is the opacity.
    Color tint;
    bool additive = false;
};

/// One line of text. Its own space is the box that `Assets::measure` gives, times `size`.
struct TextLine {
    std::string_view text;
    std::string_view font;
    float size = 0;
    Color color;
    /// Reaches `outlineWidth` points beyond the glyphs.
    Color outline;
    float outlineWidth = 0;
};

/// Limits drawing to a rectangle of `size`, or to where `stencil` is opaque; or, inverted, to everywhere else.
struct Clip {
    Affine transform;
    Size size;
    const Picture* stencil = nullptr;
    bool inverted = false;
};

/// What a frame is drawn on, back to front.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws the rectangle `part` of the picture, given in the picture's own space, where it lies in the whole.
    virtual void drawPicture(const Picture& picture, const Rect& part, const Brush& brush) = 0;
    /// Draws the sector of the picture that begins at twelve o'clock and sweeps `turns` (-1 to 1) clockwise.
    virtual void drawSector(const Picture& picture, float turns, const Brush& brush) = 0;
    /// Fills a rectangle with the brush's tint.
    virtual void fill(Size size, const Brush& brush) = 0;
    virtual void drawText(const TextLine& line, const Brush& brush) = 0;
    /// All of these clips, outermost first, hold for what is drawn until the next call. A frame ends with none.
    virtual void setClips(std::span<const Clip> clips) = 0;
};

} // namespace quillan
