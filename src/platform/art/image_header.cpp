#include "platform/art/image_header.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quillan::art {
namespace {

using Format = ImageFormat;

/// Reads bytes of a header that may be cut short anywhere: past its end they read as 0.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    bool has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    bool holds(std::size_t at, std::string_view text) const {
        return has(at, text.size()) && bytes_.substr(at, text.size()) == text;
    }
    std::uint32_t at(std::size_t at) const { return has(at, 1) ? static_cast<std::uint8_t>(bytes_[at]) : 0; }
    std::uint32_t bigEndian(std::size_t at, int count) const {
        std::uint32_t value = 0;
        for (int index = 0; index < count; ++index)
            value = value << 8 | this->at(at + index);
        return value;
    }
    std::uint32_t littleEndian(std::size_t at, int count) const {
        std::uint32_t value = 0;
        for (int index = count - 1; index >= 0; --index)
            value = value << 8 | this->at(at + index);
        return value;
    }

private:
    std::string_view bytes_;
};

std::optional<ImageHeader> png(const Bytes& file) {
    if (!file.has(0, 24) || !file.holds(12, "IHDR"))
        return std::nullopt;
    return ImageHeader{Format::Png, file.bigEndian(16, 4), file.bigEndian(20, 4)};
}

/// The first frame header, after the segments before it.
std::optional<ImageHeader> jpeg(const Bytes& file) {
    const auto isFrame = [](std::uint32_t marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    std::size_t at = 2;
    while (file.has(at, 4) && file.at(at) == 0xFF) {
        const std::uint32_t marker = file.at(at + 1);
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
        } else if (isFrame(marker)) {
            if (!file.has(at, 9))
                return std::nullopt;
            return ImageHeader{Format::Jpeg, file.bigEndian(at + 7, 2), file.bigEndian(at + 5, 2)};
        } else if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;
        } else {
            at += 2 + file.bigEndian(at + 2, 2);
        }
    }
    return std::nullopt;
}

/// The larger of the screen and the first frame, which may exceed it.
std::optional<ImageHeader> gif(const Bytes& file) {
    constexpr std::uint32_t kExtension = 0x21, kFrame = 0x2C, kColourTable = 0x80;
    const std::uint32_t flags = file.at(10);
    std::size_t at = 13 + (flags & kColourTable ? 3u << ((flags & 7) + 1) : 0);
    while (file.at(at) == kExtension) {
        for (at += 2; file.has(at, 1) && file.at(at) != 0;)
            at += 1 + file.at(at);
        ++at;
    }
    if (file.at(at) != kFrame || !file.has(at, 10))
        return std::nullopt;
    return ImageHeader{Format::Gif, std::max(file.littleEndian(6, 2), file.littleEndian(at + 5, 2)),
                       std::max(file.littleEndian(8, 2), file.littleEndian(at + 7, 2))};
}

/// Rows may go downwards, with a negative height.
std::optional<ImageHeader> bmp(const Bytes& file) {
    constexpr std::uint32_t kOldHeader = 12;
    if (file.littleEndian(14, 4) == kOldHeader)
        return file.has(0, 22)
                   ? std::optional(ImageHeader{Format::Bmp, file.littleEndian(18, 2), file.littleEndian(20, 2)})
                   : std::nullopt;
    if (!file.has(0, 26))
        return std::nullopt;
    const auto height = static_cast<std::int32_t>(file.littleEndian(22, 4));
    return ImageHeader{Format::Bmp, static_cast<std::int32_t>(file.littleEndian(18, 4)),
                       std::abs(static_cast<std::int64_t>(height))};
}

/// Lossy, lossless, or extended with a canvas.
std::optional<ImageHeader> webp(const Bytes& file) {
    constexpr std::uint32_t kSide = 0x3FFF;
    if (file.holds(12, "VP8 ") && file.holds(23, "\x9D\x01\x2A") && file.has(0, 30))
        return ImageHeader{Format::WebP, file.littleEndian(26, 2) & kSide, file.littleEndian(28, 2) & kSide};
    if (file.holds(12, "VP8L") && file.at(20) == 0x2F && file.has(0, 25)) {
        const std::uint32_t sides = file.littleEndian(21, 4);
        return ImageHeader{Format::WebP, (sides & kSide) + 1, (sides >> 14 & kSide) + 1};
    }
    if (file.holds(12, "VP8X") && file.has(0, 30))
        return ImageHeader{Format::WebP, file.littleEndian(24, 3) + 1, file.littleEndian(27, 3) + 1};
    return std::nullopt;
}

