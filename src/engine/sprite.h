#pragma once

#include "engine/node.h"

namespace quillan {

/// A picture, anchored at its middle. A name that the assets lack gives an empty sprite of no size.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture = {});

    /// Changes the picture, and with it the size.
    void setTexture(std::string_view picture);
    const Picture* picture() const { return picture_; }
    /// Empty for an empty sprite.
    std::string_view pictureName() const { return picture_ ? std::string_view(picture_->name) : std::string_view(); }

    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    const Picture* picture_ = nullptr;
};

/// Shows its children only where its stencil is opaque or, inverted, only where it is not.
class ClippingNode : public Node {
public:
    explicit ClippingNode(std::string_view stencilPicture, bool inverted = false);

    /// A child that is never drawn. Move, scale and animate it to change the clip.
    Sprite* stencil() const { return stencil_; }
    std::optional<Clip> clip() const override;

private:
    Sprite* stencil_;
    bool inverted_;
};

} // namespace quillan
