#pragma once

#include <cstdint>
#include <memory>

namespace quillan {

/// 0xAARRGGBB, with the colours already multiplied by the alpha.
using Pixel = std::uint32_t;

/// Pixels after the end of a row, for the compositor's loops: they touch up to three more, and leave them as they were.
inline constexpr int kRoomAfterRow = 4;

/// Rows of pixels, top row first, `stride` pixels apart, in memory that someone else holds, with that room after each.
struct PixelRows {
    Pixel* top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;

    Pixel* row(int y) const { return top + y * stride; }
};

/// Pixels, top row first, with no gaps between the rows.
class Image {
public:
    Image() = default;
    /// Transparent. There is spare room after the last row, so that the compositor's loops need no special ending.
    Image(int width, int height);
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel* row(int y) { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }
    PixelRows rows() { return {row(0), width_, width_, height_}; }
    /// Keeps only the part of that size whose top left pixel is at `left`, `top`. It moves to the start of the memory,
    /// which then shrinks where it lies: nothing is copied elsewhere.
    void crop(int left, int top, int width, int height);

private:
    struct Free {
        void operator()(Pixel* pixels) const { std::free(pixels); }
    };
    std::size_t bytes() const;

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Pixel[], Free> pixels_;
};

} // namespace quillan
