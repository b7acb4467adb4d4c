/*
 * Finds the parts of image, sound and font files that a mutation can work on, and repairs files
 * after a change. `layoutOf` picks a format by the first bytes, and that format's walker fills one
 * `Layout` with units (spans of bytes) and fields (places of numbers), and for some formats with
 * names and a head builder for new units. Lengths come from the file itself and may be nonsense,
 * so walkers pass them through `advanced`, and `readNumber` and `writeNumber` stop at the end of
 * the bytes. `mendChecksums` belongs after the last change, as any later edit can make the sums
 * stale. PNG pixel data has its own way out and back, through `pngRows` and `withPngRows`.
 */
#include "fuzz/layout.h"

#include <algorithm>
#include <array>
#include <utility>
#include <zlib.h>

namespace quillan::fuzz {
namespace {

using namespace std::string_view_literals;

/// A file that mutations made of thousands of copies of a chunk is walked no further.
constexpr std::size_t kMostUnits = 4000;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// The position is tested first because `substr` throws when it lies beyond the end.
bool holdsAt(std::string_view bytes, std::size_t at, std::string_view text) {
    return at <= bytes.size() && bytes.substr(at).starts_with(text);
}

/// `from` plus `count`, but no further than `end`.
std::size_t advanced(std::size_t from, std::uint64_t count, std::size_t end) {
    // The inner `min` keeps the subtraction from wrapping when `from` is already past `end`;
    // `from` then comes back unchanged. From 10 with a count of 4 billion and an end of 50 the
    // result is 50.
    return from + static_cast<std::size_t>(std::min<std::uint64_t>(count, end - std::min(from, end)));
}

// Counts units only; a loop that adds just fields needs a limit of its own.
bool isFull(const Layout& layout) {
    return layout.units.size() >= kMostUnits;
}

/// The numbers at the head of a unit's body, where formats keep their counts: every byte, and every pair and quad
/// from the start.
void addHead(Layout& layout, std::string_view bytes, std::size_t begin, std::size_t end, std::size_t reach) {
    // A `begin` past the end of the bytes leaves `end` below it, and the loop adds nothing.
    end = std::min({end, advanced(begin, reach, bytes.size()), bytes.size()});
    for (std::size_t at = begin; at < end; ++at) {
        layout.fields.push_back({at, 1, layout.bigEndian});
        // Widths are aligned to `begin`, not to the file. Four bytes give seven fields: four
        // singles, two pairs and one quad.
        for (const int width : {2, 4})
            if ((at - begin) % width == 0 && at + width <= end)
                layout.fields.push_back({at, width, layout.bigEndian});
    }
}

// Makes the eight bytes that precede a body: the name, then the size at offset 4. The size counts
// the body alone.
std::string riffHead(std::string_view name, std::uint32_t bodyBytes, bool bigEndian) {
    std::string head(name);
    head.resize(8);
    writeNumber(head, {4, 4, bigEndian}, bodyBytes);
    return head;
}

/// Chunks of an id and a size, as in wave and AIFF files; a list holds chunks of its own.
void chunksOf(std::string_view bytes, std::size_t at, std::size_t end, Layout& layout) {
    end = std::min(end, bytes.size());
    while (at + 8 <= end && !isFull(layout)) {
        const Field size{at + 4, 4, layout.bigEndian};
        const std::uint64_t bodyBytes = readNumber(bytes, size);
        // Bodies are padded to an even length that the size leaves out: a size of 5 moves on by 6.
        // `next` is never before `body`, so each round advances by at least 8 bytes and a size of
        // 0 cannot stall the walk.
        const std::size_t body = at + 8, next = advanced(body, bodyBytes + bodyBytes % 2, end);
        layout.units.push_back({at, next});
        layout.fields.push_back(size);
        const std::string_view id = bytes.substr(at, 4);
        // A list's body begins with a type of four bytes, and its chunks follow that. The inner
        // walk ends at this list's `next`, so a child cannot reach beyond its parent, and the
        // outer walk then goes on behind the list.
        if (id == "LIST" || id == "FORM")
            chunksOf(bytes, body + 4, next, layout);
        else
            addHead(layout, bytes, body, next, 40);
        at = next;
    }
}

void riffLayout(std::string_view bytes, Layout& layout) {
    // The byte order must be settled before the walk, since each field copies it.
    layout.bigEndian = bytes.starts_with("FORM");
    layout.fields.push_back({4, 4, layout.bigEndian});
    // The first chunk comes after the file's id, size and type, four bytes each.
    chunksOf(bytes, 12, bytes.size(), layout);
    layout.unitHead = riffHead;
    if (layout.bigEndian)
        layout.unitNames = {"COMM", "SSND", "MARK", "INST", "APPL", "COMT", "FVER"};
    else
        layout.unitNames = {"fmt ", "data", "fact", "smpl", "cue ", "LIST", "inst", "acid"};
}

// Here the length comes before the name, and counts neither the name nor the checksum.
std::string pngHead(std::string_view name, std::uint32_t bodyBytes, bool /*bigEndian*/) {
    std::string head(4, '\0');
    writeNumber(head, {0, 4, true}, bodyBytes);
    return head + std::string(name);
}

void pngLayout(std::string_view bytes, Layout& layout) {
    layout.bigEndian = true;
    // The smallest chunk is 12 bytes: length, type and checksum around an empty body.
    for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size() && !isFull(layout);) {
        const Field length{at, 4, true};
        // The 4 added is the checksum. A first chunk at 8 with a length of 13 ends at 8 + 8 + 13 +
        // 4 = 33.
        const std::size_t next = advanced(at + 8, readNumber(bytes, length) + 4, bytes.size());
        layout.units.push_back({at, next});
        layout.fields.push_back(length);
        // Stops short of the checksum, which is no number for a parser to act on.
        addHead(layout, bytes, at + 8, next - 4, 16);
        at = next;
    }
    layout.unitNames = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "gAMA", "iCCP", "sBIT",
                        "bKGD", "zTXt", "iTXt", "acTL", "fcTL", "fdAT", "eXIf"};
    layout.unitHead = pngHead;
    // A new chunk needs four more bytes behind its body for the checksum, which `mendPng` can fill
    // in.
    layout.unitTrailer = 4;
}

