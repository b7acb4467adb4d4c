#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/easing.h"
#include "engine/geometry.h"

namespace quillan {

/// The bowed path on which rewards and boosters fly to the top panel.
Action flyInCurve(float seconds, Vec2 from, Vec2 to, Ease curve);

/// A small picture that flies from a customer to the goal's icon.
struct RewardFlight {
    /// One picture, or the frames of a spinning one.
    std::vector<std::string> pictures;
    float scale = 1;
    /// What it does on the spot before it sets off.
    Action takeOff;
    Ease curve = Ease::SineOut;
};

RewardFlight coinFlight();
RewardFlight dishFlight();
RewardFlight comboFlight();

/// The time on the way, after the take-off.
float flightSeconds(Vec2 from, Vec2 to);
void launch(
    const RewardFlight& flight, Node& layer, Vec2 from, Vec2 to, std::function<void()> onArrival = [] {});

} // namespace quillan
