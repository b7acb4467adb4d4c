#include "core/route.h"

#include "engine/director.h"

namespace quillan {

void SceneRoute::go(float fadeSeconds) const {
    if (factory_)
        director().replaceScene(factory_(), fadeSeconds);
}

} // namespace quillan
