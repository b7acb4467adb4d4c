#include "platform/desktop/music_channel.h"

#include <SDL_mixer.h>

#include "platform/desktop/device_sound.h"

namespace quillan {

MusicChannel::MusicChannel() {
    Mix_HookMusic(mix, this);
}

MusicChannel::~MusicChannel() {
    // Once the hook is unset, the mixer calls it no more.
    Mix_HookMusic(nullptr, nullptr);
}

bool MusicChannel::play(DeviceSound& piece, bool loop) {
    stop();
    if (!piece.restart())
        return false;
    const std::lock_guard lock(mutex_);
    piece_ = &piece;
    loop_ = loop;
    paused_ = false;
    return true;
}

void MusicChannel::stop() {
    const std::lock_guard lock(mutex_);
    piece_ = nullptr;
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

void MusicChannel::mix(void* channel, Uint8* buffer, int bytes) {
    MusicChannel& self = *static_cast<MusicChannel*>(channel);
    const std::lock_guard lock(self.mutex_);
    if (!self.piece_ || self.paused_)
        return;
    self.heard_.resize(static_cast<std::size_t>(bytes));
    const std::size_t heard = self.piece_->stream(self.heard_, self.loop_);
    // The buffer holds silence, to which the music is added at its volume.
    SDL_MixAudioFormat(buffer, self.heard_.data(), kDeviceFormat.samples, static_cast<Uint32>(heard), self.volume_);
    if (heard == 0 || (!self.loop_ && heard < self.heard_.size()))
        self.piece_ = nullptr;
}

} // namespace quillan
