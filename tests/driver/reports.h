#pragma once

#include "driver/json.h"
#include "support/game.h"

namespace quillan {

/// The answer to `nodes`.
Json nodesReport();
/// The answer to `state`.
Json stateReport(Game& game);

} // namespace quillan