// The stored length includes its own two bytes, hence the 2 added: a body of 10 is written as 12.
std::string jpegHead(std::string_view name, std::uint32_t bodyBytes, bool /*bigEndian*/) {
    std::string head = std::string(name) + std::string(2, '\0');
    writeNumber(head, {2, 2, true}, bodyBytes + 2);
    return head;
}

/// Where the entropy-coded data that begins there ends: at the next marker but a stuffed byte or a restart.
std::size_t scanEnd(std::string_view bytes, std::size_t at) {
    for (; at + 1 < bytes.size(); ++at) {
        const auto next = static_cast<std::uint8_t>(bytes[at + 1]);
        // 0xFF 0x00 is a data byte and 0xD0 to 0xD7 are restarts, so the scan passes over both. A
        // second 0xFF does stop it, and `jpegLayout` then steps over the fill byte.
        if (static_cast<std::uint8_t>(bytes[at]) == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7))
            return at;
    }
    return bytes.size();
}

void jpegLayout(std::string_view bytes, Layout& layout) {
    layout.bigEndian = true;
    // Starts behind the two bytes of the opening marker.
    for (std::size_t at = 2; at + 4 <= bytes.size() && !isFull(layout);) {
        // Where no marker stands, the bytes are taken as scan data and become one unit up to the
        // next marker.
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) {
            const std::size_t end = std::max(scanEnd(bytes, at), at + 1);
            layout.units.push_back({at, end});
            at = end;
            continue;
        }
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        // A fill byte is skipped alone, so that the 0xFF after it can begin a marker. The other
        // markers here have no length, and reading one would take the following bytes for a size.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        const Field length{at + 2, 2, true};
        // The length counts from its own position, so it is added to `at + 2`, not to the body.
        // The end marker 0xD9 has none and is just two bytes long.
        const std::size_t next = marker == 0xD9 ? at + 2 : advanced(at + 2, readNumber(bytes, length), bytes.size());
        layout.units.push_back({at, std::max(next, at + 2)});
        if (marker != 0xD9) {
            layout.fields.push_back(length);
            addHead(layout, bytes, at + 4, next, 20);
        }
        // Moves on by two bytes at least, even for a length of 0.
        at = std::max(next, at + 2);
    }
    layout.unitNames = {"\xFF\xC0"sv, "\xFF\xC2"sv, "\xFF\xC4"sv, "\xFF\xC9"sv, "\xFF\xCC"sv, "\xFF\xDA"sv,
                        "\xFF\xDB"sv, "\xFF\xDD"sv, "\xFF\xE0"sv, "\xFF\xE1"sv, "\xFF\xEE"sv, "\xFF\xFE"sv};
    layout.unitHead = jpegHead;
}

