#pragma once

namespace quillan {

/// Leaves for a practice run of the running restaurant, in which every customer orders this dish.
void startPractice(int dish);

} // namespace quillan
