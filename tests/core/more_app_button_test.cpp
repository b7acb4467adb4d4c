/*
 * Adds the button layer above a screen that counts touches, and checks that the shell is told
 * once, that the button stays hidden and that a tap on its spot still reaches the screen.
 */
#include "core/more_app_button.h"

#include <gtest/gtest.h>

#include "support/game.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

class CountsTouches : public Layer {
public:
    CountsTouches() { setTouchEnabled(true); }
    // Counts the touch and claims it in one step, since the count is above zero after the
    // increment.
    bool onTouchesBegan(const Touch&) override { return ++touches > 0; }
    int touches = 0;
};

TEST(MoreAppButton, TellsTheShellThatTheMainMenuIsNotShowingAndLetsTouchesThrough) {
    constexpr Vec2 kButtonAt{300, 200};
    Game game;
    ScriptedShell shell;
    auto* screen = game.show<CountsTouches>();
    Node* layer = screen->add<MoreAppBTNCommon>({.depth = 1}, kButtonAt);
    EXPECT_EQ(shell.count("mainScreenFalse"), 1);
    EXPECT_FALSE(layer->children().front()->isVisible());

    game.tap(kButtonAt);
    EXPECT_EQ(screen->touches, 1);
}

} // namespace
} // namespace quillan
