#pragma once

#include "platform/desktop/painter.h"
#include "platform/render/frame_recorder.h"

namespace quillan {

/// A resizable window with the design space stretched to fit.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window(ArtAssets& art, bool fullscreen);

    /// Draws the running scene, and `overlay` over it unless that is null. `present` then shows it.
    void draw(Node* overlay);
    void present() { SDL_RenderPresent(renderer_.get()); }
    /// What has been drawn and not yet presented.
    Image capture() const;

    /// From the window's coordinates.
    Vec2 toDesignSpace(int x, int y) const;
    bool usesGraphicsCard() const { return usesGraphicsCard_; }
    /// Whether the system or the terminal has asked the game to end, with SIGTERM or SIGINT.
    bool endAsked() const;

    /// Tells a player who may never see the terminal why the game cannot start, in a box of the system's over the
    /// window, and waits until they close it. Nothing shows where the window is not on a display, or once the game has
    /// been asked to end. From then on, a request to end the program ends it at once, with failure.
    void showFailure(std::string_view message);

private:
    Size outputSize() const;
    float densityFor(Size frameSize);

    SdlSubsystem video_;
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> renderer_;
    std::unique_ptr<Painter> painter_;
    FrameRecorder recorder_;
    bool usesGraphicsCard_ = false;
    Size lastFrameSize_;
    int framesUntilSettled_ = 0;
    float density_ = 0;
};

} // namespace quillan