/// A vendor's name and a count of texts, each after its length, all lengths little-endian: as Vorbis, Opus and FLAC
/// keep their tags.
void commentsOf(std::string_view bytes, std::size_t at, std::size_t end, Layout& layout) {
    const Field vendor{at, 4, false};
    // Needs room for both the vendor's length and the count; the count is tested again below,
    // because the vendor's text may take up all that is left.
    if (at + 8 > end)
        return;
    layout.fields.push_back(vendor);
    at = advanced(at + 4, readNumber(bytes, vendor), end);
    const Field count{at, 4, false};
    if (at + 4 > end)
        return;
    layout.fields.push_back(count);
    at += 4;
    // The count may claim billions, but each text uses at least the four bytes of its length, so
    // the loop ends with the block at the latest.
    for (std::uint64_t left = readNumber(bytes, count); left > 0 && at + 4 <= end && !isFull(layout); --left) {
        const Field length{at, 4, false};
        const std::size_t next = advanced(at + 4, readNumber(bytes, length), end);
        layout.units.push_back({at, next});
        layout.fields.push_back(length);
        at = next;
    }
}

// Adds its fields without looking at the file's size; in a file cut short, reading and writing
// them stops at the last byte.
void streamInfoOf(std::size_t body, Layout& layout) {
    // Block sizes, frame sizes, then the rate, channels, depth and sample count packed across byte boundaries.
    for (const auto& [offset, width] :
         {std::pair(0, 2), std::pair(2, 2), std::pair(4, 3), std::pair(7, 3), std::pair(10, 4), std::pair(14, 4)})
        layout.fields.push_back({body + offset, width, true});
}

void seekPointsOf(std::size_t body, std::size_t end, Layout& layout) {
    // Seek points add no units, so `isFull` would never stop this loop and the number of fields is
    // limited instead.
    for (std::size_t point = body; point + 18 <= end && layout.fields.size() < kMostUnits; point += 18)
        for (const auto& [offset, width] : {std::pair(0, 8), std::pair(8, 8), std::pair(16, 2)})
            layout.fields.push_back({point + offset, width, true});
}

// One byte of type, then a length of three bytes that leaves out these four.
std::string flacHead(std::string_view name, std::uint32_t bodyBytes, bool /*bigEndian*/) {
    std::string head = std::string(name) + std::string(3, '\0');
    writeNumber(head, {1, 3, true}, bodyBytes);
    return head;
}

/// Frames begin at a sync code; so may a stretch of their data, now and then, which makes no matter here.
void framesOf(std::string_view bytes, std::size_t at, bool (*isSync)(std::uint8_t, std::uint8_t), Layout& layout) {
    std::size_t start = at;
    for (; at + 1 < bytes.size() && !isFull(layout); ++at) {
        // The test against `start` keeps a frame's own sync code from ending it at once, which
        // would give an empty unit.
        if (at > start && isSync(static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]))) {
            layout.units.push_back({start, at});
            start = at;
        }
    }
    // The last frame has no successor to end it. If the walk stopped at the limit, all that
    // remains falls into this one unit.
    if (start < bytes.size())
        layout.units.push_back({start, bytes.size()});
}

void flacLayout(std::string_view bytes, std::size_t at, Layout& layout) {
    layout.bigEndian = true;
    bool last = false;
    // Skips the four bytes of "fLaC", then walks the metadata blocks until one is marked as the
    // last.
    for (at += 4; !last && at + 4 <= bytes.size() && !isFull(layout);) {
        const Field length{at + 1, 3, true};
        const std::size_t body = at + 4, next = advanced(body, readNumber(bytes, length), bytes.size());
        layout.units.push_back({at, next});
        layout.fields.push_back(length);
        // The top bit is the mark for the last block and the other seven are the type: 0x84 is a
        // final block of type 4.
        const int type = bytes[at] & 0x7F;
        if (type == 0)
            streamInfoOf(body, layout);
        else if (type == 3)
            seekPointsOf(body, next, layout);
        else if (type == 4)
            commentsOf(bytes, body, next, layout);
        else
            addHead(layout, bytes, body, next, 32);
        last = (bytes[at] & 0x80) != 0;
        at = next;
    }
    // Audio starts where the metadata ended. The sync test ignores the lowest bit, so 0xF8 and
    // 0xF9 both count.
    framesOf(
        bytes, at, [](std::uint8_t first, std::uint8_t second) { return first == 0xFF && (second & 0xFE) == 0xF8; },
        layout);
    // The `sv` suffix keeps the zero byte of the first name; as a plain literal it would be an
    // empty string.
    layout.unitNames = {"\0"sv, "\1"sv, "\2"sv, "\3"sv, "\4"sv, "\5"sv, "\6"sv, "\x84"sv};
    layout.unitHead = flacHead;
}

