/*
 * Keeps each booster's stock and its choice for the next level in the store, under keys built from
 * the booster's number, and finds its pictures in a table. Stock changes run through addBooster
 * and, like changes of choice, are flushed at once.
 */
#include "records/boosters.h"

#include "engine/format.h"
#include "engine/store.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

struct BoosterPictures {
    const char* normal = "";
    const char* disabled = "";
};

// Rows follow the order of BoosterId, because boosterIndex gives the row number: PatienceBomb is
// 5002, and less 5000 that is row 2.
constexpr BoosterPictures kPictures[] = {
    {"New_PA_BP_AutoServe.png", "New_PA_BP_AutoServe_D.png"},
    {"New_PA_BP_NoBurning.png", "New_PA_BP_NoBurning_D.png"},
    {"New_PA_BP_PatienceBomb.png", "New_PA_BP_PatienceBomb_D.png"},
    {"New_PA_BP_ZeroCookingTime.png", "New_PA_BP_ZeroCookingTime_D.png"},
    {"New_PA_BP_MoreCustomers.png", "New_PA_BP_MoreCustomers_D.png"},
};

BoosterPictures picturesOf(BoosterId booster) {
    const int index = boosterIndex(booster);
    // Ids below 5000 or above 5004 get the default pictures instead of a read outside the table.
    return index >= 0 && index < std::ssize(kPictures) ? kPictures[index] : BoosterPictures{};
}

std::string selectedKey(BoosterId booster) {
    return format("BoosterSelectedFromStartup_%d", static_cast<int>(booster));
}

} // namespace

std::string boosterStockKey(BoosterId booster) {
    return format("Power_Counter_%d", static_cast<int>(booster));
}

int getBooster(BoosterId booster) {
    return storedCount(boosterStockKey(booster));
}

void addBooster(BoosterId booster, int count) {
    // A negative count takes from the stock, which is how decBooster uses it.
    store().setInt(boosterStockKey(booster), getBooster(booster) + count);
    store().flush();
}

void decBooster(BoosterId booster, int count) {
    if (getBooster(booster) > 0)
        addBooster(booster, -count);
}

bool getBoosterSelectedFromStartUp(BoosterId booster) {
    return store().getBool(selectedKey(booster));
}

void setBoosterSelectedFromStartUp(BoosterId booster, bool selected) {
    store().setBool(selectedKey(booster), selected);
    store().flush();
}

void resetAllBoosterSelectedFromStartUp() {
    for (const BoosterId booster : kBoosters)
        setBoosterSelectedFromStartUp(booster, false);
}

std::string getBoosterImage(BoosterId booster) {
    return picturesOf(booster).normal;
}

std::string getBoosterImageDisable(BoosterId booster) {
    return picturesOf(booster).disabled;
}

} // namespace quillan
