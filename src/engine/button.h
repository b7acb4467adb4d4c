#pragma once

#include "engine/sprite.h"

namespace quillan {

/// A sprite that listens for itself. While it is shown it swallows the touches that begin on it, and it acts when one
/// also ends on it. Dragging it inside a scroll view scrolls and cancels the tap.
class Button : public Sprite {
public:
    explicit Button(std::string_view picture, std::function<void()> onTap = {});

    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    /// Shown for as long as lifting the finger would be a tap.
    void setPressedPicture(std::string_view picture);

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled() override;

private:
    void onExit() override;
    bool wouldTap(const Touch& touch) const;
    void showPressed(bool pressed);

    std::function<void()> onTap_;
    std::string restingPicture_;
    std::string pressedPicture_;
    bool held_ = false;
};

} // namespace quillan
