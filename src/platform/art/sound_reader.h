#pragma once

#include "platform/art/pcm.h"
#include "platform/art/scope.h"

namespace quillan::art {

/// Generates the sound of a ".mp3" row.
Pcm readSound(Passage body, const Scope& scope);

} // namespace quillan::art
