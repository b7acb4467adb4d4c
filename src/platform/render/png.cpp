#include "platform/render/png.h"

#include <SDL_image.h>
#include <memory>
#include <stdexcept>

namespace quillan {

void savePng(const Image& image, const std::string& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.row(0)), image.width(), image.height(), 32,
                                           image.bytesPerRow(), SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

} // namespace quillan
