#include "platform/desktop/music_channel.h"

#include <SDL_mixer.h>

#include "platform/desktop/device_sound.h"

namespace quillan {
namespace {

/// What is decoded at a time: one buffer of the mixer.
constexpr std::size_t kBlockBytes = 1024 * kDeviceFormat.frameBytes();
/// About a third of a second: enough to ride out a slow moment of the decoder, and little to drop when the piece
/// changes.
constexpr std::size_t kMostHeldAhead = 16 * kBlockBytes;

} // namespace

MusicChannel::MusicChannel(int volume) : volume_(volume), decoder_(&MusicChannel::decodeAhead, this) {
    Mix_HookMusic(mix, this);
}

MusicChannel::~MusicChannel() {
    // Once the hook is unset, the mixer calls it no more.
    Mix_HookMusic(nullptr, nullptr);
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    decoder_.join();
}

bool MusicChannel::play(DeviceSound& piece, bool loop) {
    stop();
    if (!piece.restart())
        return false;
    {
        const std::lock_guard lock(mutex_);
        piece_ = &piece;
        loop_ = loop;
        paused_ = false;
        ended_ = false;
    }
    changed_.notify_all();
    return true;
}

void MusicChannel::stop() {
    std::unique_lock lock(mutex_);
    letGo(lock);
}

void MusicChannel::letGo(std::unique_lock<std::mutex>& lock) {
    piece_ = nullptr;
    ahead_.clear();
    taken_ = 0;
    // The block that is decoding is dropped; the piece may go once it has been.
    changed_.wait(lock, [this] { return !decoding_; });
}

void MusicChannel::pause() {
    const std::lock_guard lock(mutex_);
    paused_ = true;
}

void MusicChannel::resume() {
    const std::lock_guard lock(mutex_);
    paused_ = false;
}

void MusicChannel::setVolume(int volume) {
    const std::lock_guard lock(mutex_);
    volume_ = volume;
}

bool MusicChannel::isPlaying() const {
    const std::lock_guard lock(mutex_);
    return piece_ && !paused_;
}

void MusicChannel::decodeAhead() {
    std::vector<Uint8> block(kBlockBytes);
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock,
                      [this] { return closing_ || (piece_ && !ended_ && ahead_.size() - taken_ < kMostHeldAhead); });
        if (closing_)
            return;
        // Whoever lets go of the piece waits until this block is decoded.
        DeviceSound& piece = *piece_;
        const bool loop = loop_;
        decoding_ = true;
        lock.unlock();
        const std::size_t decoded = piece.stream(block, loop);
        lock.lock();
        decoding_ = false;
        if (piece_ == &piece) {
            keepAhead(std::span(block).first(decoded));
            ended_ = decoded == 0 || (!loop && decoded < block.size());
        }
        changed_.notify_all();
    }
}

void MusicChannel::keepAhead(std::span<const Uint8> decoded) {
    if (taken_ > ahead_.size() / 2) {
        ahead_.erase(ahead_.begin(), ahead_.begin() + static_cast<std::ptrdiff_t>(taken_));
        taken_ = 0;
    }
    ahead_.insert(ahead_.end(), decoded.begin(), decoded.end());
}

void MusicChannel::mix(void* channel, Uint8* buffer, int bytes) {
    MusicChannel& self = *static_cast<MusicChannel*>(channel);
    {
        const std::lock_guard lock(self.mutex_);
        if (!self.piece_ || self.paused_)
            return;
        const std::size_t heard = std::min(static_cast<std::size_t>(bytes), self.ahead_.size() - self.taken_);
        // The buffer holds silence, to which the music is added at its volume.
        SDL_MixAudioFormat(buffer, self.ahead_.data() + self.taken_, kDeviceFormat.samples, static_cast<Uint32>(heard),
                           self.volume_);
        self.taken_ += heard;
        // What has not been decoded in time is a moment of silence, and the piece goes on.
        if (self.ended_ && self.taken_ == self.ahead_.size())
            self.piece_ = nullptr;
    }
    self.changed_.notify_all();
}

} // namespace quillan
