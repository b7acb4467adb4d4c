/*
 * Lays out and draws text. Changes to the text, box or line spacing drop the cached layout, and
 * layout() rebuilds it by wrapping at the full size and then, if a box is too small, searching for
 * a smaller one. Colours and alignment are applied only while drawing, so they leave the cache
 * alone. Text metrics come from the assets, which must be available before anything is measured.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

namespace quillan {

Label::Label(std::string_view text, std::string_view font, float fontSize, Size box)
    : text_(text), font_(font), fontSize_(fontSize), box_(box) {
    setAnchor({0.5, 0.5});
    changed();
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    changed();
}

void Label::setBox(Size box) {
    box_ = box;
    changed();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

void Label::setLineSpacing(float points) {
    lineSpacing_ = points;
    changed();
}

void Label::setOutline(Color color, float width) {
    outline_ = color;
    outlineWidth_ = width;
}

void Label::setShadow(Color color, Vec2 offset) {
    shadow_ = color;
    shadowOffset_ = offset;
}

void Label::changed() {
    layout_.reset();
    // Without a box the size is the text's extent, so the layout is worked out at once; with one
    // it can wait.
    setSize(box_.isEmpty() ? layout().extent : box_);
}

const Label::Layout& Label::layout() const {
    if (layout_)
        return *layout_;
    const auto fits = [this](const Layout& tried) {
        return box_.isEmpty() || (tried.extent.width <= box_.width && tried.extent.height <= box_.height);
    };
    layout_ = wrap(fontSize_);
    if (fits(*layout_))
        return *layout_;

    // Binary search over whole sizes between one taken as fitting and one known to be too large:
    // from 20 it tries 10, then 15 or 5. Size 1 is never tested, so it is used even if the text
    // still overflows.
    int fitting = 1;
    // Rounded up so that 20.5 can still try 20.
    int tooLarge = static_cast<int>(std::ceil(fontSize_));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(wrap(static_cast<float>(middle))) ? fitting : tooLarge) = middle;
    }
    layout_ = wrap(static_cast<float>(fitting));
    return *layout_;
}

Label::Layout Label::wrap(float fontSize) const {
    const auto widthOf = [&](std::string_view text) { return assets().measure(font_, text).width * fontSize; };
    Layout result{.fontSize = fontSize, .lineHeight = assets().measure(font_, " ").height * fontSize};
    // Extra spacing shrinks with the font: 4 points at size 20 become 2 at size 10.
    result.lineStep = result.lineHeight + lineSpacing_ * fontSize / fontSize_;

    bool startsLine = true;
    // Running up to and including the text's size gives empty text one line, and a closing newline
    // an empty last line.
    for (std::size_t begin = 0; begin <= text_.size();) {
        const std::size_t end = std::min(text_.find_first_of(" \n", begin), text_.size());
        const std::string word = text_.substr(begin, end - begin);
        // Before the first word startsLine is true, so back() is not called on an empty list.
        const std::string joined = startsLine ? word : result.lines.back().text + ' ' + word;
        const float width = widthOf(joined);
        // A word too wide for the box still gets a line of its own; the extent then exceeds the
        // box and makes layout() shrink the font. Empty words, from repeated blanks, neither wrap
        // nor join, so "a  b" is laid out with one blank.
        if (startsLine || (!box_.isEmpty() && width > box_.width && !word.empty()))
            result.lines.push_back({word, widthOf(word)});
        else if (!word.empty())
            result.lines.back() = {joined, width};
        result.extent.width = std::max(result.extent.width, result.lines.back().width);
        startsLine = end < text_.size() && text_[end] == '\n';
        begin = end + 1;
    }
    // The last line adds its height but no spacing: three lines of height 10 and step 12 take 34.
    result.extent.height = result.lineHeight + result.lineStep * static_cast<float>(result.lines.size() - 1);
    return result;
}

void Label::draw(Canvas& canvas, const Brush& brush) const {
    // Drawn first to lie beneath the text, with the outline in the shadow's colour too, so that it
    // has the full outlined shape.
    if (shadow_)
        drawLines(canvas, brush, shadowOffset_, *shadow_, *shadow_);
    drawLines(canvas, brush, {}, color_, outline_);
}

void Label::drawLines(Canvas& canvas, const Brush& brush, Vec2 offset, Color color, Color outline) const {
    const Layout& fitted = layout();
    // Both enumerations count the halves of the spare room that lie before the text.
    const float before = static_cast<float>(horizontal_) / 2;
    // The y axis points up, so this begins at the top, goes down by the share of spare room and
    // then by one line. With height 100, extent 40 and Centre, 30 is left above the text.
    float y = height() - (height() - fitted.extent.height) * static_cast<float>(vertical_) / 2 - fitted.lineHeight;
    for (const Line& line : fitted.lines) {
        const Affine place = Affine::of(Vec2{(width() - line.width) * before, y} + offset);
        // Empty lines draw nothing but still move y down.
        if (!line.text.empty())
            canvas.drawText({line.text, font_, fitted.fontSize, color, outline, outlineWidth_},
                            {brush.transform * place, brush.tint});
        y -= fitted.lineStep;
    }
}

} // namespace quillan
