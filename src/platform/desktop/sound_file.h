#pragma once

#include <cstdint>
#include <memory>

#include "engine/files.h"

namespace quillan {

/// The bytes of a sound file, read on from where its decoder last read or sought. A decoder may read only so much for
/// one buffer of the device, so that a file of a terabyte, sparse or not, holds up the mixer no longer than one of that
/// much.
class SoundFile {
public:
    /// Well above the metadata and frames of any real file: a picture in its tags, for one.
    static constexpr std::uint64_t kMostBytesForABuffer = 32 << 20;

    /// A decoder that reads its file whole may be allowed more at once.
    explicit SoundFile(std::unique_ptr<FileStream> file, std::uint64_t allowance = kMostBytesForABuffer)
        : file_(std::move(file)), allowance_(allowance) {}

    std::uint64_t size() const { return file_->size(); }
    std::uint64_t position() const { return position_; }
    /// Up to `count` bytes: fewer at the end of the file, or of what may be read for this buffer.
    std::size_t read(void* into, std::size_t count);
    /// False beyond the end of the file, where the position stays.
    bool seek(std::uint64_t to);
    /// From now on as much may be read again, for another buffer.
    void allowAnotherBuffer() { allowance_ = kMostBytesForABuffer; }

private:
    std::unique_ptr<FileStream> file_;
    std::uint64_t position_ = 0;
    std::uint64_t allowance_;
};

} // namespace quillan
