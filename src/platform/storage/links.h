#pragma once

#include <filesystem>

namespace quillan {

/// Where `path` leads through every link on the way, each relative one taken from its own link's folder: `path` itself
/// when it is no link. The file at the end need not be there. Throws `std::filesystem::filesystem_error` for a loop, or
/// a link that cannot be read.
std::filesystem::path endOfLinks(const std::filesystem::path& path);

} // namespace quillan
