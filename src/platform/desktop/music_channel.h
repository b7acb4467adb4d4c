#pragma once

#include <SDL.h>
#include <mutex>
#include <vector>

namespace quillan {

class DeviceSound;

/// Streams one piece of music at a time into the mixer, in place of the mixer's own music, which would decode files
/// itself. So it pauses, loops and sets the volume itself.
class MusicChannel {
public:
    /// On a mixer that is open.
    MusicChannel();
    MusicChannel(const MusicChannel&) = delete;
    ~MusicChannel();

    /// Plays a piece from its top, which must outlive its playing; false where it cannot start again.
    bool play(DeviceSound& piece, bool loop);
    /// After this, no piece is read any more.
    void stop();
    void pause();
    void resume();
    void setVolume(int volume);
    bool isPlaying() const;

private:
    /// Runs on the thread that mixes, for each buffer.
    static void mix(void* channel, Uint8* buffer, int bytes);

    mutable std::mutex mutex_;
    DeviceSound* piece_ = nullptr;
    bool loop_ = false;
    bool paused_ = false;
    int volume_ = SDL_MIX_MAXVOLUME;
    std::vector<Uint8> heard_;
};

} // namespace quillan
