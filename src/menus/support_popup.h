#pragma once

#include "core/popup.h"

namespace quillan {

/// Invites the player to the game's community chat.
class SupportPopup : public Popup {
public:
    SupportPopup();

private:
    void addInvitation();
    void addButtons();
};

} // namespace quillan
