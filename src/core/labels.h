#pragma once

#include "engine/label.h"

namespace quillan {

inline constexpr std::string_view kGameFont = "OMNIBLACK_demo.otf";
/// Has the letters of all languages, which the game font lacks.
inline constexpr std::string_view kSystemFont = "Arial Rounded MT Bold";

struct Outline {
    Color color;
    float width = 0;
};

struct Shadow {
    Color color{0, 0, 0, 0};
    Vec2 offset{2, -2};
};

inline constexpr Outline kTitleOutline{{0, 92, 127}, 2};
/// Running text on a light panel.
inline constexpr Color kMessageBlue{21, 80, 130};

/// Unless it says otherwise, a label is white, in the game font, and centred in a box that is centred on `at`.
struct LabelStyle {
    float size = 30;
    /// The text wraps and shrinks to fit it.
    Size box;
    Vec2 at;
    Color color = kWhite;
    Outline outline;
    Shadow shadow;
    float lineSpacing = 0;
    HAlign align = HAlign::Centre;
    VAlign verticalAlign = VAlign::Centre;
    Vec2 anchor{0.5f, 0.5f};
    int depth = 0;
    int globalDepth = 0;
    bool hidden = false;
    std::string_view font = kGameFont;
};

/// Adds a label with the translation of an English text:
/// `createLabelTTF(panel, "Music", {.size = 30, .box = {150, 40}, .at = {179, 60}, .color = kMessageBlue})`.
Label* createLabelTTF(Node* parent, std::string_view key, const LabelStyle& style);

/// The white text on a button, in a box `margin` smaller than the button and `offset` from its middle:
/// `addCaption(button, "Yes", 40, {40, 30}, {0, 4})`.
Label* addCaption(Node* button, std::string_view key, float size, Size margin, Vec2 offset = {});

} // namespace quillan
