#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan::melbourne {

/// The sprites of the shapers, their plates, the two gelatos and the syrup.
void createSpaghetti(Kitchen& kitchen);

/// A gelato takes the first free plate and the first free shaper, which presses it and then fills that plate.
/// Events: Used on the gelato; Started, Cooked and Emptied on the shaper; Loading, Cooked, Taken and Emptied on the
/// plate.
void installShapers(Kitchen& kitchen);

} // namespace quillan::melbourne