// Joins the low seven bits of each of four bytes: the bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257.
std::uint64_t syncSafe(std::uint64_t number) {
    return (number >> 24 & 0x7F) << 21 | (number >> 16 & 0x7F) << 14 | (number >> 8 & 0x7F) << 7 | (number & 0x7F);
}

/// The frames of an ID3v2 tag at the start; gives where the tag ends, or 0 for none.
std::size_t id3Layout(std::string_view bytes, Layout& layout) {
    if (!bytes.starts_with("ID3") || bytes.size() < 10)
        return 0;
    const Field size{6, 4, true};
    const int version = bytes[3];
    // The tag's size is always in seven-bit bytes and leaves out the ten bytes of the header.
    const std::size_t end = advanced(10, syncSafe(readNumber(bytes, size)), bytes.size());
    layout.fields.push_back(size);
    // The whole tag is a unit as well as each of its frames, so units may overlap.
    layout.units.push_back({0, end});
    // Version 2 has ids and sizes of three bytes and no flags; later versions have four bytes for
    // each and two of flags.
    const int idBytes = version == 2 ? 3 : 4, headBytes = version == 2 ? 6 : 10;
    // A zero byte where an id should start means that padding has begun.
    for (std::size_t at = 10; at + headBytes <= end && bytes[at] != 0 && !isFull(layout);) {
        const Field length{at + idBytes, idBytes, true};
        const std::uint64_t claimed = readNumber(bytes, length);
        // Only version 4 writes frame sizes in seven-bit bytes. Sizes below 128 read the same
        // either way; the bytes 0, 0, 2, 1 mean 257 in version 4, but 513 in version 3.
        const std::size_t next = advanced(at + headBytes, version == 4 ? syncSafe(claimed) : claimed, end);
        layout.units.push_back({at, next});
        layout.fields.push_back(length);
        addHead(layout, bytes, at + headBytes, next, 12);
        at = next;
    }
    const bool footer = (bytes[5] & 0x10) != 0;
    // The footer is not part of the size, so its ten bytes are added here. Any tag gives 10 or
    // more, which keeps 0 free to mean none.
    return footer ? advanced(end, 10, bytes.size()) : end;
}

// Ten bytes: id, size, and two of flags left at zero. The size is written as a plain number.
std::string id3FrameHead(std::string_view name, std::uint32_t bodyBytes, bool /*bigEndian*/) {
    std::string head = std::string(name) + std::string(6, '\0');
    writeNumber(head, {4, 4, true}, bodyBytes);
    return head;
}

// A frame starts with eleven set bits, so the second byte needs only its top three.
bool isMp3Sync(std::uint8_t first, std::uint8_t second) {
    return first == 0xFF && second >= 0xE0;
}

bool isMp3Frame(std::string_view bytes) {
    return bytes.size() >= 2 && isMp3Sync(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]));
}

/// The frames, the frame count of a Xing or Info header, and the tags at the end: ID3v1 and APE.
void mp3Layout(std::string_view bytes, std::size_t at, Layout& layout) {
    layout.bigEndian = true;
    // `at` is the end of an ID3v2 tag, or 0, so the tag's bytes are not searched for frames.
    framesOf(bytes, at, isMp3Sync, layout);
    // The header sits in the first frame, so a match 200 bytes or more into the audio is taken for
    // chance.
    for (const std::string_view header : {"Xing"sv, "Info"sv})
        if (const std::size_t found = bytes.find(header, at); found != std::string_view::npos && found < at + 200)
            for (const std::size_t offset : {4, 8, 12})
                layout.fields.push_back({found + offset, 4, true});
    // Searches from the back to find the tag's last marker. These numbers are little-endian,
    // unlike the rest of the file.
    if (const std::size_t ape = bytes.rfind("APETAGEX"); ape != std::string_view::npos)
        for (const std::size_t offset : {8, 12, 16})
            layout.fields.push_back({ape + offset, 4, false});
    // The size is tested first, as the subtraction would wrap in a file shorter than 128 bytes.
    if (bytes.size() >= 128 && holdsAt(bytes, bytes.size() - 128, "TAG"))
        layout.units.push_back({bytes.size() - 128, bytes.size()});
    // New units are ID3v2 frames, not audio, so the names and the head belong to the tag.
    layout.unitNames = {"TIT2", "TXXX", "COMM", "APIC", "PRIV", "GEOB", "CHAP", "SYLT"};
    layout.unitHead = id3FrameHead;
}

