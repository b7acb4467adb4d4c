#include "platform/desktop/window.h"

#include <SDL_syswm.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/art/image_file.h"
#include "platform/desktop/notice.h"

namespace quillan {
namespace {

constexpr const char* kGraphicsDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
constexpr int kFramesToSettle = 20;
/// Beyond this, sharper textures are not worth their memory and the time to rasterise them.
constexpr float kHighestDensity = 2;

/// A request to end the game, from the system or from the terminal.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT};
/// SDL's box does not wrap its text, which would run off the screen with a long path or two.
constexpr std::size_t kBoxLineLength = 80;

volatile std::sig_atomic_t endWasAsked = 0;

/// The game ends after the frame, so the pictures and sounds that are decoding for it give up.
void askToEnd(int) {
    endWasAsked = 1;
    art::stopDecoding();
}

void endAtOnce(int) {
    _exit(EXIT_FAILURE);
}

void onEndingSignals(void (*handler)(int)) {
    struct sigaction ending {};
    ending.sa_handler = handler;
    for (const int signal : kEndingSignals)
        sigaction(signal, &ending, nullptr);
}

pid_t gameProcess = 0;

/// SDL may show the box from a process of its own, which must end with the game's.
void endWithTheGame() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != gameProcess)
        _exit(EXIT_FAILURE);
}

/// The player's own SDL_* environment variables override these hints.
Uint32 hintedVideoSubsystem() {
    // Left to itself, SDL falls back on a driver that shows nothing, and Wayland's library complains where it cannot
    // run.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would turn a request to end into an event, which is read only once the frame has been drawn.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

std::runtime_error failure(const char* what) {
    return std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

SDL_Window* openWindow(bool fullscreen) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const int width = static_cast<int>(kScreen.width);
    const int height = static_cast<int>(kScreen.height);
    SDL_Window* window =
        SDL_CreateWindow("Quillan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window)
        throw failure("cannot open a window");
    SDL_SetWindowMinimumSize(window, width / 4, height / 4);
    return window;
}

/// Without one, merely trying OpenGL would load an emulation of some 70 MB.
bool hasGraphicsDevice() {
    return std::ranges::any_of(kGraphicsDevices, [](const char* path) { return access(path, F_OK) == 0; });
}

/// Whether the processor is only playing the part of a graphics card, which it does worse than our compositor.
bool isCardEmulated() {
    constexpr unsigned kGlRenderer = 0x1f01;
    using GetString = const char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext())
        return false;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

SdlPointer<SDL_Renderer> openRenderer(SDL_Window* window) {
    // On X11, SDL would pass the software renderer's frames through OpenGL.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool playerChose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SdlPointer<SDL_Renderer> renderer;
    if (playerChose || hasGraphicsDevice())
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!playerChose && isCardEmulated())
        renderer.reset();
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer)
        throw failure("cannot draw in the window");
    return renderer;
}

/// Breaks TEXT into lines of at most LENGTH characters where it has spaces, and only there.
std::string inLines(const std::string& text, std::size_t length) {
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t wordStart = 0; wordStart < text.size();) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        if (wordStart > lineStart && wordEnd - lineStart > length) {
            lines.back() = '\n';
            lineStart = wordStart;
        }
        lines.append(text, wordStart, wordEnd - wordStart).append(wordEnd < text.size() ? " " : "");
        wordStart = wordEnd + 1;
    }
    return lines;
}

} // namespace

Window::Window(ArtAssets& art, bool fullscreen) : video_(hintedVideoSubsystem()), recorder_(art) {
    if (!video_.isRunning())
        throw failure("there is no display to open a window on");
    onEndingSignals(askToEnd);
    window_.reset(openWindow(fullscreen));
    renderer_ = openRenderer(window_.get());
    painter_ = makeCardPainter(renderer_.get());
    usesGraphicsCard_ = painter_ != nullptr;
    if (!painter_)
        painter_ = makeMemoryPainter(renderer_.get());
}

void Window::draw(Node* overlay) {
    const Size frameSize = painter_->frameSizeFor(outputSize());
    if (!frameSize.isEmpty())
        painter_->paint(recorder_.record(frameSize, densityFor(frameSize), overlay));
}

Image Window::capture() const {
    const Size size = outputSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.row(0), image.bytesPerRow());
    return image;
}

bool Window::endAsked() const {
    return endWasAsked;
}

Vec2 Window::toDesignSpace(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {x * kScreen.width / width, kScreen.height - y * kScreen.height / height};
}

void Window::showFailure(std::string_view message) {
    // SDL would otherwise try any means it knows, and a box on another display could wait for nobody.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window_.get(), &system))
        return;
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
    // The box reads no events, and nothing has been saved to lose. An end asked for already needs no box.
    onEndingSignals(endAtOnce);
    if (endWasAsked)
        return;
    gameProcess = getpid();
    pthread_atfork(nullptr, nullptr, endWithTheGame);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillan cannot start",
                             inLines(asSentence(std::string(message)), kBoxLineLength).c_str(), window_.get());
}

Size Window::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

/// A new density rasterises everything again, so it waits until the player has stopped resizing.
float Window::densityFor(Size frameSize) {
    framesUntilSettled_ = frameSize == lastFrameSize_ ? std::max(framesUntilSettled_ - 1, 0) : kFramesToSettle;
    lastFrameSize_ = frameSize;
    if (framesUntilSettled_ == 0 || density_ == 0)
        density_ =
            std::min(std::max(frameSize.width / kScreen.width, frameSize.height / kScreen.height), kHighestDensity);
    return density_;
}

} // namespace quillan
