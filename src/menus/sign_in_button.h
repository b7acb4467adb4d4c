#pragma once

#include "core/ms_sprite.h"
#include "engine/label.h"

namespace quillan {

/// The main menu's cloud-save button, with a bubble that says what it is for or who is signed in.
class SignInButton : public MSSprite {
public:
    SignInButton();

    /// Shows the texts for the current `isSignIn`.
    void refresh();

private:
    void addBubble();

    Label* title_;
    Label* slogan_;
    Label* explanation_ = nullptr;
};

} // namespace quillan
