/*
 * Builds the next scene with the stored factory; without a factory or a scene, the running one
 * stays.
 */
#include "core/route.h"

#include "engine/director.h"

namespace quillan {

bool SceneRoute::go(float fadeSeconds) const {
    std::unique_ptr<Scene> scene = factory_ ? factory_() : nullptr;
    if (!scene)
        return false;
    director().replaceScene(std::move(scene), fadeSeconds);
    return true;
}

} // namespace quillan
