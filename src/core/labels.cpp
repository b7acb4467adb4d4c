/*
 * Creates labels in two steps: the first picks font and box by the current language, the second
 * applies alignment, colour and effects alike for all languages. Captions take the same path, with
 * a box worked out from the button's size.
 */
#include "core/labels.h"

#include "records/language.h"

namespace quillan {
namespace {

/// The system font runs larger than the game font.
constexpr float kForeignBoxShare = 0.95f;

Label* addTranslated(Node* parent, std::string_view key, const LabelStyle& style) {
    const Placement placement{.at = style.at,
                              .depth = style.depth,
                              .anchor = style.anchor,
                              .hidden = style.hidden,
                              .globalDepth = style.globalDepth};
    // The style's own font and line spacing are not used here. A box of 500 by 50 becomes 475 by
    // 47.5.
    if (LanguageID != kEnglish) {
        const Size box{style.box.width * kForeignBoxShare, style.box.height * kForeignBoxShare};
        return parent->add<Label>(placement, MultiLanguage(key), kSystemFont, style.size, box);
    }
    Label* label = parent->add<Label>(placement, MultiLanguage(key), style.font, style.size, style.box);
    label->setLineSpacing(style.lineSpacing);
    return label;
}

} // namespace

Label* createLabelTTF(Node* parent, std::string_view key, const LabelStyle& style) {
    Label* label = addTranslated(parent, key, style);
    label->setAlignment(style.align, style.verticalAlign);
    label->setTextColor(style.color);
    // A style that names no outline has width 0, and one without a shadow has alpha 0, so neither
    // is set.
    if (style.outline.width > 0)
        label->setOutline(style.outline.color, style.outline.width);
    if (style.shadow.color.a > 0)
        label->setShadow(style.shadow.color, style.shadow.offset);
    return label;
}

Label* addCaption(Node* button, std::string_view key, float size, Size margin, Vec2 offset) {
    // A button of 200 by 90 with a margin of {40, 30} leaves a box of 160 by 60.
    const Size box{button->width() - margin.width, button->height() - margin.height};
    return createLabelTTF(button, key, {.size = size, .box = box, .at = button->centre() + offset});
}

} // namespace quillan