/// The numbers of the header packets of Vorbis and Opus, where a page begins with one.
void oggHeaderOf(std::string_view bytes, std::size_t body, std::size_t end, Layout& layout) {
    // Offsets count from the start of the packet, its signature included. A field that would reach
    // past the page is left out.
    const auto fieldsAt = [&](std::initializer_list<std::pair<int, int>> fields) {
        for (const auto& [offset, width] : fields)
            if (body + offset + width <= end)
                layout.fields.push_back({body + offset, width, false});
    };
    if (holdsAt(bytes, body, "\x01vorbis")) {
        fieldsAt({{7, 4}, {11, 1}, {12, 4}, {16, 4}, {20, 4}, {24, 4}, {28, 1}});
    } else if (holdsAt(bytes, body, "\x03vorbis")) {
        commentsOf(bytes, body + 7, end, layout);
    } else if (holdsAt(bytes, body, "\x05vorbis")) {
        // The number of codebooks comes before the first of them. The search below also ends when
        // nothing is found, since `npos` is greater than any `end`.
        fieldsAt({{7, 1}});
        // Each codebook begins with its sync, its dimensions and its count of entries.
        for (std::size_t book = bytes.find("BCV", body); book < end; book = bytes.find("BCV", book + 3))
            for (const auto& [offset, width] : {std::pair(3, 2), std::pair(5, 3), std::pair(8, 1)})
                if (book + offset + width <= end)
                    layout.fields.push_back({book + offset, width, false});
    } else if (holdsAt(bytes, body, "OpusHead")) {
        fieldsAt({{8, 1}, {9, 1}, {10, 2}, {12, 4}, {16, 2}, {18, 1}, {19, 1}, {20, 1}});
    } else if (holdsAt(bytes, body, "OpusTags")) {
        commentsOf(bytes, body + 8, end, layout);
    }
}

void oggLayout(std::string_view bytes, Layout& layout) {
    // A page has 27 fixed bytes, the last of which tells how many segment sizes follow.
    for (std::size_t at = 0; holdsAt(bytes, at, "OggS") && at + 27 <= bytes.size() && !isFull(layout);) {
        const std::size_t segments = static_cast<std::uint8_t>(bytes[at + 26]), body = at + 27 + segments;
        if (body > bytes.size())
            break;
        std::size_t bodyBytes = 0;
        for (std::size_t lacing = at + 27; lacing < body; ++lacing) {
            // The body's length is stored nowhere; it is the sum of the segment sizes. Sizes of
            // 255 and 10 make a body of 265 bytes. Each of them is a field too, since changing one
            // shifts where the page ends.
            bodyBytes += static_cast<std::uint8_t>(bytes[lacing]);
            layout.fields.push_back({lacing, 1, false});
        }
        const std::size_t next = advanced(body, bodyBytes, bytes.size());
        layout.units.push_back({at, next});
        layout.fields.push_back({at + 6, 8, false});
        layout.fields.push_back({at + 26, 1, false});
        oggHeaderOf(bytes, body, next, layout);
        // Looks for the next page instead of expecting it at `next`, so one bad size does not end
        // the walk. With none left, `at` becomes the file's size and the loop's test fails.
        at = std::min(bytes.find("OggS", next), bytes.size());
    }
}

