/*
 * Makes a uniquely named folder under the system's temporary directory, and writes and reads whole
 * files there in binary.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillan {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quillan-XXXXXX") {
    // Replaces the six X's in place, so path_ holds the real name afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view contents) const {
    std::ofstream(*this / name, std::ios::binary) << contents;
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ostringstream contents;
    contents << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return contents.str();
}

} // namespace quillan
