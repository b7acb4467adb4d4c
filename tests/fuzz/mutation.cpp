#include "fuzz/mutation.h"

#include <algorithm>

#include "fuzz/layout.h"

namespace quillan::fuzz {
namespace {

/// Mutations that insert stop short of this, so that runs stay quick.
constexpr std::size_t kLargestFile = 4 << 20;

using Mutation = void (*)(std::string&, const Layout&, Random&);

constexpr std::uint64_t kEdgeValues[] = {0,
                                         1,
                                         2,
                                         0x7F,
                                         0x80,
                                         0xFF,
                                         0x100,
                                         0x7FFF,
                                         0x8000,
                                         0xFFFF,
                                         0x1'0000,
                                         0x7F'FFFF,
                                         0xFF'FFFF,
                                         0x7F7F'7F7F,
                                         0x7FFF'FFFF,
                                         0x8000'0000,
                                         0xFFFF'FFFF,
                                         0x7FFF'FFFF'FFFF'FFFF,
                                         ~std::uint64_t{0}};

std::size_t below(Random& random, std::size_t range) {
    return static_cast<std::size_t>(random.below(static_cast<int>(std::min<std::size_t>(range, INT32_MAX))));
}

template <class Items>
const auto& oneOf(const Items& items, Random& random) {
    return items[below(random, std::size(items))];
}

/// There must be one.
Span unitOf(const std::string& bytes, const Layout& layout, Random& random) {
    const Span unit = oneOf(layout.units, random);
    return {std::min(unit.begin, bytes.size()), std::min(unit.end, bytes.size())};
}

/// The whole file half the time, else one of its units.
Span aimedAt(const std::string& bytes, const Layout& layout, Random& random) {
    return layout.units.empty() || random.below(2) == 0 ? Span{0, bytes.size()} : unitOf(bytes, layout, random);
}

std::size_t placeIn(Span span, Random& random) {
    return span.begin + below(random, span.size());
}

/// An edge value, or one next to what the number was.
std::uint64_t edgeValue(std::uint64_t was, Random& random) {
    switch (random.below(6)) {
    case 0:
        return was + 1;
    case 1:
        return was - 1;
    case 2:
        return random.below(2) == 0 ? was * 2 : was / 2;
    default:
        return oneOf(kEdgeValues, random);
    }
}

bool hasRoomFor(const std::string& bytes, std::size_t more) {
    return bytes.size() + more <= kLargestFile;
}

void flipBits(std::string& bytes, const Layout& layout, Random& random) {
    const Span span = aimedAt(bytes, layout, random);
    for (int flips = 1 + random.below(4); flips > 0 && span.size() > 0; --flips)
        bytes[placeIn(span, random)] ^= static_cast<char>(1 << random.below(8));
}

void setBytes(std::string& bytes, const Layout& layout, Random& random) {
    const Span span = aimedAt(bytes, layout, random);
    if (span.size() == 0)
        return;
    // A digit changes the numbers that tags give as text, such as loop points.
    const char values[] = {
        0, 1, 0x7F, static_cast<char>(0x80), static_cast<char>(0xFF), static_cast<char>('0' + random.below(10))};
    const char value = oneOf(values, random);
    const std::size_t at = placeIn(span, random);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                std::min<std::size_t>(1 + random.below(4), span.end - at), value);
}

void setNumberAnywhere(std::string& bytes, const Layout& layout, Random& random) {
    const Span span = aimedAt(bytes, layout, random);
    if (span.size() == 0)
        return;
    const int widths[] = {1, 2, 3, 4, 8};
    const Field field{placeIn(span, random), oneOf(widths, random), layout.bigEndian != (random.below(4) == 0)};
    writeNumber(bytes, field, edgeValue(readNumber(bytes, field), random));
}

void setField(std::string& bytes, const Layout& layout, Random& random) {
    if (layout.fields.empty())
        return setNumberAnywhere(bytes, layout, random);
    const Field& field = oneOf(layout.fields, random);
    writeNumber(bytes, field, edgeValue(readNumber(bytes, field), random));
}

/// The file at a point, or a unit from a point to its end.
void cut(std::string& bytes, const Layout& layout, Random& random) {
    const Span span = aimedAt(bytes, layout, random);
    if (span.size() == 0)
        return;
    const std::size_t at = placeIn(span, random);
    bytes.erase(at, span.size() == bytes.size() ? std::string::npos : span.end - at);
}

/// Once or a few times, now and then scores of times; after itself, or before another unit.
void repeatUnit(std::string& bytes, const Layout& layout, Random& random) {
    if (layout.units.empty())
        return;
    const Span unit = unitOf(bytes, layout, random);
    const std::string copy = bytes.substr(unit.begin, unit.size());
    const std::size_t copies = random.below(8) == 0 ? 2 + below(random, 100) : 1 + below(random, 3);
    const std::size_t at = random.below(2) == 0 ? unit.end : unitOf(bytes, layout, random).begin;
    for (std::size_t made = 0; made < copies && hasRoomFor(bytes, copy.size()); ++made)
        bytes.insert(at, copy);
}

void repeatRange(std::string& bytes, const Layout& /*layout*/, Random& random) {
    if (bytes.empty())
        return;
    const std::size_t from = below(random, bytes.size());
    const std::string copy = bytes.substr(from, 1 + below(random, std::min<std::size_t>(256, bytes.size() - from)));
    bytes.insert(below(random, bytes.size() + 1), copy);
}

void dropUnit(std::string& bytes, const Layout& layout, Random& random) {
    if (layout.units.empty())
        return;
    const Span unit = unitOf(bytes, layout, random);
    bytes.erase(unit.begin, unit.size());
}

void insertBytes(std::string& bytes, const Layout& /*layout*/, Random& random) {
    const std::size_t count = 1 + below(random, 32);
    const bool same = random.below(2) == 0;
    std::string inserted;
    for (std::size_t made = 0; made < count; ++made)
        inserted += static_cast<char>(same && made > 0 ? inserted.front() : random.below(256));
    bytes.insert(below(random, bytes.size() + 1), inserted);
}

/// One of the format's own kinds, of a few bytes, most of them small numbers so that counts in it stay near their
/// edges; its length as it is, or an edge value. It goes between two units.
void insertMadeUpUnit(std::string& bytes, const Layout& layout, Random& random) {
    if (layout.unitNames.empty() || layout.units.empty())
        return insertBytes(bytes, layout, random);
    std::string body(below(random, 48) + layout.unitTrailer, '\0');
    for (char& byte : body)
        byte = static_cast<char>(random.below(4) == 0 ? random.below(256) : random.below(3));
    const std::uint64_t claimed = random.below(2) == 0 ? body.size() - layout.unitTrailer : edgeValue(0, random);
    const std::string unit =
        layout.unitHead(oneOf(layout.unitNames, random), static_cast<std::uint32_t>(claimed), layout.bigEndian) + body;
    const Span beside = unitOf(bytes, layout, random);
    bytes.insert(random.below(2) == 0 ? beside.begin : beside.end, unit);
}

/// On the rows that a PNG's data inflates to, deflated anew after, one of the mutations that know no format; on
/// any other file, one of those.
void changeRows(std::string& bytes, const Layout& layout, Random& random) {
    constexpr Mutation kBlind[] = {flipBits, setBytes, setNumberAnywhere, cut, repeatRange, insertBytes};
    std::string rows = pngRows(bytes);
    if (rows.empty())
        return oneOf(kBlind, random)(bytes, layout, random);
    oneOf(kBlind, random)(rows, Layout{}, random);
    bytes = withPngRows(bytes, rows);
}

/// Those that know the format come more than once, so that they are drawn more often.
constexpr Mutation kMutations[] = {flipBits,    flipBits,  setBytes,    setNumberAnywhere, setField,
                                   setField,    setField,  cut,         repeatUnit,        repeatUnit,
                                   repeatRange, dropUnit,  insertBytes, insertMadeUpUnit,  insertMadeUpUnit,
                                   changeRows,  changeRows};

} // namespace

std::string mutated(std::string bytes, Random& random) {
    for (int count = 1 + random.below(4); count > 0; --count)
        oneOf(kMutations, random)(bytes, layoutOf(bytes), random);
    if (random.below(8) != 0)
        mendChecksums(bytes);
    return bytes;
}

} // namespace quillan::fuzz