/// The table directory and the head of each table.
void fontLayout(std::string_view bytes, Layout& layout) {
    layout.bigEndian = true;
    const Field tables{4, 2, true};
    layout.fields.push_back(tables);
    // The directory starts at 12 with 16 bytes for each table. The walk is bounded by the 16-bit
    // count and by the end of the file.
    for (std::size_t entry = 12, left = readNumber(bytes, tables); left > 0 && entry + 16 <= bytes.size();
         entry += 16, --left) {
        const Field offset{entry + 8, 4, true}, length{entry + 12, 4, true};
        layout.fields.push_back(offset);
        layout.fields.push_back(length);
        // Offsets count from the start of the file, so tables can come in any order and even share
        // bytes. A table that starts beyond the end becomes empty and gets no unit, but its two
        // directory fields stay.
        const std::size_t begin = advanced(0, readNumber(bytes, offset), bytes.size());
        const std::size_t end = advanced(begin, readNumber(bytes, length), bytes.size());
        if (end > begin) {
            layout.units.push_back({begin, end});
            addHead(layout, bytes, begin, end, 64);
        }
    }
}

bool isFont(std::string_view bytes) {
    // The first signature starts with a zero byte and needs `sv` to keep its length of four.
    return bytes.starts_with("\0\1\0\0"sv) || bytes.starts_with("OTTO") || bytes.starts_with("true");
}

// The caller must set the page's checksum field to zero first. The sum takes the highest bit
// first, starts at 0 and is not inverted at the end; zlib's `crc32` differs in all three, so it
// cannot stand in for this one.
std::uint32_t oggChecksum(std::string_view page) {
    // Built once, on the first call. Entry 1 shows the rule: seven shifts bring its bit to the
    // top, and the eighth drops it and leaves 0x04C11DB7.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t remainder = index << 24;
            for (int bit = 0; bit < 8; ++bit)
                remainder = remainder & 0x8000'0000 ? remainder << 1 ^ 0x04C1'1DB7 : remainder << 1;
            entries[index] = remainder;
        }
        return entries;
    }();
    std::uint32_t sum = 0;
    for (const char byte : page)
        sum = sum << 8 ^ table[(sum >> 24 ^ static_cast<std::uint8_t>(byte)) & 0xFF];
    return sum;
}

void mendPng(std::string& bytes) {
    for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        const std::uint64_t length = readNumber(bytes, {at, 4, true});
        // The loop's condition keeps this subtraction from wrapping. A chunk that claims more than
        // the file holds ends the repair, with the chunks before it already mended.
        if (length > bytes.size() - at - 12)
            return;
        const auto summed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The sum covers the type and the body, hence `length + 4`, but not the length field.
        writeNumber(bytes, {at + 8 + length, 4, true}, crc32(0, summed, static_cast<uInt>(length + 4)));
        at += 12 + length;
    }
}

void mendOgg(std::string& bytes) {
    for (std::size_t at = bytes.find("OggS"); at != std::string::npos && at + 27 <= bytes.size();
         at = bytes.find("OggS", at + 4)) {
        const std::size_t segments = static_cast<std::uint8_t>(bytes[at + 26]), body = at + 27 + segments;
        std::size_t end = body;
        // The limit keeps the sum inside the file when even the segment table is cut off.
        for (std::size_t lacing = at + 27; lacing < std::min(body, bytes.size()); ++lacing)
            end += static_cast<std::uint8_t>(bytes[lacing]);
        // A page that is not all there cannot be summed, so the repair ends here.
        if (end > bytes.size())
            return;
        const Field sum{at + 22, 4, false};
        // The field counts as zero in its own sum, so the old value must go before the new one is
        // worked out.
        writeNumber(bytes, sum, 0);
        writeNumber(bytes, sum, oggChecksum(std::string_view(bytes).substr(at, end - at)));
    }
}

/// A PNG's chunks of that type.
std::vector<Span> pngChunks(std::string_view bytes, std::string_view type) {
    std::vector<Span> chunks;
    for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        // Spans take in the whole chunk, length, type and checksum included; callers cut these off
        // themselves.
        const std::size_t next = advanced(at + 8, readNumber(bytes, {at, 4, true}) + 4, bytes.size());
        if (bytes.substr(at + 4, 4) == type)
            chunks.push_back({at, next});
        at = next;
    }
    return chunks;
}

} // namespace

