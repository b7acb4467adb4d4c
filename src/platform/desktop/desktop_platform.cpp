/*
 * Connects the game to the desktop and runs its main loop. The constructor opens the window, then
 * the save folder, and only then hands the engine its services; the destructor takes them back
 * before they are destroyed. In between, play repeats runFrame, which waits, passes SDL events to
 * the director, steps it and draws. Minimising the window stops the drawing, but not the events or
 * the steps.
 */
#include "platform/desktop/desktop_platform.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/director.h"
#include "engine/random.h"
#include "engine/url_opener.h"
#include "platform/shell/system_opener.h"
#include "platform/storage/save_folder.h"

namespace quillan {
namespace {

/// Where the desktop keeps the data of its programs. It is only named here: the save folder is made as it is reached,
/// so that nothing is made where another user's link on the way would lead.
std::string preferenceFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over as if it were unset, since it would depend on the folder the
    // game was started from.
    if (data && data[0] == '/')
        return std::string(data) + "/Quillan";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
        throw std::runtime_error("cannot find a save folder, as neither XDG_DATA_HOME nor HOME names one; name one "
                                 "with --save-dir");
    return std::string(home) + "/.local/share/Quillan";
}

} // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options, std::vector<ArtSource> art)
    : saveDir_(options.saveDir.empty() ? preferenceFolder() : options.saveDir),
      files_({options.assetsDir, saveDir_, embeddedTranslations()}), art_(std::move(art)),
      window_(art_, options.fullscreen) {
    // The window already exists here, so a failure can be shown in it. The engine gets its
    // pointers only after this block, because a constructor that throws never reaches the
    // destructor that would clear them.
    try {
        const HeldFolder saveFolder = reachSaveFolder(saveDir_);
        shell_.emplace(&saveFolder, options.cloudDir);
        // The callback holds this object, so the destructor closes the store before the object
        // goes.
        store().open(openSaveFolder(saveFolder, [this](std::string_view message) { tellPlayer(message); }));
    } catch (const std::runtime_error& error) {
        // The box waits for the player, who may be watching the terminal.
        logWarning(error.what());
        window_.showFailure(error.what());
        throw StartRefusal(error.what());
    }
    seedRandom(std::random_device()());
    setFiles(&files_);
    setAssets(&art_);
    setUrlOpener(openWithSystem);
    if (!options.mute)
        setAudio(&audio_.emplace(art_));
}

DesktopPlatform::~DesktopPlatform() {
    // The director shuts down first, while files, assets and sound are still in place.
    director().shutDown();
    store().open(nullptr);
    setUrlOpener({});
    setAudio(nullptr);
    setAssets(nullptr);
    setFiles(nullptr);
}

bool DesktopPlatform::play() {
    application_.launch();
    while (!quitting_ && !window_.endAsked() && !shell_->wantsToLeave())
        runFrame();
    // Leaving counts as going to the background, so the game hears of it before the last commit.
    // If the window was minimised it has been told already.
    setInBackground(true);
    return store().commit();
}

void DesktopPlatform::runFrame() {
    const int frames = pacer_.awaitFrames();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // After a delay several frames may be due; the game makes up for them one step at a time but
    // is drawn once.
    for (int frame = 0; frame < frames; ++frame)
        director().step();
    // A notice does not age while the window is hidden, so the player still gets to see it.
    if (inBackground_)
        return;
    if (notice_ && notice_->expiresAfter(frames))
        notice_.reset();
    window_.draw(notice_ ? &*notice_ : nullptr);
    window_.present();
}

// SDL reports the first finger on a touch screen as the mouse.
void DesktopPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    // Movement counts only while the left button is held, as a finger would.
    case SDL_MOUSEMOTION:
        if (touching_)
            director().touchMoved(window_.toDesignSpace(event.motion.x, event.motion.y));
        break;
    case SDL_KEYDOWN:
        // Holding the key down goes back only once.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            director().backKey();
        break;
    case SDL_WINDOWEVENT:
        // A minimised window may come back maximised, so both events end the background.
        // Maximising a visible window changes nothing, as setInBackground ignores repeats.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setInBackground(false);
        break;
    case SDL_QUIT:
        quit();
        break;
    }
}

void DesktopPlatform::handleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    // Other buttons are rejected before touching_ is changed. A second press or a release without
    // a press is dropped, so the director sees touches begin and end in turn.
    if (event.button != SDL_BUTTON_LEFT || std::exchange(touching_, pressed) == pressed)
        return;
    const Vec2 point = window_.toDesignSpace(event.x, event.y);
    if (pressed)
        director().touchBegan(point);
    else
        director().touchEnded(point);
}

void DesktopPlatform::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (inBackground)
        application_.enterBackground();
    else
        application_.enterForeground();
}

void DesktopPlatform::tellPlayer(std::string_view message) {
    logWarning(message);
    // A new message replaces one still on show.
    notice_.emplace(message);
}

} // namespace quillan
