#include "platform/art/fonts.h"

#include <SDL_ttf.h>
#include <bit>
#include <optional>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/art/effects.h"

namespace quillan::art {
namespace {

constexpr const char* kRoundedFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kGlyphPixels = 128;
/// The game draws Latin, Cyrillic and Greek, whose fonts take a megabyte or two; the largest fonts that there are,
/// which cover Chinese, Japanese and Korean too, about 20 MB.
constexpr std::size_t kLargestFontFile = 24 << 20;
/// The only size that the emoji font has.
constexpr int kEmojiPixels = 109;
constexpr std::size_t kMostEmojiKept = 64;
/// Every face is scaled to this, so that they mix and a label is as large in any of them.
constexpr float kCapitalHeight = 0.68f;
constexpr float kBaseline = (Fonts::kLineHeight - kCapitalHeight) / 2;
/// Even the bold cut of the rounded font is thin for a game, so its strokes are widened by this many pixels a side.
constexpr int kExtraWeight = 2;
/// The game scales a face so that its capitals are of one height, which makes its size. No line or glyph of a real font
/// spans twice that size, or twice the size that the face is drawn at; a face or glyph that spans more than this many
/// times either is drawn from a file that is no real font, and its bitmaps could take gigabytes.
constexpr int kFarBeyondTheSize = 3;
constexpr SDL_Color kInk{255, 255, 255, 255};

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3f);
        else
            characters += byte & (0x7f >> leadingOnes);
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    std::string bytes;
    int leadingOnes = 1;
    // Garbled text decodes to numbers of up to 32 bits, and the first byte has room for at most six bytes in all.
    for (; character >= (0x40u >> leadingOnes) && leadingOnes < 6; character >>= 6, ++leadingOnes)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (character & 0x3f)));
    return static_cast<char>(0xff << (8 - leadingOnes) | character) + bytes;
}

Bitmap thickened(const Bitmap& ink, int by) {
    if (by == 0 || ink.isEmpty())
        return ink;
    Surface surface(PixelRect{0, 0, ink.width, ink.height}.grown(by));
    Mipmap(ink).draw(surface, {});
    addOutline(surface, Rgba::grey(1), static_cast<float>(by));
    return surface.toBitmap();
}

} // namespace

struct Fonts::Glyph {
    float advance = 0;
    Mipmap ink{Bitmap{}};
    /// From the pixels of its ink to the pen's place on the baseline.
    Affine placement;
};

class Fonts::Face {
public:
    /// From its bytes, or else from the file that the name is the path of.
    Face(std::string name, std::string bytes, int pixels, int extraWeight = 0)
        : name_(std::move(name)), bytes_(std::move(bytes)), extraWeight_(extraWeight) {
        TTF_Init();
        font_ = bytes_.empty()
                    ? TTF_OpenFont(name_.c_str(), pixels)
                    : TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, pixels);
        int capitalTop = pixels * 7 / 10;
        if (has('H'))
            TTF_GlyphMetrics32(font_, 'H', nullptr, nullptr, nullptr, &capitalTop, nullptr);
        pixelSize_ = kCapitalHeight / std::max(capitalTop, 1);
        reach_ = kFarBeyondTheSize * std::min(static_cast<float>(pixels), 1 / pixelSize_);
        // Every glyph's bitmap is at least a line tall.
        if (font_ && !(withinReach(capitalTop) && withinReach(TTF_FontHeight(font_)))) {
            TTF_CloseFont(font_);
            font_ = nullptr;
        }
        if (!font_ && bytes_.empty())
            logWarning("cannot open the font " + name_);
    }
    Face(const Face&) = delete;
    ~Face() {
        if (font_)
            TTF_CloseFont(font_);
        TTF_Quit();
    }

    /// False also when SDL_ttf measures the face far beyond the size that it is drawn at.
    bool isOpen() const { return font_; }
    bool has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_, character); }
    Bitmap render(const std::string& text) const {
        return trimmed(takeBitmap(TTF_RenderUTF8_Blended(font_, text.c_str(), kInk)));
    }

    /// Null when the face lacks the character, or draws it far beyond the size.
    Glyph* glyph(char32_t character) {
        if (const auto found = glyphs_.find(character); found != glyphs_.end())
            return found->second ? &*found->second : nullptr;
        std::optional<Glyph>& made = glyphs_[character];
        int left = 0, top = 0, advance = 0, width = 0, height = 0;
        if (!has(character) || TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, &advance) != 0 ||
            TTF_SizeUTF8(font_, encodeUtf8(character).c_str(), &width, &height) != 0)
            return nullptr;
        // SDL_ttf sizes a text as the bitmap that rendering it makes.
        if (!withinReach(width) || !withinReach(height)) {
            warnOfGlyphBeyondReach(character);
            return nullptr;
        }
        const Bitmap ink = trimmed(takeBitmap(TTF_RenderGlyph32_Blended(font_, character, kInk)));
        const Vec2 corner{left - extraWeight_, top - ink.height - extraWeight_};
        made = Glyph{advance * pixelSize_, Mipmap(thickened(ink, extraWeight_)),
                     Affine::of(corner * pixelSize_, {pixelSize_, pixelSize_})};
        return &*made;
    }

