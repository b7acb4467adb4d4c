#pragma once

#include "engine/layer.h"

namespace quillan {

/// The running level of the running restaurant. Null for a truck number that has no restaurant.
std::unique_ptr<Scene> createRestaurantScene();

} // namespace quillan
