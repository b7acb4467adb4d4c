#pragma once

#include <string>

#include "platform/render/image.h"

namespace quillan {

/// Saves an opaque image, or throws std::runtime_error.
void savePng(const Image& image, const std::string& path);

} // namespace quillan
