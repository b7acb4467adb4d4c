#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/running.h"
#include "support/game.h"
#include "support/test_kitchen.h"

namespace quillan {

/// A test kitchen at a level with a target of 100 out of 200, and ten customers or seconds.
class HudTest : public testing::Test {
protected:
    HudTest() { setFirstPlayOver(); }

    void enter() {
        LevelTotalCustomer = 10;
        kitchen = game.show<TestKitchen>();
        panel = kitchen->panel;
        panel->setStarTotal(200);
        panel->setLevelTarget(100, 10);
        game.wait(0.6);
    }
    void enterLevelWith(const std::vector<Goal>& goals) {
        selectLevelWith(goals);
        enter();
    }
    /// Taps, and lets whatever that opens or closes come to rest.
    void press(std::string_view pictureOrText) {
        game.tap(pictureOrText);
        game.wait(1.2);
    }

    Game game;
    TestKitchen* kitchen = nullptr;
    PATopPanel* panel = nullptr;
};

} // namespace quillan
