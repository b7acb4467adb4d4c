/*
 * Draws a picture found by name among the assets, and clips a node's children to the shape of such
 * a picture.
 */
#include "engine/sprite.h"

namespace quillan {

Sprite::Sprite(std::string_view picture) {
    setAnchor({0.5, 0.5});
    setTexture(picture);
}

void Sprite::setTexture(std::string_view picture) {
    picture_ = picture.empty() ? nullptr : assets().picture(picture);
    setSize(picture_ ? picture_->size : Size{});
}

void Sprite::draw(Canvas& canvas, const Brush& brush) const {
    if (picture_ && !picture_->blank)
        canvas.drawPicture(*picture_, {{}, picture_->size}, brush);
}

ClippingNode::ClippingNode(std::string_view stencilPicture, bool inverted)
    : stencil_(add<Sprite>({.hidden = true}, stencilPicture)), inverted_(inverted) {}

// Built afresh from the stencil on each call, so moving, scaling or retexturing the hidden sprite
// changes the clip.
std::optional<Clip> ClippingNode::clip() const {
    return Clip{stencil_->transform(), stencil_->size(), stencil_->picture(), inverted_};
}

} // namespace quillan
