#pragma once

#include <span>
#include <vector>

#include "catalogue/goals.h"
#include "records/boosters.h"

namespace quillan {

struct BoosterRecommendation {
    /// Labelled "Recommended" before the level.
    std::vector<BoosterId> marked;
    /// Offered once the level has been lost.
    BoosterId advised = BoosterId::AutoServe;
};

/// The boosters that suit a level with these goals. Some are drawn by lot.
BoosterRecommendation recommendBoosters(int level, std::span<const Goal> goals);

} // namespace quillan
