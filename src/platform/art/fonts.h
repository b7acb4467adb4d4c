#pragma once

#include <memory>
#include <string>

#include "engine/string_map.h"
#include "platform/art/mipmap.h"

namespace quillan::art {

/// Letters and emoji. A font file is opened when it is first needed, and each glyph is drawn only once.
class Fonts {
public:
    /// At font size 1. Capitals stand in the middle of the line.
    static constexpr float kLineHeight = 1.1f;

    Fonts();
    ~Fonts();

    /// At font size 1. Any font but one that `files()` offers is the built-in one.
    float width(std::string_view font, std::string_view text);
    /// Draws in white; `toPixels` maps the line's box at font size 1.
    void draw(Surface& surface, std::string_view font, std::string_view text, const Affine& toPixels);
    /// Whether the built-in font has every character of the text.
    bool covers(std::string_view text);
    /// Null when the emoji font lacks it.
    std::shared_ptr<const Mipmap> emoji(std::string_view text);

private:
    class Face;
    struct Glyph;

    const Glyph& glyph(std::string_view font, char32_t character);
    /// Null when no built-in face has the character.
    const Glyph* builtInGlyph(char32_t character);
    Face* replacementFor(std::string_view font);

    /// In order of preference.
    std::vector<std::unique_ptr<Face>> builtIn_;
    std::unique_ptr<Face> emojiFace_;
    StringMap<std::unique_ptr<Face>> replacements_;
    StringMap<std::shared_ptr<const Mipmap>> emoji_;
};

} // namespace quillan::art
