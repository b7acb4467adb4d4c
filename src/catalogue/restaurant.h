#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "catalogue/item_ids.h"

namespace quillan {

/// Up to four ids or codes, held in place so that a table of them is a constant.
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<int> values) {
        for (int value : values)
            values_[size_++] = value;
    }

    constexpr const int* begin() const { return values_; }
    constexpr const int* end() const { return values_ + size_; }
    constexpr int size() const { return size_; }
    std::vector<int> toVector() const { return {begin(), end()}; }

private:
    int values_[4] = {};
    int size_ = 0;
};

/// The benefits of levels 2, 3 and 4.
struct Upgrades {
    ShortList level2, level3, level4;
};

inline constexpr Upgrades kIngredientUpgrades{{kMoreCoins}, {kMoreCoins}, {kMoreCoins}};
inline constexpr Upgrades kStorageUpgrades{{kExtraPortion}, {kExtraPortion}, {}};

/// An ingredient or an appliance.
struct KitchenItem {
    int id;
    /// The level at which the item opens. Its upgrade steps follow three levels apart.
    int opensAt;
    const char* name;
    /// Shown on the item's box in the upgrade tabs.
    const char* picture;
    Upgrades upgrades = kIngredientUpgrades;
};

/// A dish in the recipe book. Neighbouring dishes with one group picture share a side button.
struct RecipePage {
    const char* groupPicture = "";
    const char* thumbnail = "";
    const char* panel = "";
    int buttonStyle = 1;
};

/// A dish that customers order, or a half-made one that the chef only carries.
struct Dish {
    int id;
    /// 0: open from the start.
    int opensAt = 0;
    const char* name = "";
    /// The ingredients whose coins the dish earns.
    ShortList recipe;
    /// The appliance or ingredient whose level sets the cook time. Without one the dish takes `fixedCookTime`.
    int cookItem = 0;
    float fixedCookTime = 0;
    /// The base dish under which orders draw this one.
    int variantOf = 0;
    /// Never chosen as the new dish that a level's walk-through teaches.
    bool neverTaught = false;
    /// In the chef's hand, on a storage plate and in an order bubble.
    const char* picture = "";
    /// Left out where the dish cannot burn.
    const char* burntPicture = nullptr;
    /// Played in a loop in the chef's hand and in an order bubble.
    std::span<const char* const> frames;
    /// Points by which an order bubble shows it larger than other dishes.
    float extraSizeInOrder = 0;
    RecipePage page;
};

/// A plainer picture that a dish has until the restaurant has reached a level.
struct EarlyPicture {
    int dish;
    int belowReachLevel;
    const char* picture;
};

/// The picture of what a station hands out, asked for by the station's identity instead of a dish id.
struct StationPicture {
    IdRange identities;
    const char* picture;
    const char* burntPicture = nullptr;
};

struct InteriorItem {
    int id;
    int opensAt;
    const char* name;
    /// Formats that take the level, 1 to 3.
    const char* picture;
    const char* popupPicture;
};

/// The interior items that feed each benefit. Order matters for the tip amount, and an item listed twice counts twice.
struct InteriorGroups {
    ShortList extraCustomers, customerPatience, tipAmount, tipTime;
};

/// Replaces the usual even draw among a base dish and its variants.
struct VariantRule {
    /// The drawn dishes to which the rule applies.
    ShortList keys;
    /// What the order may become, with equal chances per entry.
    std::vector<int> (*candidates)();
};

/// Mends the records that an earlier version of the game stored. It runs while its stored flag is false.
struct DataUpdate {
    enum class Timing {
        /// The first configuration already includes it, and is what sets the flag.
        BeforeItemsOpen,
        /// Runs once, and sets the flag.
        AfterItemsOpen,
    };

    const char* flag;
    Timing timing;
    void (*apply)(int truck);
};

/// The squares that the pictures on the upgrade cards are fitted to.
struct CardPictureSides {
    float food = 130;
    float kitchen = 150;
};

/// All that is fixed about one restaurant's items. Each table is in id order.
struct Restaurant {
    /// Also its country's number.
    int truck;
    const char* code;
    const char* internalName;
    /// The stored flag that says its records have been written.
    const char* configuredFlag;
    /// Sprite sheets in its pack.
    int sheetCount;

    std::span<const KitchenItem> ingredients;
    /// The last one is the storage.
    std::span<const KitchenItem> appliances;
    CardPictureSides cardPictures;
    std::span<const Dish> dishes;
    /// Dishes after this one are never ordered and are not in the recipe book.
    int lastFinalDish;
    /// Dishes after this one are never locked. 0: all are.
    int lastConfiguredDish = 0;
    std::span<const VariantRule> variantRules;
    /// The first that applies is shown.
    std::span<const EarlyPicture> earlyPictures;
    std::span<const StationPicture> stationPictures;

    std::span<const InteriorItem> interior;
    InteriorGroups interiorGroups;
    /// An item's popup shows the level that the next purchase gives instead of the one owned.
    bool popupShowsNextLevel = false;

    /// The coins that a player is expected to earn in each level. Upgrade prices are shares of these.
    std::span<const int> expectedIncome;
    /// Added to the price of each step that opens at level 7 or later.
    int priceSurcharge = 33;
    double priceFactor = 1;
    /// In this many opening levels food takes three times as long to burn, and the goals are far lower.
    int forgivingLevels = 0;
    /// Teaches the game: it has a gentler list of goals, and the combo lesson.
    bool isTutorial = false;
    /// Where other restaurants forbid burnt food, this one draws one of the other two rules.
    bool replacesNoBurningRule = false;

    /// Where the foot of a dish is, relative to the chef's hand, when she carries it without a plate.
    float heldItemHeight = -15;

    std::span<const DataUpdate> dataUpdates;

    IdRange ingredientIds() const { return idsFrom(kFirstIngredient, ingredients); }
    IdRange applianceIds() const { return idsFrom(kFirstAppliance, appliances); }
    IdRange interiorIds() const { return idsFrom(kFirstInteriorItem, interior); }
    /// Every dish: the ones that are opened before each level.
    IdRange dishIds() const { return idsFrom(kFirstDish, dishes); }
    IdRange configuredDishIds() const {
        return lastConfiguredDish ? IdRange{kFirstDish, lastConfiguredDish} : dishIds();
    }
    IdRange finalDishIds() const { return {kFirstDish, lastFinalDish}; }
    int storage() const { return appliances.back().id; }

    /// Null for an id that the restaurant does not have.
    const KitchenItem* findKitchenItem(int id) const;
    const Dish* findDish(int id) const;
    const InteriorItem* findInteriorItem(int id) const;

private:
    static IdRange idsFrom(int first, auto rows) { return {first, first + static_cast<int>(rows.size()) - 1}; }
};

/// All of them, in truck order.
std::span<const Restaurant* const> allRestaurants();
/// Null for a number that is no restaurant's.
const Restaurant* findRestaurant(int truck);
const Restaurant& restaurantOrFirst(int truck);
/// The restaurant of `RunningTruck`, or null.
const Restaurant* runningRestaurant();
/// For the screens that must show something whatever `RunningTruck` holds.
const Restaurant& runningOrFirstRestaurant();
/// A dish of the running restaurant, or null.
const Dish* findRunningDish(int id);

/// A restaurant's internal name; the first one's for a number that is no restaurant's.
const char* getTruckName(int truck);

/// The number of sprite sheets in a restaurant's pack; 0 for a number that is no restaurant's.
int FileForTruck(int truck);

} // namespace quillan
