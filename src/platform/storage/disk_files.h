#pragma once

#include <mutex>

#include "engine/files.h"

namespace quillan {

/// The files on disk, backed by what is built into the program.
class DiskFiles : public Files {
public:
    struct Sources {
        /// Searched before the search paths, whatever becomes of those. May be empty.
        std::string assetsFolder;
        std::string writableFolder;
        /// The translation table to use when the disk has none, or a garbled one.
        std::string_view builtInTranslations;
    };

    explicit DiskFiles(Sources sources) : sources_(std::move(sources)) {}

    bool exists(std::string_view name) override;
    OpenedFile open(std::string_view name) override;
    void setSearchPaths(std::vector<std::string> paths) override;
    std::string writablePath() override;
    StringMap<std::vector<std::string>> readTextTable(std::string_view name) override;

private:
    /// Empty when the name is not on disk.
    std::string locate(std::string_view name);

    const Sources sources_;
    std::mutex searchPathsMutex_;
    std::vector<std::string> searchPaths_;
};

} // namespace quillan
