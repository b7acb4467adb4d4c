// Which stored keys travel in which cloud document.

#include "catalogue/restaurant.h"
#include "core/data_save.h"
#include "records/achievements.h"
#include "records/boosters.h"
#include "records/items.h"
#include "records/outfits.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

// Outfits 0 to 10 of each part travel; a purchase with a higher number would stay on the device.
constexpr int kOutfitsInCloud = 11;

} // namespace

// The list serves saving, requesting and merging alike: a key that is missing here is neither sent
// nor accepted from an answer.
DataSave::Keys DataSave::GlobalDataEntry() {
    Keys keys;
    for (const Currency currency : kCurrencies)
        keys.push_back(balanceKey(currency));
    keys.insert(keys.end(), {"LanguageID", "DifficultyMode"});
    for (const BoosterId booster : kBoosters)
        keys.push_back(boosterStockKey(booster));
    for (int country = 1; country <= kTruckCount; ++country)
        keys.push_back(countryStatusKey(country));
    // A restaurant goes by one number as country and as truck, hence the same value twice.
    for (int truck = 1; truck <= kTruckCount; ++truck)
        keys.push_back(truckStatusKey(truck, truck));
    for (int part = 0; part < kOutfitPartCount; ++part) {
        // Two keys per outfit make 22 for each part.
        for (int outfit = 0; outfit < kOutfitsInCloud; ++outfit)
            keys.insert(keys.end(), {outfitPurchaseKey(part, outfit), outfitOneTimeKey(part, outfit)});
    }
    for (int part = 0; part < kOutfitPartCount; ++part)
        keys.push_back(selectedOutfitKey(part));
    return keys;
}

// The level, star and achievement keys carry both numbers. Item ids come from the restaurant's own
// catalogue ranges, so the length of the list can differ between restaurants.
DataSave::Keys DataSave::Truck_DataEntry(int country, int truck) {
    const Restaurant& restaurant = restaurantOrFirst(country);

    Keys keys{reachLevelKey(country, truck)};
    for (const IdRange ids :
         {restaurant.dishIds(), restaurant.ingredientIds(), restaurant.applianceIds(), restaurant.interiorIds()}) {
        for (const int id : ids)
            keys.push_back(itemLevelKey(country, truck, id));
    }
    for (int level = 1; level <= kLevelCount; ++level)
        keys.push_back(starsKey(country, truck, level));
    // Achievement ids count from 0, while levels count from 1.
    for (AchievementId id = 0; id < kAchievementSlots; ++id)
        keys.insert(keys.end(),
                    {achievementProgressKey(country, truck, id), achievementClaimedKey(country, truck, id)});
    // Earned coins are stored by truck and level alone, so the country plays no part in these
    // keys.
    for (int level = 1; level <= kLevelCount; ++level)
        keys.push_back(earnedCoinsKey(truck, level));
    return keys;
}

} // namespace quillan
