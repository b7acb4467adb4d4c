#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/string_map.h"

namespace quillan {

/// A file that is read as it goes, such as music as it plays.
class FileStream {
public:
    virtual ~FileStream() = default;
    /// Its size when it was opened; no read goes further.
    virtual std::uint64_t size() const = 0;
    /// Up to `count` bytes from `offset`: fewer only at its end, or where the disk fails.
    virtual std::size_t readAt(std::uint64_t offset, char* into, std::size_t count) = 0;
};

/// Streams bytes held in memory.
std::unique_ptr<FileStream> streamOf(std::string bytes);

struct OpenedFile {
    /// Null when there is no such file, or when it is there and cannot be read.
    std::unique_ptr<FileStream> stream;
    /// Why a file that is there cannot be read, such as that it is no regular file; empty otherwise.
    std::string fault;
};

struct FileBytes {
    std::string bytes;
    /// Why a file that is there was not read, such as that it is larger than was asked for; empty otherwise.
    std::string fault;
};

/// The files that the game can see. This base sees those that `bytesOf` gives, which is none.
class Files {
public:
    virtual ~Files() = default;

    /// Whether a name is found through the search paths, or an absolute path exists. Any thread may ask.
    virtual bool exists(std::string_view) { return false; }
    /// The file that `exists` finds, to be read as it goes. Any thread may ask.
    virtual OpenedFile open(std::string_view name);
    /// The bytes of the file that `open` finds. One of more than `mostBytes` is passed over, from its size, before a
    /// byte of it is read: it could be a sparse file of a terabyte.
    FileBytes read(std::string_view name, std::size_t mostBytes);
    virtual void setSearchPaths(std::vector<std::string>) {}
    /// The folder that the game may write to, with its closing slash.
    virtual std::string writablePath() { return {}; }
    /// A property list whose values are arrays of texts; empty when it is missing or garbled.
    virtual StringMap<std::vector<std::string>> readTextTable(std::string_view) { return {}; }

protected:
    /// The whole of a file held in memory, such as one that a test makes; empty when there is none.
    virtual std::string bytesOf(std::string_view) { return {}; }
};

Files& files();
/// Hands in the platform's files, which the caller keeps alive; null takes them out again.
void setFiles(Files* source);

} // namespace quillan
