#pragma once

namespace quillan {
class Kitchen;
}

namespace quillan::italy {

/// The cones, the two tubs of cream and the toppings.
void createGelato(Kitchen& kitchen);

} // namespace quillan::italy
