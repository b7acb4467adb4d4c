#include "platform/desktop/painter.h"
#include "platform/render/compositor.h"

namespace quillan {
namespace {

/// Composes at the design size whatever the window's, so that a big window costs only one more stretch.
class MemoryPainter final : public Painter {
public:
    explicit MemoryPainter(SDL_Renderer* renderer)
        : renderer_(renderer),
          screen_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    static_cast<int>(kScreen.width), static_cast<int>(kScreen.height))) {}

    Size frameSizeFor(Size) const override { return kScreen; }

    void paint(const Frame& frame) override {
        compositor_.paint(frame);
        SDL_UpdateTexture(screen_.get(), nullptr, compositor_.image().row(0), compositor_.image().bytesPerRow());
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
