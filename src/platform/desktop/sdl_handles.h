#pragma once

#include <SDL.h>
#include <memory>

namespace quillan {

struct SdlRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlRelease>;

/// Keeps a part of SDL running for as long as it lives, if that part could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (running_)
            SDL_QuitSubSystem(flag_);
    }

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

} // namespace quillan
