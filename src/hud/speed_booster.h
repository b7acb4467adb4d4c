#pragma once

#include "core/popup.h"

namespace quillan {

/// Offers a faster chef for a rewarded video, over a level that the top panel has paused.
class SpeedBooster : public Popup {
public:
    SpeedBooster();

private:
    void declineOnTap(Node* button);
    void showVideoButton(bool available);
    void update(float seconds) override;
    void refreshCoolDown();
    void grant();
    void resumeLevel();

    MSSprite* videoButton_;
    MSSprite* coolDownButton_;
    Label* coolDownLabel_;
};

} // namespace quillan
