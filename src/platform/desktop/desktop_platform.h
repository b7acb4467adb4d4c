#pragma once

#include <stdexcept>

#include "app/game_application.h"
#include "platform/art/art_assets.h"
#include "platform/desktop/desktop_options.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/notice.h"
#include "platform/desktop/window.h"
#include "platform/shell/desktop_shell.h"
#include "platform/storage/disk_files.h"

namespace quillan {

/// Thrown once the player has been told, on standard error and in a box, why the game cannot start.
class StartRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Gives the engine its services for as long as it lives: a window, the mouse and keys, sound, the save folder
/// and the shell.
class DesktopPlatform {
public:
    /// Throws std::runtime_error, worded for the player, when there is no display. When the save folder is unusable,
    /// says why on standard error and in a box over the window, then throws a StartRefusal.
    explicit DesktopPlatform(const DesktopOptions& options, std::vector<ArtSource> art = embeddedArt());
    ~DesktopPlatform();

    /// Launches the game and runs it until the player quits. Says whether all progress was saved.
    bool play();
    /// Waits for the next frame, then takes the input, steps and draws.
    void runFrame();
    void quit() { quitting_ = true; }

    Window& window() { return window_; }

private:
    void handle(const SDL_Event& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void setInBackground(bool inBackground);
    void tellPlayer(std::string_view message);

    std::string saveDir_;
    DiskFiles files_;
    ArtAssets art_;
    Window window_;
    /// Made once the save folder is reached, whose cloud documents it keeps unless it is given a folder of its own.
    std::optional<DesktopShell> shell_;
    std::optional<MixerAudio> audio_;
    std::optional<Notice> notice_;
    GameApplication application_;
    FramePacer pacer_;
    bool touching_ = false;
    bool inBackground_ = false;
    bool quitting_ = false;
};

} // namespace quillan
