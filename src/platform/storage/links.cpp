#include "platform/storage/links.h"

#include <system_error>

namespace quillan {
namespace {

namespace fs = std::filesystem;

/// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

} // namespace

fs::path endOfLinks(const fs::path& path) {
    fs::path file = path;
    for (int links = 0; fs::is_symlink(fs::symlink_status(file)); ++links) {
        if (links == kMostLinks)
            throw fs::filesystem_error("too many links", path,
                                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
        file = file.parent_path() / fs::read_symlink(file);
    }
    return file;
}

} // namespace quillan
