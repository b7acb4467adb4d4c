#include "platform/shell/cloud_storage.h"

#include <acl/libacl.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <string_view>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "engine/format.h"
#include "engine/log.h"
#include "platform/storage/links.h"

namespace quillan {
namespace {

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

/// The file where a chain of links ended, opened anew through what was found there: a link swapped in since is not
/// followed.
FileText readDocumentFile(const LinkEnd& end) {
    if (!end.file)
        return {"", std::strerror(ENOENT)};
    // Opening a device may do anything, and a FIFO waits for a writer.
    if (!S_ISREG(end.status.st_mode))
        return {"", "it is not a regular file"};
    const int file = open(end.file.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

void removeIfDead(const Descriptor& folder, const char* draft) {
    const int file = openat(folder.get(), draft, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat opened {};
    struct stat named {};
    // Under the lock, the name is looked at again: its writer may have renamed the draft to the document since.
    if (flock(file, LOCK_EX | LOCK_NB) == 0 && fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) &&
        fstatat(folder.get(), draft, &named, AT_SYMLINK_NOFOLLOW) == 0 && isSameFile(opened, named))
        unlinkat(folder.get(), draft, 0);
    close(file);
}

void removeDeadDrafts(const Descriptor& folder, const std::string& document) {
    const int listed = openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed < 0 ? nullptr : fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    while (const dirent* entry = readdir(entries))
        if (isDraftOf(document, entry->d_name))
            removeIfDead(folder, entry->d_name);
    closedir(entries);
}

bool isLinked(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && status.st_nlink > 0;
}

/// A new draft beside DOCUMENT in FOLDER that this process holds locked, or -1. Its name goes into DRAFT.
int openDraft(const Descriptor& folder, const std::string& document, mode_t mode, std::string& draft) {
    for (int tries = 0; tries < kDraftTries; ++tries) {
        draft = document + kDraftMark + draftLetters();
        const int file = openat(folder.get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file < 0 && errno == EEXIST)
            continue;
        if (file < 0)
            return -1;
        // Whoever locked it first, another write that took it for a dead draft or another user who may read it, the
        // draft is not waited for: it goes, and another is tried.
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            const bool taken = errno == EWOULDBLOCK;
            unlinkat(folder.get(), draft.c_str(), 0);
            close(file);
            if (taken)
                continue;
            return -1;
        }
        if (isLinked(file))
            return file;
        // Another write took it for a dead draft in the moment before it was locked, and removed it.
        close(file);
    }
    return -1;
}

/// The access list goes too, so that a write gives no one access and takes it from no one. Where the old file has
/// none, the one that the folder gave the draft goes. A file system without lists has only the modes.
bool keepAccessList(int draft, const Descriptor& old) {
    const acl_t list = acl_get_file(old.path().c_str(), ACL_TYPE_ACCESS);
    if (!list)
        return errno == ENOTSUP;
    const bool kept = acl_set_fd(draft, list) == 0 || errno == ENOTSUP;
    acl_free(list);
    return kept;
}

/// As far as the process may, the draft is given the document's owner, group, mode and access list. Only root may
/// give a file away, and anyone a group of their own; a folder without modes of its own refuses them all, and is still
/// written.
bool keepAccess(int draft, const LinkEnd& document) {
    const struct stat& old = document.status;
    if (fchown(draft, old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(draft, static_cast<uid_t>(-1), old.st_gid);
    // After the owner, which may clear the set-id bits.
    std::ignore = fchmod(draft, old.st_mode & 07777);
    return keepAccessList(draft, document.file);
}

/// Writes beside the file that NAME in FOLDER leads to and renames over it, so that a reader or a crash meets the old
/// file or the new one, and a link stays a link. Returns why it could not, or nothing.
std::string replaceFile(const Descriptor& folder, const std::string& name, const std::string& text) {
    LinkEnd document;
    try {
        document = followLinks(folder, name);
    } catch (const LinkFault& fault) {
        return fault.what();
    }
    // Only a regular file is replaced: never a device or a FIFO that a link leads to.
    const bool replacing = static_cast<bool>(document.file);
    if (replacing && !S_ISREG(document.status.st_mode))
        return "it is not a regular file";
    removeDeadDrafts(document.folder, document.name);
    std::string draft;
    // A new document is made as any new file of the user's is; a draft of an old one opens to no one else until it has
    // the old one's access.
    const int file = openDraft(document.folder, document.name, replacing ? 0600 : 0666, draft);
    if (file < 0)
        return std::strerror(errno);
    const int into = document.folder.get();
    const bool replaced = (!replacing || keepAccess(file, document)) &&
                          ::write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0 &&
                          renameat(into, draft.c_str(), into, document.name.c_str()) == 0;
    const std::string fault = replaced ? "" : std::strerror(errno);
    if (!replaced)
        unlinkat(into, draft.c_str(), 0);
    // Only now does the lock go, once the draft is the document or is gone.
    close(file);
    return fault;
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

CloudFolder::CloudFolder(const std::string& folder, const HeldFolder* from)
    : shown_(from ? (from->name / folder).string() : folder) {
    try {
        folder_ = reachFolder(folder, /*make=*/true, from).descriptor;
    } catch (const LinkFault& fault) {
        fault_ = fault.what();
        return;
    }
    struct stat status {};
    if (from && (fstat(folder_.get(), &status) != 0 || status.st_uid != geteuid()))
        fault_ = format("%s is another user's", shown_.c_str());
    else if (!folder_.isShownOpen())
        fault_ = "the game reads its documents through /proc, which is not mounted";
}

CloudRead CloudFolder::read(const std::string& name) {
    const auto file = fileOf(name);
    if (!file)
        return {Outcome::Failed};
    FileText read{"", fault_};
    if (fault_.empty()) {
        try {
            const LinkEnd end = followLinks(folder_, *file);
            if (!end.file && !end.linked)
                return {Outcome::Missing};
            read = readDocumentFile(end);
        } catch (const LinkFault& fault) {
            read.fault = fault.what();
        }
    }
    if (read.fault.empty()) {
        if (auto document = parse(read.text))
            return {Outcome::Found, std::move(*document)};
    }
    logWarning(format("cannot read the cloud document %s/%s%s%s, so it is neither loaded nor replaced", shown_.c_str(),
                      file->c_str(), read.fault.empty() ? "" : ": ", read.fault.c_str()));
    return {Outcome::Failed};
}

bool CloudFolder::write(const std::string& name, const CloudDocument& document) {
    const auto file = fileOf(name);
    const std::string fault = !file            ? "it is not a document's name"
                              : fault_.empty() ? replaceFile(folder_, *file, toText(document))
                                               : fault_;
    if (fault.empty())
        return true;
    logWarning(format("cannot write the cloud document %s to %s: %s", name.c_str(), shown_.c_str(), fault.c_str()));
    return false;
}

std::optional<std::string> CloudFolder::fileOf(const std::string& name) {
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (name.empty() || !std::ranges::all_of(name, plain))
        return std::nullopt;
    return name + ".txt";
}

} // namespace quillan