std::optional<ImageHeader> qoi(const Bytes& file) {
    if (!file.has(0, 14))
        return std::nullopt;
    return ImageHeader{Format::Qoi, file.bigEndian(4, 4), file.bigEndian(8, 4)};
}

/// Text after the magic: blanks and comments, then the width and the height in decimal.
std::optional<ImageHeader> pnm(std::string_view bytes) {
    constexpr std::int64_t kBeyondAnySide = std::int64_t{1} << 40;
    std::size_t at = 2;
    std::int64_t sides[2] = {};
    for (std::int64_t& side : sides) {
        while (at < bytes.size() && (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
            if (bytes[at] == '#')
                at = std::min(bytes.find('\n', at), bytes.size());
            else
                ++at;
        }
        if (at == bytes.size() || !std::isdigit(static_cast<unsigned char>(bytes[at])))
            return std::nullopt;
        for (; at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])); ++at)
            side = std::min(side * 10 + (bytes[at] - '0'), kBeyondAnySide);
    }
    return ImageHeader{Format::Pnm, sides[0], sides[1]};
}

/// SDL_image reads its pixels from these alone; text, profiles and the like would reach libpng unbounded, as a
/// thousand text chunks that each inflate to a megabyte.
bool makesPixels(std::string_view type) {
    return type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND";
}

/// Empty when the file ends before its last chunk, or a chunk claims more bytes than the file holds: SDL_image ignores
/// a short read, so libpng would go on reading stale bytes, for ever when a chunk claims gigabytes.
std::optional<std::string> pixelChunks(std::string_view png) {
    constexpr std::size_t kSignature = 8, kFraming = 12, kLongestChunk = 0x7FFF'FFFF;
    const Bytes file(png);
    std::string kept(png.substr(0, kSignature));
    for (std::size_t at = kSignature; file.has(at, kFraming);) {
        const std::size_t length = file.bigEndian(at, 4), left = png.size() - at - kFraming;
        if (length > std::min(left, kLongestChunk))
            return std::nullopt;
        const std::string_view type = png.substr(at + 4, 4), whole = png.substr(at, kFraming + length);
        if (makesPixels(type))
            kept += whole;
        if (type == "IEND")
            return kept;
        at += whole.size();
    }
    return std::nullopt;
}

/// Encoders write about ten scans, and libjpeg passes over every block of the picture in each, so a small file of
/// thousands would take minutes. Each scan begins with these two bytes, so counting them anywhere counts no fewer.
bool hasFewScans(std::string_view jpeg) {
    constexpr int kMostScans = 100;
    int scans = 0;
    for (std::size_t at = jpeg.find("\xFF\xDA"); at != std::string_view::npos && scans <= kMostScans;
         at = jpeg.find("\xFF\xDA", at + 2))
        ++scans;
    return scans <= kMostScans;
}

} // namespace

std::optional<std::string> decoderInput(ImageFormat format, std::string_view bytes) {
    if (format == Format::Png)
        return pixelChunks(bytes);
    if (format == Format::Jpeg && !hasFewScans(bytes))
        return std::nullopt;
    return std::string(bytes);
}

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    const Bytes file(bytes);
    if (file.holds(0, "\x89PNG\r\n\x1A\n"))
        return png(file);
    if (file.holds(0, "\xFF\xD8"))
        return jpeg(file);
    if (file.holds(0, "GIF87a") || file.holds(0, "GIF89a"))
        return gif(file);
    if (file.holds(0, "BM"))
        return bmp(file);
    if (file.holds(0, "RIFF") && file.holds(8, "WEBP"))
        return webp(file);
    if (file.holds(0, "qoif"))
        return qoi(file);
    if (bytes.size() > 2 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6')
        return pnm(bytes);
    return std::nullopt;
}

} // namespace quillan::art
