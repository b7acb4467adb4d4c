#pragma once

#include "engine/particles.h"
#include "platform/art/picture_store.h"

namespace quillan::art {

/// Builds the style of a ".plist" row.
ParticleStyle readParticles(Passage body, const Scope& scope, PictureStore& pictures);

} // namespace quillan::art
