#pragma once

#include "engine/node.h"

namespace quillan {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Text, anchored at its middle. In a box it wraps at blanks and shrinks until it fits; without one it is as large as
/// its text.
class Label : public Node {
public:
    Label(std::string_view text, std::string_view font, float fontSize, Size box = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setLineSpacing(float points);
    void setTextColor(Color color) { color_ = color; }
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset = {2, -2});

    /// The font size after shrinking.
    float fittedSize() const { return layout().fontSize; }
    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    struct Line {
        std::string text;
        float width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float fontSize = 0;
        float lineHeight = 0;
        float lineStep = 0;
        Size extent;
    };

    void changed();
    const Layout& layout() const;
    Layout wrap(float fontSize) const;
    void drawLines(Canvas& canvas, const Brush& brush, Vec2 offset, Color color, Color outline) const;

    std::string text_;
    std::string font_;
    float fontSize_;
    Size box_;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    float lineSpacing_ = 0;
    Color color_;
    Color outline_;
    float outlineWidth_ = 0;
    std::optional<Color> shadow_;
    Vec2 shadowOffset_;
    /// Worked out when first drawn, so that a label nobody looks at costs nothing.
    mutable std::optional<Layout> layout_;
};

} // namespace quillan
