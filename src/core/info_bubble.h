#pragma once

#include "core/ms_sprite.h"
#include "engine/label.h"

namespace quillan {

struct BubbleStyle {
    const char* picture;
    /// Where its tail points.
    Vec2 anchor;
    /// The text's box is this much narrower than the picture, and this share of its height.
    float textMargin;
    float textHeightShare;
    Vec2 textOffset;
    int globalDepth = 0;
};

/// Opens to the right of its point.
inline constexpr BubbleStyle kSideBubble{"NewDUInfoBG.png", {0, 0.2f}, 40, 1 / 1.5f, {10, 0}};
/// Hangs below its point.
inline constexpr BubbleStyle kHangingBubble{"LSInfoPopup.png", {0.5f, 1}, 36, 0.66f, {0, -6}};

/// A short explanation that pops up for two seconds. A new one replaces the one that shows.
class InfoBubble : public MSSprite {
public:
    explicit InfoBubble(const BubbleStyle& style);

    /// The text is shown as it is given, untranslated.
    void ShowInfoPopup(Vec2 point, std::string_view text, bool flipped = false);
    void HideInfoPopup();
    Label* label() const { return label_; }

private:
    Label* label_;
};

/// Adds a bubble above the screen's own contents.
InfoBubble* createInfo(Node* screen, const BubbleStyle& style = kSideBubble);

} // namespace quillan
