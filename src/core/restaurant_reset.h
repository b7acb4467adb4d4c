#pragma once

namespace quillan {

/// Takes the running restaurant back to its first visit: levels, stars, lessons, items and achievements. It stays open,
/// and the wallet, boosters and outfits are untouched.
void ResetTruck(int country, int truck);

} // namespace quillan
