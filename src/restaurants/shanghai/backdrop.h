#pragma once

namespace quillan {
class Kitchen;
}

namespace quillan::shanghai {

/// The counters and the dustbin, the tea houses on either side and the dragons that guard the grill.
void buildBackdrop(Kitchen& kitchen);

} // namespace quillan::shanghai
