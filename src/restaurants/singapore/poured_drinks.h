#pragma once

// The drinks that a travelling tool pours glass by glass.

namespace quillan {
class Kitchen;
}

namespace quillan::singapore {

void createPinkJuice(Kitchen& kitchen);
void createNitroCocktail(Kitchen& kitchen);

} // namespace quillan::singapore
