#pragma once

#include "platform/art/effects.h"
#include "platform/art/placement.h"
#include "platform/art/shape.h"

namespace quillan::art {

bool isShape(std::string_view kind);
/// Whether it is a shape given by its points.
bool isPathShape(std::string_view kind);

/// Takes the options that any layer may have.
Effects takeEffects(Command& command);
/// Takes the layer's colour; white when it has none.
Gradient takeFill(Command& command);
/// Takes all that describes a shape. A shape draws its own outline and blur, so they leave the effects.
Shape takeShape(Command& command, const Placement& placement, Effects& effects);
std::optional<Rgba> takeColor(Command& command, std::string_view option);

} // namespace quillan::art
