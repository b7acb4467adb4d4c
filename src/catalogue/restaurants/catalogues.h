/*
 * Gives the restaurant files their common parts: upgrade paths to assign to kitchen items, and the
 * declarations of the catalogues themselves. A path has three steps, and each step lists the
 * effects gained together. Being constexpr, the paths can be used inside the files' compile-time
 * tables.
 */
#pragma once

#include "catalogue/restaurant.h"

namespace quillan {

// The upgrade paths that many items share. A burner is a slot on which food can burn.
inline constexpr Upgrades kOnlyQuicker{{kQuicker}, {kQuicker}, {kQuicker}};
inline constexpr Upgrades kOneMoreServing{{kExtraPortion, kQuicker}, {kQuicker}, {kQuicker}};
inline constexpr Upgrades kTwoMoreServings{{kExtraPortion, kQuicker}, {kExtraPortion, kQuicker}, {kQuicker}};
// Only the first step adds a burner; the two after it bring speed and a slower burn together. Food
// that cannot burn gains nothing from the slower burn, so a servings path suits it better.
inline constexpr Upgrades kOneMoreBurner{{kExtraPortion, kQuicker}, {kQuicker, kSlowerBurn}, {kQuicker, kSlowerBurn}};
inline constexpr Upgrades kTwoMoreBurners{
    {kExtraPortion, kQuicker}, {kExtraPortion, kQuicker}, {kQuicker, kSlowerBurn}};
inline constexpr Upgrades kRicherAndQuicker{{kMoreCoins, kQuicker}, {kMoreCoins, kQuicker}, {kMoreCoins, kQuicker}};

// One per file of this folder. The game reaches them by truck number, through `findRestaurant`.
extern const Restaurant kNewYorkCatalogue;
// A defining file must include this header: without the extern declaration, a const object at
// namespace scope stays private to its file and the link fails.
extern const Restaurant kIndiaCatalogue;
extern const Restaurant kDubaiCatalogue;
extern const Restaurant kBerlinCatalogue;
extern const Restaurant kCanadaCatalogue;
extern const Restaurant kSeoulCatalogue;
extern const Restaurant kSingaporeCatalogue;
extern const Restaurant kBangkokCatalogue;
extern const Restaurant kCapeTownCatalogue;
extern const Restaurant kMelbourneCatalogue;
extern const Restaurant kShanghaiCatalogue;
extern const Restaurant kSheffieldCatalogue;
extern const Restaurant kMexicoCatalogue;
extern const Restaurant kEgyptCatalogue;
extern const Restaurant kBrazilCatalogue;
extern const Restaurant kItalyCatalogue;
extern const Restaurant kSpainCatalogue;
extern const Restaurant kFinlandCatalogue;
extern const Restaurant kCambodiaCatalogue;
extern const Restaurant kAfghanistanCatalogue;
extern const Restaurant kIndonesiaCatalogue;
extern const Restaurant kFranceCatalogue;
extern const Restaurant kTurkeyCatalogue;
extern const Restaurant kPolandCatalogue;
extern const Restaurant kArgentinaCatalogue;
extern const Restaurant kVietnamCatalogue;
extern const Restaurant kMauritiusCatalogue;

} // namespace quillan
