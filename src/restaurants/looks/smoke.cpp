/*
 * Puts two particle systems at one spot and lets the slot's events run each, even if another node
 * carries them.
 */
#include "restaurants/looks/smoke.h"

namespace quillan {

void showSmoke(Station* slot, const SmokeLook& look) {
    Node* parent = look.parent ? look.parent : slot;
    emit(slot, look.whiteDuring, addParticles(parent, look.white, look.at, look.depth));
    emit(slot, kWhileBurnt, addParticles(parent, look.black, look.at, look.depth));
}

} // namespace quillan
