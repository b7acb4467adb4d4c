#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace quillan::fuzz {

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t size() const { return end - begin; }
};

/// A number that the format keeps at a place: a length, a count, a size, a rate.
struct Field {
    std::size_t at = 0;
    /// 1 to 8.
    int bytes = 4;
    bool bigEndian = false;
};

/// What a file's format gives a meaning to, as far as its mutations care.
struct Layout {
    /// Chunks, segments, blocks, frames, pages, tags and tables: whole units that may be repeated, dropped or aimed at.
    std::vector<Span> units;
    std::vector<Field> fields;
    /// How the format writes its numbers, for those that a mutation finds by their place alone.
    bool bigEndian = false;
    /// The names of units of the format, for one made up in full; none where the format has no names.
    std::vector<std::string_view> unitNames;
    /// How a made-up unit of that name begins, before its body.
    std::string (*unitHead)(std::string_view name, std::uint32_t bodyBytes, bool bigEndian) = nullptr;
    /// How many bytes follow a unit's body, such as a PNG chunk's checksum.
    std::size_t unitTrailer = 0;
};

/// Wave and AIFF files, PNG, JPEG, FLAC, MP3 with its tags, Ogg pages, TrueType and OpenType fonts; any other file has
/// an empty layout.
Layout layoutOf(std::string_view bytes);

/// Sets the checksums that decoders check, those of PNG chunks and of Ogg pages, to what the bytes now hold.
void mendChecksums(std::string& bytes);

/// What the data chunks of a PNG inflate to, its rows; empty for another file, or data that does not inflate.
std::string pngRows(std::string_view bytes);
/// The PNG with those rows deflated anew, in one data chunk in the place of its first, and no other.
std::string withPngRows(std::string_view bytes, std::string_view rows);

std::uint64_t readNumber(std::string_view bytes, const Field& field);
void writeNumber(std::string& bytes, const Field& field, std::uint64_t value);

} // namespace quillan::fuzz
