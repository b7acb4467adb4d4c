#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/art/rgba.h"

namespace quillan::art {

/// Reads "#f80", "red" or "red-20/50".
std::optional<Rgba> readColor(std::string_view text);
/// Reads "yellow>red", or a single colour. Empty when it is malformed.
std::vector<Rgba> readGradient(std::string_view text);

} // namespace quillan::art
