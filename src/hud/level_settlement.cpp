/*
 * Settles the end of the running level in the records, which are addressed through RunningCountry,
 * RunningTruck and WhichLevel. settleWin and settleFailure make their own changes first and then
 * call settleAnyResult, which flushes the store. A win's stars are not stored by settleWin:
 * oweStars notes them as a debt, and the Delivery it returns pays that debt later.
 */
#include "hud/level_settlement.h"

#include <algorithm>

#include "catalogue/restaurant.h"
#include "core/data_save.h"
#include "core/navigation.h"
#include "engine/format.h"
#include "engine/store.h"
#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/challenges.h"
#include "records/failed_levels.h"
#include "records/outfit_benefits.h"
#include "records/outfits.h"
#include "records/owed.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr int kLevelsPerFreeGift = 5;
constexpr int kFirstLevelWithMenus = kLastFirstPlayLevel + 1;
constexpr std::optional<Currency> kStarRewards[kMaxStars] = {std::nullopt, Currency::Diamonds, Currency::ChefCaps};

std::string freeGiftKey() {
    return format("CompleteFreeGift_%d_%d_%d", RunningCountry, RunningTruck, WhichLevel);
}

void settleAnyResult(const LevelResults& results, bool won) {
    // Winning the last level leaves isLevelOpen as it was, since no level follows it.
    ForRateUS = won;
    if (!won || WhichLevel < kLevelCount)
        isLevelOpen = true;
    store().setBool("isHintShowTime", true);
    // Both tests are needed: customers also counts those who left unserved, and a level cut short
    // may have lost nobody.
    if (results.customers >= LevelTotalCustomer && results.customersLost == 0) {
        incDailyChallangeValue(DailyChallengeKind::TenFlawlessLevels, 1);
        incDailyChallangeValue(DailyChallengeKind::TwentyFlawlessLevels, 1);
    }
    store().flush();
}

// With a stored best of 120, earning 150 pays 30 and stores 150, while earning 100 pays 0 and
// keeps 120. Without earlier stars previousBest stays empty and the full amount is paid.
void settleCoins(Winnings& winnings, int coins) {
    const std::string bestKey = earnedCoinsKey(RunningTruck, WhichLevel);
    if (winnings.previousStars > 0)
        winnings.previousBest = storedCount(bestKey);
    const int toBeat = winnings.previousBest.value_or(0);
    winnings.coins = std::max(coins - toBeat, 0);
    store().setInt(bestKey, std::max(coins, toBeat));
}

void openNextLevel() {
    setReachLevel(RunningCountry, RunningTruck, WhichLevel + 1);
    if (runningOrFirstRestaurant().isTutorial && getReachLevel(RunningCountry, RunningTruck) >= kFirstLevelWithMenus)
        setFirstPlayOver();
}

} // namespace

std::optional<Currency> Winnings::rewardOfStar(int star) const {
    // With one star from before, star 0 gives nothing, star 1 a diamond and star 2 a chef cap. The
    // first star has no reward even when it is new.
    return star >= previousStars ? kStarRewards[star] : std::nullopt;
}

Winnings settleWin(const LevelResults& results) {
    // The earlier stars must be read before settleCoins, which takes them as the sign of a replay.
    Winnings winnings{.previousStars = getNumberOfStar(RunningCountry, RunningTruck, WhichLevel),
                      .freeGift = WhichLevel % kLevelsPerFreeGift == 0 && !store().getBool(freeGiftKey())};
    settleCoins(winnings, results.coins);
    incDailyChallangeValue(DailyChallengeKind::CompleteLevels, 1);
    setFailedLevelCounter(WhichLevel, 0);
    openNextLevel();
    settleAnyResult(results, true);
    return winnings;
}

void settleFailure(const LevelResults& results) {
    if (getTools() > 0)
        DECTools(1);
    setFailedLevelCounter(WhichLevel, getFailedLevelCounter(WhichLevel) + 1);
    store().setBool(kRetryLevelKey, true);
    settleAnyResult(results, false);
}

Delivery oweStars(int stars) {
    noteOwedStars(RunningTruck, WhichLevel, stars);
    // The truck, level and stars are captured by value, so the delivery pays for this level even
    // if the running one has changed by then.
    return Delivery([truck = RunningTruck, level = WhichLevel, stars] {
        payOwedStars(truck, level, stars);
        DataSave::SaveTruckData(truck, truck);
        DataSave::SaveGlobalData();
    });
}

void markFreeGiftOpened() {
    store().setBool(freeGiftKey(), true);
    store().flush();
}

void ResetOneTimeDressup() {
    for (int part = 0; part < kOutfitPartCount; ++part) {
        const int outfit = getSelectedDressUp(part);
        if (getDressUpOneTime(part, outfit) != 1)
            continue;
        setDressUpOneTime(part, outfit, 0);
        // Earrings may be left off altogether, while other parts fall back to their outfit 0.
        setSelectedDressUp(part, part == kEarringsPart ? kNoOutfit : 0);
        calculateDressBenefitsT1();
    }
}

} // namespace quillan
