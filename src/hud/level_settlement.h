#pragma once

#include <optional>

#include "core/delivery.h"
#include "hud/level_results.h"
#include "records/wallet.h"

// What the end of the running level changes in the records. The result screen shows it and decides nothing.

namespace quillan {

/// Set by a failure: the level map then reopens that level's popup.
inline constexpr const char* kRetryLevelKey = "isRetryLevel";

/// What a won level owes the player. It is paid as the result screen's show reaches it.
struct Winnings {
    /// A replay pays only what it earned beyond the best result so far.
    int coins = 0;
    /// That best result, on a replay.
    std::optional<int> previousBest;
    int previousStars = 0;
    bool freeGift = false;

    /// One unit of this is due when the star, counted from 0, is earned for the first time.
    std::optional<Currency> rewardOfStar(int star) const;
};

/// Stores the best coins, the reach level and the challenges' progress.
Winnings settleWin(const LevelResults& results);
/// Takes a unit of energy, if there is one, and counts the failure.
void settleFailure(const LevelResults& results);

/// Its delivery stores the running level's stars and sends the progress to the cloud.
Delivery oweStars(int stars);
void markFreeGiftOpened();
/// Takes off the outfits that were on loan for this level.
void ResetOneTimeDressup();

} // namespace quillan
