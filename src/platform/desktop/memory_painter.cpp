#include <algorithm>

#include "platform/desktop/painter.h"
#include "platform/render/compositor.h"

namespace quillan {
namespace {

/// A larger window gets a stretched picture, which keeps the frame rate up.
constexpr float kMostPixels = 1920 * 1200;

class MemoryPainter final : public Painter {
public:
    explicit MemoryPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    Size frameSizeFor(Size output) const override {
        const float shrink = std::sqrt(std::max(output.width * output.height / kMostPixels, 1.0f));
        return {std::round(output.width / shrink), std::round(output.height / shrink)};
    }

    /// Straight into the texture's memory. A copy from memory of our own would cost a pass over every frame, which is
    /// slow where the two blocks start at about the same place in their pages, as large blocks of fresh memory do.
    void paint(const Frame& frame) override {
        if (frame.width != size_.width || frame.height != size_.height) {
            // Wider than the frame, for the room after each row.
            screen_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                            frame.width + kRoomAfterRow, frame.height));
            size_ = {frame.width, frame.height};
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(screen_.get(), nullptr, &pixels, &pitch) != 0)
            return;
        compositor_.paint(
            frame, {static_cast<Pixel*>(pixels), pitch / std::ptrdiff_t{sizeof(Pixel)}, frame.width, frame.height});
        SDL_UnlockTexture(screen_.get());
        const SDL_Rect painted{0, 0, frame.width, frame.height};
        SDL_RenderCopy(renderer_, screen_.get(), &painted, nullptr);
    }

private:
    SDL_Renderer* renderer_;
    SdlPointer<SDL_Texture> screen_;
    PixelSize size_;
    Compositor compositor_;
};

} // namespace

std::unique_ptr<Painter> makeMemoryPainter(SDL_Renderer* renderer) {
    return std::make_unique<MemoryPainter>(renderer);
}

} // namespace quillan
