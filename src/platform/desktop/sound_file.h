#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/files.h"

namespace quillan {

/// The bytes of a sound file, read on from where its decoder last read or sought. A decoder may read only so much, as
/// its owner allows it, so that a file of a terabyte, sparse or not, or a damaged one, costs no more than the sound
/// that it gives. Once the game is asked to end, nothing more is read, and so any decoder ends at once.
class SoundFile {
public:
    /// Well above what comes before the sound in any real file: a picture in its tags, for one.
    static constexpr std::uint64_t kMostBytesAtTheTop = 32 << 20;

    explicit SoundFile(std::unique_ptr<FileStream> file, std::uint64_t allowance = kMostBytesAtTheTop)
        : file_(std::move(file)), allowance_(allowance) {}

    /// Up to where it may be read.
    std::uint64_t size() const { return std::min(file_->size(), end_); }
    /// From now on, as if it ended there.
    void endAt(std::uint64_t end) { end_ = end; }
    std::uint64_t position() const { return position_; }
    /// Up to `count` bytes: fewer at the end of the file, or of what may be read.
    std::size_t read(void* into, std::size_t count);
    /// False beyond the end of the file, where the position stays.
    bool seek(std::uint64_t to);
    /// From now on, that much may be read.
    void allow(std::uint64_t bytes) { allowance_ = bytes; }
    /// That much more, up to `most` in all.
    void allowMore(std::uint64_t bytes, std::uint64_t most);
    /// Whether a read has been cut short by what may be read, before the end of the file.
    bool isCutShort() const { return allowance_ == 0 && position_ < size(); }

private:
    std::unique_ptr<FileStream> file_;
    std::uint64_t position_ = 0;
    std::uint64_t allowance_;
    std::uint64_t end_ = UINT64_MAX;
};

} // namespace quillan
