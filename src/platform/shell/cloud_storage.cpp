#include "platform/shell/cloud_storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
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

std::optional<CloudDocument> parse(const std::string& whole) {
    std::istringstream text(whole);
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

struct FileText {
    std::string text;
    /// Empty when the text is the whole file.
    std::string fault;
};

/// Up to LIMIT bytes from where FILE stands, or nothing when reading fails.
std::optional<std::string> readUpTo(int file, std::size_t limit) {
    std::string text(limit, '\0');
    std::size_t length = 0;
    while (length < limit) {
        const ssize_t count = ::read(file, text.data() + length, limit - length);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        length += count;
    }
    text.resize(length);
    return text;
}

/// Only a regular file is read, and no more of it than a document can hold: a device may never end, and a file of
/// /proc may hold more than its size says.
FileText readOpenDocument(int file) {
    constexpr std::size_t kLargest = CloudFolder::kLargestDocument;
    struct stat status {};
    if (fstat(file, &status) != 0)
        return {"", std::strerror(errno)};
    if (!S_ISREG(status.st_mode))
        return {"", "it is not a regular file"};
    const std::string tooLarge = format("it is over the %zu bytes that a document can hold", kLargest);
    if (status.st_size > static_cast<off_t>(kLargest))
        return {"", tooLarge};
    auto text = readUpTo(file, kLargest + 1);
    if (!text)
        return {"", std::strerror(errno)};
    if (text->size() > kLargest)
        return {"", tooLarge};
    return {std::move(*text), ""};
}

FileText readDocumentFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if there is none.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return {"", std::strerror(errno)};
    FileText read = readOpenDocument(file);
    close(file);
    return read;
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
    const FileText file = readDocumentFile(*path);
    if (file.fault.empty()) {
        if (auto document = parse(file.text))
            return {Outcome::Found, std::move(*document)};
    }
    logWarning(format("cannot read the cloud document %s%s%s, so it is neither loaded nor replaced", path->c_str(),
                      file.fault.empty() ? "" : ": ", file.fault.c_str()));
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
