#include "platform/shell/cloud_storage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/format.h"
#include "engine/log.h"

namespace quillan {
namespace {

namespace fs = std::filesystem;
using Outcome = CloudRead::Outcome;

// Between these two lines each entry is one line, "key=value". The last line shows that the file is whole.
constexpr const char* kFirstLine = "Quillan cloud document 1";
constexpr const char* kLastLine = "end";

std::string toText(const CloudDocument& document) {
    std::string text = format("%s\n", kFirstLine);
    for (const auto& [key, value] : document)
        text += format("%s=%d\n", key.c_str(), value);
    return text + kLastLine + '\n';
}

bool addEntry(CloudDocument& document, const std::string& line) {
    const std::size_t equals = line.rfind('=');
    if (equals == std::string::npos)
        return false;
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(line.data() + equals + 1, last, document[line.substr(0, equals)]);
    return error == std::errc{} && end == last;
}

std::optional<CloudDocument> parse(std::istream& text) {
    std::string line;
    if (!std::getline(text, line) || line != kFirstLine)
        return std::nullopt;
    CloudDocument document;
    while (std::getline(text, line)) {
        if (line == kLastLine)
            return document;
        if (!addEntry(document, line))
            break;
    }
    return std::nullopt;
}

/// Writes beside the target and renames, so that a reader or a crash meets the old file or the new one.
bool replaceFile(const std::string& path, const std::string& text) {
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        return false;
    const bool written = ::write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

} // namespace

CloudRead MemoryCloud::read(const std::string& name) {
    const auto found = documents.find(name);
    return found == documents.end() ? CloudRead{Outcome::Missing} : CloudRead{Outcome::Found, found->second};
}

bool MemoryCloud::write(const std::string& name, const CloudDocument& document) {
    documents[name] = document;
    return true;
}

CloudRead CloudFolder::read(const std::string& name) {
    const auto path = pathOf(name);
    if (!path)
        return {Outcome::Failed};
    std::error_code error;
    if (!fs::exists(fs::symlink_status(*path, error)) && error == std::errc::no_such_file_or_directory)
        return {Outcome::Missing};
    std::ifstream file(*path);
    if (auto document = parse(file))
        return {Outcome::Found, std::move(*document)};
    logWarning(format("cannot read the cloud document %s, so it is neither loaded nor replaced", path->c_str()));
    return {Outcome::Failed};
}

bool CloudFolder::write(const std::string& name, const CloudDocument& document) {
    const auto path = pathOf(name);
    std::error_code error;
    fs::create_directories(folder_, error);
    if (path && replaceFile(*path, toText(document)))
        return true;
    logWarning(format("cannot write the cloud document %s to %s", name.c_str(), folder_.c_str()));
    return false;
}

std::optional<std::string> CloudFolder::pathOf(const std::string& name) const {
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (name.empty() || !std::ranges::all_of(name, plain))
        return std::nullopt;
    return folder_ + '/' + name + ".txt";
}

} // namespace quillan
