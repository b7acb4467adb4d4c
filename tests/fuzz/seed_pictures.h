#pragma once

#include <filesystem>

namespace quillan::fuzz {

/// Writes small pictures of every kind that libpng and libjpeg make, each through the library itself, into
/// `folder`/png and `folder`/jpeg.
void writeSeedPictures(const std::filesystem::path& folder);

} // namespace quillan::fuzz