std::string pngRows(std::string_view bytes) {
    constexpr std::size_t kMostRows = 4 << 20;
    if (!bytes.starts_with(kPngSignature))
        return {};
    std::string compressed;
    // The pixel data is one zlib stream that may be split over several chunks, so the bodies are
    // joined before unpacking. Of a chunk of 112 bytes, the 100 after the length and type are kept
    // and the checksum is dropped.
    for (const Span chunk : pngChunks(bytes, "IDAT"))
        compressed += bytes.substr(chunk.begin + 8, chunk.size() - std::min<std::size_t>(chunk.size(), 12));
    std::string rows(kMostRows, '\0');
    // Goes in as the room available and comes back as the number of bytes unpacked.
    uLongf size = rows.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                                  reinterpret_cast<const Bytef*>(compressed.data()), compressed.size());
    // Damaged data and rows of more than 4 MiB both give an empty string, the same as a file that
    // is no PNG.
    rows.resize(result == Z_OK ? size : 0);
    return rows;
}

std::string withPngRows(std::string_view bytes, std::string_view rows) {
    const std::vector<Span> chunks = pngChunks(bytes, "IDAT");
    // Without pixel data there is no place for the rows, so the file comes back unchanged.
    if (chunks.empty())
        return std::string(bytes);
    // With `compressBound` bytes of room, `compress` cannot run out of space.
    std::string compressed(compressBound(rows.size()), '\0');
    uLongf size = compressed.size();
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    compressed.resize(size);
    // The four zero bytes hold the place of the checksum until `mendPng` runs.
    std::string chunk = pngHead("IDAT", static_cast<std::uint32_t>(size), true) + compressed + std::string(4, '\0');
    std::string png(bytes.substr(0, chunks.front().begin));
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        // The new chunk goes in where the first old one stood. After that `exchange` has left an
        // empty string, so the other old ones are dropped and only the bytes between them are
        // copied.
        png += std::exchange(chunk, "");
        const std::size_t next = index + 1 < chunks.size() ? chunks[index + 1].begin : bytes.size();
        png += bytes.substr(chunks[index].end, next - chunks[index].end);
    }
    // Works on the whole file, so stale checksums in other chunks are mended as well.
    mendPng(png);
    return png;
}

// The bytes 1, 2 read as 258 in big-endian order and as 513 in little-endian. Bytes beyond the end
// count as zero in their place, so a big-endian field of four with only those two left gives
// 0x01020000.
std::uint64_t readNumber(std::string_view bytes, const Field& field) {
    std::uint64_t number = 0;
    for (int index = 0; index < field.bytes && field.at + index < bytes.size(); ++index) {
        const int shift = 8 * (field.bigEndian ? field.bytes - 1 - index : index);
        number |= std::uint64_t{static_cast<std::uint8_t>(bytes[field.at + index])} << shift;
    }
    return number;
}

// Puts each byte where `readNumber` looks for it. Only the low bytes of the value are kept, so 300
// in a field of one byte becomes 44, and the string never grows.
void writeNumber(std::string& bytes, const Field& field, std::uint64_t value) {
    for (int index = 0; index < field.bytes && field.at + index < bytes.size(); ++index) {
        const int shift = 8 * (field.bigEndian ? field.bytes - 1 - index : index);
        bytes[field.at + index] = static_cast<char>(value >> shift);
    }
}

// The ID3 test comes last because it does work: `id3Layout` adds the tag's units while the
// condition is evaluated and gives the place where the audio starts. FLAC may follow a tag or
// stand alone, and a tag followed by anything else is treated as MP3.
Layout layoutOf(std::string_view bytes) {
    Layout layout;
    if ((bytes.starts_with("RIFF") || bytes.starts_with("FORM")) && bytes.size() >= 12)
        riffLayout(bytes, layout);
    else if (bytes.starts_with(kPngSignature))
        pngLayout(bytes, layout);
    else if (bytes.starts_with("\xFF\xD8"))
        jpegLayout(bytes, layout);
    else if (bytes.starts_with("OggS"))
        oggLayout(bytes, layout);
    else if (isFont(bytes))
        fontLayout(bytes, layout);
    else if (const std::size_t audio = id3Layout(bytes, layout); holdsAt(bytes, audio, "fLaC"))
        flacLayout(bytes, audio, layout);
    else if (audio > 0 || isMp3Frame(bytes))
        mp3Layout(bytes, audio, layout);
    // Bytes of no known format give a layout without units or fields.
    return layout;
}

// Searches for a page anywhere, not just at the start, so an Ogg file whose first page has lost
// its signature still gets the others mended.
void mendChecksums(std::string& bytes) {
    if (bytes.starts_with(kPngSignature))
        mendPng(bytes);
    else if (bytes.find("OggS") != std::string::npos)
        mendOgg(bytes);
}

} // namespace quillan::fuzz
