#pragma once

#include "core/ms_sprite.h"

namespace quillan {

class Label;

struct SwitchLook {
    const char* panel;
    const char* knob;
    /// The knob's two places on the panel.
    Vec2 easyAt;
    Vec2 hardAt;
    /// Where "Easy" begins and "Hard" ends, both halfway up.
    Vec2 easyCaptionAt;
    Vec2 hardCaptionAt;
};

/// Shows `DifficultyMode` as a knob over "Easy" or "Hard". Its screen handles the tap.
class DifficultySwitch : public MSSprite {
public:
    explicit DifficultySwitch(const SwitchLook& look);

    /// Switches to the other mode and stores it.
    void toggle();

private:
    void showMode();

    SwitchLook look_;
    MSSprite* knob_;
    Label* knobLabel_;
};

} // namespace quillan
