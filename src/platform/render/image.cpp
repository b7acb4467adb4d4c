#include "platform/render/image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quillan {
namespace {

Pixel* allocated(void* memory) {
    if (!memory)
        throw std::bad_alloc();
    return static_cast<Pixel*>(memory);
}

} // namespace

// The system hands out large blocks of zeros as they are first touched.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(allocated(std::calloc(bytes() / sizeof(Pixel), sizeof(Pixel)))) {}

Image::Image(const Image& other) : width_(other.width_), height_(other.height_) {
    if (other.pixels_)
        pixels_.reset(static_cast<Pixel*>(std::memcpy(allocated(std::malloc(bytes())), other.pixels_.get(), bytes())));
}

Image& Image::operator=(const Image& other) {
    if (this != &other)
        *this = Image(other);
    return *this;
}

std::size_t Image::bytes() const {
    return (static_cast<std::size_t>(width_) * (height_ + 1) + kRoomAfterRow) * sizeof(Pixel);
}

void Image::crop(int left, int top, int width, int height) {
    // Each row moves towards the start, so none is overwritten before it has moved.
    for (int y = 0; y < height; ++y)
        std::memmove(pixels_.get() + static_cast<std::size_t>(y) * width, row(top + y) + left, width * sizeof(Pixel));
    width_ = width;
    height_ = height;
    std::fill(row(height), pixels_.get() + bytes() / sizeof(Pixel), Pixel{});
    // The C library shrinks a block where it lies.
    if (void* shrunk = std::realloc(pixels_.get(), bytes())) {
        pixels_.release();
        pixels_.reset(static_cast<Pixel*>(shrunk));
    }
}

} // namespace quillan
