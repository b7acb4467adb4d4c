#pragma once

#include "platform/desktop/sdl_handles.h"
#include "platform/render/frame.h"

namespace quillan {

/// Puts frames on a renderer's output.
class Painter {
public:
    virtual ~Painter() = default;

    /// The size at which frames are best recorded for an output of this size.
    virtual Size frameSizeFor(Size output) const = 0;
    virtual void paint(const Frame& frame) = 0;
};

/// Null when the renderer is no graphics card's, or lacks something.
std::unique_ptr<Painter> makeCardPainter(SDL_Renderer* renderer);
/// Works with any renderer.
std::unique_ptr<Painter> makeMemoryPainter(SDL_Renderer* renderer);

} // namespace quillan
