#pragma once

#include "core/popup.h"

namespace quillan {

/// Invites the player to the game's community chat.
class SupportPopup : public Popup {
public:
    SupportPopup();

private:
    void Create_PlayArea();
    void addInvitation();
    void addButtons();
};

/// The button that the main menu and the menu bar open it with.
Node* createSupportButton(Node* parent, Vec2 at);

} // namespace quillan
