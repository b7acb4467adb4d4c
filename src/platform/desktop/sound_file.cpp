/*
 * Reads a sound file onward from its position, charging each byte read to an allowance that
 * `allowMore` tops up.
 */
#include "platform/desktop/sound_file.h"

#include <algorithm>

#include "platform/art/image_file.h"

namespace quillan {

std::size_t SoundFile::read(void* into, std::size_t count) {
    if (art::decodingStopped())
        return 0;
    // The inner `min` keeps the subtraction from wrapping around where `endAt` has put the end
    // before the position.
    count =
        static_cast<std::size_t>(std::min({std::uint64_t{count}, allowance_, size() - std::min(position_, size())}));
    const std::size_t done = file_->readAt(position_, static_cast<char*>(into), count);
    position_ += done;
    allowance_ -= done;
    return done;
}

void SoundFile::allowMore(std::uint64_t bytes, std::uint64_t most) {
    // An allowance already above `most` is left as it is, not lowered.
    if (allowance_ < most)
        allowance_ = std::min(allowance_ + bytes, most);
}

bool SoundFile::seek(std::uint64_t to) {
    if (to > size())
        return false;
    position_ = to;
    return true;
}

} // namespace quillan
