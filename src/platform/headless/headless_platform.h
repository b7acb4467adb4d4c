#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/recording_audio.h"

namespace quillan {

class ArtAssets;
class Image;

struct HeadlessOptions {
    /// Without one, the store is in memory.
    std::string saveDir;
    /// Without one, the cloud documents go where the store does.
    std::string cloudDir;
    std::string assetsDir;
    /// Rows of an art table, added to the built-in ones.
    std::string extraArt;
    std::uint64_t seed = 1;
    /// The local time at which the calendar starts.
    std::string now = "2026-03-10T12:00:00";
};

/// Gives the engine its services for as long as it lives: no window, no sound, and a clock that follows the frames.
/// The shell is the desktop's, but leaving the app and opening a page are only noted.
class HeadlessPlatform {
public:
    /// Throws std::runtime_error for a malformed time or an unusable save folder.
    explicit HeadlessPlatform(const HeadlessOptions& options = {});
    ~HeadlessPlatform();

    void step();
    /// The virtual time that the frames have taken.
    double seconds() const;
    /// Moves the calendar on without running frames.
    void skipTime(std::time_t seconds) { calendarStart_ += seconds; }

    /// Draws the frame as the window would show it.
    const Image& draw();
    /// Draws the frame into a PNG file, or throws std::runtime_error.
    void shot(const std::string& path);

    RecordingAudio& sounds() { return audio_; }
    /// The addresses of the pages that the game has opened.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    /// Whether the game has asked to leave the app.
    bool askedToLeave() const;
    ArtAssets& art();

private:
    struct Services;

    std::time_t calendarStart_;
    std::int64_t frames_ = 0;
    bool savesToDisk_;
    RecordingAudio audio_;
    std::vector<std::string> openedUrls_;
    std::unique_ptr<Services> services_;
};

} // namespace quillan
