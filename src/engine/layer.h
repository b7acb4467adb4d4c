#pragma once

#include "engine/node.h"

namespace quillan {

/// A node as large as the screen. Its position is that of its lower-left corner, and it scales about its middle.
class Layer : public Node {
public:
    Layer();
};

/// The root of all that is on screen.
class Scene : public Layer {};

/// A scene whose only child is a new T.
template <class T, class... Arguments>
std::unique_ptr<Scene> sceneOf(Arguments&&... arguments) {
    auto scene = std::make_unique<Scene>();
    scene->add<T>({}, std::forward<Arguments>(arguments)...);
    return scene;
}

/// A rectangle of one colour, whose alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, Size size = kScreen);
    void draw(Canvas& canvas, const Brush& brush) const override;
};

/// Shows one of its pages at a time. Its other children always show.
class MultiplexLayer : public Layer {
public:
    /// The first page starts out showing.
    Layer* addPage(int depth = 0);
    void switchTo(int index);

private:
    std::vector<Layer*> pages_;
};

/// Moves each of its planes at a rate of its own.
class ParallaxNode : public Node {
public:
    /// A plane stands at `offset` plus this node's position times `ratio`.
    Layer* addPlane(Vec2 ratio, Vec2 offset = {}, int depth = 0);
    void scrollTo(Vec2 position);

private:
    void update(float) override { scrollTo(position()); }

    struct Plane {
        Layer* layer;
        Vec2 ratio;
        Vec2 offset;
    };
    std::vector<Plane> planes_;
};

} // namespace quillan
