#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/string_map.h"

namespace quillan {

/// The files that the game can see. This base sees none.
class Files {
public:
    virtual ~Files() = default;

    /// Whether a name is found through the search paths, or an absolute path exists. Any thread may ask.
    virtual bool exists(std::string_view) { return false; }
    /// The bytes of the file that `exists` finds; empty when there is none.
    virtual std::string read(std::string_view) { return {}; }
    virtual void setSearchPaths(std::vector<std::string>) {}
    /// The folder that the game may write to, with its closing slash.
    virtual std::string writablePath() { return {}; }
    /// A property list whose values are arrays of texts; empty when it is missing or garbled.
    virtual StringMap<std::vector<std::string>> readTextTable(std::string_view) { return {}; }
};

Files& files();
/// Hands in the platform's files, which the caller keeps alive; null takes them out again.
void setFiles(Files* source);

} // namespace quillan
