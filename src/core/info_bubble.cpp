/*
 * Keeps one sprite with one label for reuse: showing sets the place and text and runs a sequence
 * that opens, waits and hides. While hidden, the bubble stays in the tree at scale 0 and in the
 * parked position.
 */
#include "core/info_bubble.h"

#include "core/labels.h"
#include "engine/actions.h"

namespace quillan {
namespace {

constexpr int kBubbleDepth = 500;
constexpr float kSecondsShown = 2;
constexpr Color kTextColor{0, 78, 171};

} // namespace

InfoBubble::InfoBubble(const BubbleStyle& style) : MSSprite(style.picture) {
    label_ = createLabelTTF(this, "",
                            {.size = 40,
                             .box = {width() - style.textMargin, height() * style.textHeightShare},
                             .at = centre() + style.textOffset,
                             .color = kTextColor});
    setAnchor(style.anchor);
    setGlobalDepthOfTree(style.globalDepth);
    HideInfoPopup();
}

void InfoBubble::ShowInfoPopup(Vec2 point, std::string_view text, bool flipped) {
    // Stops the countdown of an earlier text, which would otherwise close this one too soon, and
    // returns the scale to 0 for the opening.
    HideInfoPopup();
    setPosition(point);
    setFlipX(flipped);
    label_->setText(text);
    run(act::sequence({act::ease(Ease::BackOut, act::scaleTo(0.1f, 1)), act::delay(kSecondsShown),
                       act::call([this] { HideInfoPopup(); })}));
}

void InfoBubble::HideInfoPopup() {
    stopActions();
    setScale(0);
    setFlipX(false);
    setPosition(kParked);
}

InfoBubble* createInfo(Node* screen, const BubbleStyle& style) {
    return screen->add<InfoBubble>({.depth = kBubbleDepth}, style);
}

} // namespace quillan
