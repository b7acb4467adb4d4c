#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/default_configuration.h"
#include "app/wiring.h"
#include "engine/store.h"
#include "menus/new_country_sceen.h"
#include "records/progress.h"
#include "records/running.h"
#include "support/game.h"

namespace quillan {

/// A player with a new save, on the world map.
class OnWorldMap : public testing::Test {
protected:
    OnWorldMap() {
        InitDefaultConfiguration();
        wireNavigation();
    }

    /// Builds a new map with that restaurant's card in the middle.
    void showMapAt(int truck) {
        store().setInt("LastPlayedCountryNumber", truck);
        game.show<NewCountrySceen>();
    }
    /// Taps, and lets whatever that opens or closes come to rest.
    template <class Target>
    void press(const Target& target) {
        game.tap(target);
        game.wait(1.5);
    }
    void openSideMenu() { press(Vec2{1105, 589}); }
    /// Opens the restaurants up to that one.
    static void openUpTo(int last) {
        for (int truck = 1; truck <= last; ++truck)
            setTruckStatus(truck, truck, 1);
    }

    static constexpr Vec2 kMiddleCard{560, 420};
    static constexpr Vec2 kNextCard{980, 420};

    Game game;
};

} // namespace quillan
