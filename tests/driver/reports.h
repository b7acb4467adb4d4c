#pragma once

#include "driver/json.h"
#include "support/game.h"

namespace quillan {

/// The answer to `nodes`.
Json nodesReport();
/// The answer to `state`. Its sounds are the effects started since those already reported, which it counts on.
Json stateReport(Game& game, std::size_t& soundsReported);

} // namespace quillan
