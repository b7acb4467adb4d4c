/*
 * Brings the stored state into a shape that the menus can rely on, once per process. A fresh
 * installation gets its wallet, boosters and settings, while a later start only notes a counter.
 * Both then go through the same steps, which clear flags of the last run, fill the restaurant
 * records and lift negative balances. `configure` holds the order: `LanguageID` and
 * `DifficultyMode` are read after the first-start branch, which stores the values that a new
 * player begins with.
 */
#include "app/default_configuration.h"

#include <utility>

#include "catalogue/prices.h"
#include "core/data_save.h"
#include "core/packs.h"
#include "core/rewarded_video.h"
#include "core/shell_state.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/store.h"
#include "records/boosters.h"
#include "records/challenges.h"
#include "records/daily_bonus.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "records/language.h"
#include "records/once_flags.h"
#include "records/outfits.h"
#include "records/owed.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr std::pair<Currency, int> kStartingWallet[] = {
    {Currency::Coins, 50}, {Currency::Diamonds, 10}, {Currency::Energy, kFullEnergy}, {Currency::ChefCaps, 0}};

// Kept in memory and not in the store, so each new process configures again.
bool DefaultConfigurationOnce = false;

/// Older saves opened one of restaurant 8's ingredients too early.
void IssuePatch() {
    // Locks item 58 again until level 10. The flag is stored only when the patch is applied, so a
    // save that fails a condition is looked at again on the next launch. Once level 10 is reached
    // the item is due anyway and stays open.
    constexpr int kTruck = 8;
    constexpr int kItem = 58;
    constexpr int kUnlockLevel = 10;
    if (getTruckStatus(kTruck, kTruck) != 1 || store().getBool("issuePatch1") ||
        getReachLevel(kTruck, kTruck) >= kUnlockLevel)
        return;
    setItemLevel(kTruck, kTruck, kItem, kLockedItem);
    setItemUnlockLevel(kTruck, kTruck, kItem, kUnlockLevel);
    store().setBool("issuePatch1", true);
}

void grantStartingStock() {
    // `setInt` replaces a balance and does not add to it, so this belongs to a first start alone.
    for (const auto& [currency, amount] : kStartingWallet)
        store().setInt(balanceKey(currency), amount);
    for (const BoosterId booster : kBoosters)
        addBooster(booster, 1);
    setDressUpConfig();
    restartEnergyClock();
}

/// The first reward is offered tomorrow.
void startDailyRewards(int today) {
    store().setInt("ChangeDailyReward", today);
    store().setInt("DailyRewardWeeklyCounter", 0);
    restartBonusWeek();
}

void setUpFirstStart() {
    // The day of the month, 1 to 31, and not a full date.
    const int today = localTime().tm_mday;
    store().setBool("isFirstStart", true);
    store().setInt("HintTextCount", 0);
    store().setBool("isNewUserForLevelHint", true);
    store().setBool("ISNEWUSER3", true);
    store().setInt("LastPlayedCountryNumber", 1);
    store().setInt("WatchAdUPCoin", 0);
    store().setInt("InstallDate", today);
    SetMultilanguage(kEnglish);
    store().setInt("DifficultyMode", kHardMode);
    grantStartingStock();
    startDailyRewards(today);
}

void noteLaterStart() {
    if (claimOnce("isNewUserForLevelCopyRES"))
        store().setInt("CopyFileCounter", 2);
}

void clearNegativeBalances() {
    for (const Currency currency : kCurrencies)
        if (balance(currency) < 0)
            store().setInt(balanceKey(currency), 0);
}

// These flags describe what one process has loaded or signed in to. The store would carry them
// over to a process that has loaded nothing.
void forgetLastRun() {
    forgetVideoRewards();
    store().setBool(kFileDownloadedKey, false);
    store().setBool("SignInOnce", false);
    setRemotePriceIncrease(0);
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        setTruckResourcesLoaded(truck, false);
        setTruckDataLoaded(truck, truck, false);
    }
}

void fillRestaurantRecords() {
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        setCountryStatus(truck, 1);
        // Restaurant 1 is open to everybody. Another one stays open only with a status of exactly
        // 1, and any other value becomes false.
        setTruckStatus(truck, truck, truck == 1 || getTruckStatus(truck, truck) == 1);
        setReachLevel(truck, truck, 1);
    }
}

void configure() {
    IssuePatch();
    setTruckSequence();
    if (isOnceFlagSet("isFirstStart"))
        noteLaterStart();
    else
        setUpFirstStart();
    LanguageID = store().getInt("LanguageID");
    DifficultyMode = store().getInt("DifficultyMode");
    // Writing the value back leaves the key present in the store even if it was missing before.
    store().setInt("DifficultyMode", DifficultyMode);
    CreateNewDailyChallange();
    forgetLastRun();
    assets().addSheet("MainScreen-1.plist");
    assets().addSheet("MainScreen-2.plist");
    fillRestaurantRecords();
    clearNegativeBalances();
    payAllThatIsOwed();
}

} // namespace

void InitDefaultConfiguration() {
    if (!std::exchange(DefaultConfigurationOnce, true))
        configure();
    // Runs on every call, also when `configure` is skipped. It ends the hold that
    // `GameApplication::launch` sets on a first start, and must follow the defaults.
    DataSave::releaseLoading();
    store().flush();
}

} // namespace quillan
