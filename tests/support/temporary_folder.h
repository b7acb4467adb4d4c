#pragma once

#include <string>
#include <string_view>

namespace quillan {

/// A new, empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

    void write(std::string_view name, std::string_view contents) const;
    /// Empty when the file is missing.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

} // namespace quillan