private:
    bool withinReach(int pixels) const { return pixels >= 0 && pixels <= reach_; }
    void warnOfGlyphBeyondReach(char32_t character) {
        // Once is enough to say that the file is no real font.
        if (!std::exchange(passedOver_, true))
            logWarning("the font " + name_ + " draws " + encodeUtf8(character) +
                       " far beyond its size; using the built-in one for it and for any other such character");
    }

    std::string name_;
    TTF_Font* font_ = nullptr;
    std::string bytes_;
    int extraWeight_;
    float pixelSize_ = 0;
    /// The most pixels that a line or a glyph of the face may span.
    float reach_ = 0;
    /// Whether a glyph was beyond reach.
    bool passedOver_ = false;
    /// Empty for a character that the face lacks or cannot draw.
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs_;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Face* Fonts::replacementFor(std::string_view font) {
    if (const auto found = replacements_.find(font); found != replacements_.end())
        return found->second.get();
    std::unique_ptr<Face>& face = replacements_[std::string(font)];
    FileBytes file = font.empty() ? FileBytes{} : files().read(font, kLargestFontFile);
    if (!file.bytes.empty())
        face = std::make_unique<Face>(std::string(font), std::move(file.bytes), kGlyphPixels);
    if ((face && !face->isOpen()) || !file.fault.empty()) {
        logWarning("cannot read the font " + std::string(font) + "; using the built-in one" +
                   (file.fault.empty() ? "" : ": " + file.fault));
        face.reset();
    }
    return face.get();
}

const Fonts::Glyph& Fonts::glyph(std::string_view font, char32_t character) {
    if (Face* replacement = replacementFor(font))
        if (const Glyph* found = replacement->glyph(character))
            return *found;
    static const Glyph gap{.advance = 0.4f};
    const Glyph* found = builtInGlyph(character);
    return found ? *found : gap;
}

const Fonts::Glyph* Fonts::builtInGlyph(char32_t character) {
    if (builtIn_.empty()) {
        builtIn_.push_back(std::make_unique<Face>(kRoundedFont, "", kGlyphPixels, kExtraWeight));
        builtIn_.push_back(std::make_unique<Face>(kFallbackFont, "", kGlyphPixels));
    }
    for (const auto& face : builtIn_)
        if (const Glyph* found = face->glyph(character))
            return found;
    return nullptr;
}

bool Fonts::covers(std::string_view text) {
    for (const char32_t character : decodeUtf8(text))
        if (!builtInGlyph(character))
            return false;
    return true;
}

float Fonts::width(std::string_view font, std::string_view text) {
    float total = 0;
    for (const char32_t character : decodeUtf8(text))
        total += glyph(font, character).advance;
    return total;
}

void Fonts::draw(Surface& surface, std::string_view font, std::string_view text, const Affine& toPixels) {
    Vec2 pen{0, kBaseline};
    for (const char32_t character : decodeUtf8(text)) {
        const Glyph& next = glyph(font, character);
        if (!next.ink.size().isEmpty())
            next.ink.draw(surface, toPixels * Affine::of(pen) * next.placement);
        pen.x += next.advance;
    }
}

std::shared_ptr<const Mipmap> Fonts::emoji(std::string_view text) {
    if (!emojiFace_)
        emojiFace_ = std::make_unique<Face>(kEmojiFont, "", kEmojiPixels);
    // The game has hundreds, and each screen needs few of them.
    if (emoji_.size() >= kMostEmojiKept && !emoji_.contains(text))
        emoji_.clear();
    const auto [entry, isNew] = emoji_.try_emplace(std::string(text));
    if (isNew && emojiFace_->has(decodeUtf8(text).front()))
        if (const Bitmap ink = emojiFace_->render(entry->first); !ink.isEmpty())
            entry->second = std::make_shared<const Mipmap>(ink);
    return entry->second;
}

} // namespace quillan::art
