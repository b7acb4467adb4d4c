/*
 * Provides a test base that is both the asset source and the owner of a fresh scene in the
 * director. Time moves only when a test calls frames or wait, which step the director, so results
 * do not depend on the clock.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/director.h"

namespace quillan {

/// An empty running scene, in which every picture but "missing" measures 100 by 50.
class EngineTest : public testing::Test, public Assets {
protected:
    EngineTest() {
        setAssets(this);
        director().replaceScene(std::make_unique<Scene>());
        frames(1);
        scene = director().runningScene();
    }
    ~EngineTest() override {
        // The director goes first, while the pictures that its nodes may point to still exist.
        director().shutDown();
        setAssets(nullptr);
    }

    const Picture* picture(std::string_view name) override {
        const std::string key(name);
        // Makes a picture on the first request for its name and returns the same one later. A
        // std::map does not move its elements, so earlier pointers stay valid.
        return name == "missing" ? nullptr : &pictures_.try_emplace(key, Picture{key, {100, 50}}).first->second;
    }

    static void frames(int count) {
        while (count-- > 0)
            director().step();
    }
    // Rounds to whole frames: at 60 a second, 0.35 seconds are 21.
    static void wait(float seconds) { frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
    /// A callback that adds `entry` to the log.
    std::function<void()> logs(const char* entry) {
        return [this, entry] { log += entry; };
    }

    Scene* scene = nullptr;
    std::string log;

private:
    std::map<std::string, Picture> pictures_;
};

} // namespace quillan
