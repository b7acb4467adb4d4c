#pragma once

#include <functional>
#include <memory>

#include "engine/layer.h"

namespace quillan {

/// The way to a scene whose class the caller may not see. Until it leads somewhere, it opens nothing.
class SceneRoute {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    void leadTo(Factory factory) { factory_ = std::move(factory); }
    /// Replaces the running scene, and says whether there was one to replace it with.
    bool go(float fadeSeconds = 0) const;

private:
    Factory factory_;
};

/// The way to a popup or layer whose class the caller may not see; the caller knows it as an `Interface`.
template <class Interface, class... Arguments>
class Route {
public:
    using Opener = std::function<Interface*(Node* parent, const Placement&, Arguments...)>;

    /// To a class whose constructor takes the route's arguments.
    template <class T>
    void leadTo() {
        opener_ = [](Node* parent, const Placement& placement, Arguments... arguments) {
            return parent->add<T>(placement, arguments...);
        };
    }
    void leadTo(Opener opener) { opener_ = std::move(opener); }

    /// Adds it to the parent. Until the route leads somewhere, it opens nothing and gives null.
    Interface* open(Node* parent, const Placement& placement, Arguments... arguments) const {
        return opener_ ? opener_(parent, placement, arguments...) : nullptr;
    }

private:
    Opener opener_;
};

} // namespace quillan
