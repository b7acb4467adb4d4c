#include "platform/shell/cloud_storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "engine/format.h"
#include "engine/log.h"
#include "platform/storage/links.h"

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

// A draft is named "<document>.draft-" and letters, such as no file of the user's is likely to be named. Its writer
// holds a lock on it until it is renamed or removed, and the system drops that lock when the writer dies: so a draft
// that can be locked is one that a killed game left.
constexpr const char* kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;
constexpr int kDraftTries = 100;

std::string draftLetters() {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    while (letters.size() < kDraftLetters)
        letters += kLetters[pick(random)];
    return letters;
}

bool isDraftOf(const std::string& document, const std::string& name) {
    const std::string prefix = document + kDraftMark;
    const auto letter = [](unsigned char character) { return std::isalnum(character); };
    return name.size() == prefix.size() + kDraftLetters && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), letter);
}

bool isSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void removeIfDead(const std::string& draft) {
    const int file = open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat opened {};
    struct stat named {};
    // Under the lock, the name is looked at again: its writer may have renamed the draft to the document since.
    if (flock(file, LOCK_EX | LOCK_NB) == 0 && fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) &&
        lstat(draft.c_str(), &named) == 0 && isSameFile(opened, named))
        unlink(draft.c_str());
    close(file);
}

void removeDeadDrafts(const fs::path& document) {
    const fs::path folder = document.has_parent_path() ? document.parent_path() : ".";
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (isDraftOf(document.filename().string(), entry->path().filename().string()))
            removeIfDead(entry->path().string());
    }
}

bool isLinked(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && status.st_nlink > 0;
}

/// A new draft beside DOCUMENT that this process holds locked, or -1. Its name goes into DRAFT.
int openDraft(const std::string& document, mode_t mode, std::string& draft) {
    for (int tries = 0; tries < kDraftTries; ++tries) {
        draft = document + kDraftMark + draftLetters();
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file < 0 && errno == EEXIST)
            continue;
        if (file < 0)
            return -1;
        if (flock(file, LOCK_EX) != 0) {
            unlink(draft.c_str());
            close(file);
            return -1;
        }
        if (isLinked(file))
            return file;
        // Another write took it for a dead draft in the moment before it was locked, and removed it.
        close(file);
    }
    return -1;
}

/// As far as the process may, the draft is given the document's owner, group and mode. Only root may give a file
/// away, and anyone a group of their own; a folder without modes of its own refuses them all, and is still written.
void keepAccess(int draft, const struct stat& document) {
    if (fchown(draft, document.st_uid, document.st_gid) != 0)
        std::ignore = fchown(draft, static_cast<uid_t>(-1), document.st_gid);
    // After the owner, which may clear the set-id bits.
    std::ignore = fchmod(draft, document.st_mode & 07777);
}

/// Writes beside the file that PATH leads to and renames over it, so that a reader or a crash meets the old file or the
/// new one, and a link stays a link.
bool replaceFile(const std::string& path, const std::string& text) {
    std::string document;
    try {
        document = endOfLinks(path).string();
    } catch (const fs::filesystem_error&) {
        return false;
    }
    struct stat old {};
    const bool replacing = lstat(document.c_str(), &old) == 0;
    // Only a regular file is replaced: never a device or a FIFO that a link leads to.
    if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT)
        return false;
    removeDeadDrafts(document);
    std::string draft;
    // A new document is made as any new file of the user's is; a draft of an old one opens to no one else until it has
    // the old one's access.
    const int file = openDraft(document, replacing ? 0600 : 0666, draft);
    if (file < 0)
        return false;
    if (replacing)
        keepAccess(file, old);
    const bool replaced = ::write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0 &&
                          std::rename(draft.c_str(), document.c_str()) == 0;
    if (!replaced)
        unlink(draft.c_str());
    // Only now does the lock go, once the draft is the document or is gone.
    close(file);
    return replaced;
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
