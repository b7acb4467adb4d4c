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

    void paint(const Frame& frame) override {
        const Image& image = compositor_.image();
        if (image.width() != frame.width || image.height() != frame.height)
            screen_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                            frame.height));
        compositor_.paint(frame);
        SDL_UpdateTexture(screen_.get(), nullptr, image.row(0), image.bytesPerRow());
        SDL_RenderCopy(renderer_, screen_.get(), nullptr, nullptr);
    }

private:
    SDL_Renderer* renderer_;
    SdlPointer<SDL_Texture> screen_;
    Compositor compositor_;
};

} // namespace

std::unique_ptr<Painter> makeMemoryPainter(SDL_Renderer* renderer) {
    return std::make_unique<MemoryPainter>(renderer);
}

} // namespace quillan
