#include "platform/desktop/sound_file.h"

#include <algorithm>

namespace quillan {

std::size_t SoundFile::read(void* into, std::size_t count) {
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, allowance_));
    const std::size_t done = file_->readAt(position_, static_cast<char*>(into), count);
    position_ += done;
    allowance_ -= done;
    return done;
}

bool SoundFile::seek(std::uint64_t to) {
    if (to > size())
        return false;
    position_ = to;
    return true;
}

} // namespace quillan
