#include "platform/storage/disk_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "platform/storage/property_list.h"

namespace quillan {
namespace {

constexpr std::string_view kTranslationTable = "MultiLanguage.plist";

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

} // namespace

bool DiskFiles::exists(std::string_view name) {
    return !locate(name).empty();
}

std::string DiskFiles::read(std::string_view name) {
    const std::string path = locate(name);
    if (path.empty())
        return {};
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void DiskFiles::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(searchPathsMutex_);
    searchPaths_ = std::move(paths);
}

std::string DiskFiles::writablePath() {
    return withSlash(sources_.writableFolder);
}

TextTable DiskFiles::readTextTable(std::string_view name) {
    if (const std::string path = locate(name); !path.empty()) {
        if (auto table = parseTextTable(read(name)))
            return std::move(*table);
        logWarning(path + " is not a property list and is passed over");
    }
    return name == kTranslationTable ? parseTextTable(sources_.builtInTranslations).value_or(TextTable{}) : TextTable{};
}

std::string DiskFiles::locate(std::string_view name) {
    if (name.starts_with('/'))
        return isFile(std::string(name)) ? std::string(name) : std::string();

    const auto foundIn = [name](const std::string& folder) {
        return !folder.empty() && isFile(withSlash(folder).append(name));
    };
    if (foundIn(sources_.assetsFolder))
        return withSlash(sources_.assetsFolder).append(name);
    const std::lock_guard lock(searchPathsMutex_);
    for (const std::string& folder : searchPaths_)
        if (foundIn(folder))
            return withSlash(folder).append(name);
    return {};
}

} // namespace quillan
