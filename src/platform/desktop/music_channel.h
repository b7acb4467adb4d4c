#pragma once

#include <SDL.h>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace quillan {

class DeviceSound;

/// Streams one piece of music at a time into the mixer, in place of the mixer's own music, which would decode files
/// itself. So it pauses, loops and sets the volume itself. A thread of its own decodes the piece a little ahead, and
/// the mixer only takes what is ready: so a file that is slow to decode holds up no buffer of the mix.
class MusicChannel {
public:
    /// On a mixer that is open, at a volume of the mixer's.
    explicit MusicChannel(int volume);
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
    /// Runs on the channel's own thread until the channel goes.
    void decodeAhead();
    /// Lets go of the piece once its decoding has paused, with the lock held.
    void letGo(std::unique_lock<std::mutex>& lock);
    /// With the lock held.
    void keepAhead(std::span<const Uint8> decoded);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    DeviceSound* piece_ = nullptr;
    bool loop_ = false;
    bool paused_ = false;
    int volume_;
    /// Decoded and not yet mixed, from `taken_` on.
    std::vector<Uint8> ahead_;
    std::size_t taken_ = 0;
    /// Since the piece has given all that it will.
    bool ended_ = false;
    /// While the piece is being decoded without the lock.
    bool decoding_ = false;
    bool closing_ = false;
    std::thread decoder_;
};

} // namespace quillan
