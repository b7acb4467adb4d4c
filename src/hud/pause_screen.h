#pragma once

#include "core/popup.h"
#include "core/volume_slider.h"

namespace quillan {

/// Opens over a level that the top panel has paused and silenced. Closing it brings both back.
class PauseScreen : public Popup {
public:
    PauseScreen();

    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { dragged_ = nullptr; }

private:
    void addSlider(VolumeChannel channel, std::string_view name, Vec2 at);
    MSSprite* addTextButton(std::string_view text, Vec2 at, Vec2 textOffset);
    void resumeOnTap(Node* button);
    void HidePopup();

    VolumeSlider* dragged_ = nullptr;
};

} // namespace quillan
