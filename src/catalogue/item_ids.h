#pragma once

namespace quillan {

/// Every restaurant numbers its items from the same four ids, without gaps.
inline constexpr int kFirstIngredient = 51;
inline constexpr int kFirstDish = 501;
inline constexpr int kFirstAppliance = 1001;
inline constexpr int kFirstInteriorItem = 11001;

/// An item's level is the upgrade step that it has reached; step 1 is the item itself.
inline constexpr int kTopKitchenStep = 4;
inline constexpr int kTopStorageStep = 3;
inline constexpr int kTopInteriorStep = 3;

/// Consecutive item ids, both ends included: `for (int id : range)`.
struct IdRange {
    int first = 0;
    int last = -1;

    struct Iterator {
        int id;
        constexpr int operator*() const { return id; }
        constexpr void operator++() { ++id; }
        constexpr bool operator==(const Iterator&) const = default;
    };

    constexpr int size() const { return last < first ? 0 : last - first + 1; }
    constexpr bool contains(int id) const { return first <= id && id <= last; }
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {first + size()}; }
};

/// What a level of an appliance or an ingredient brings.
enum UpgradeBenefitCode : int {
    kQuicker = 1000,
    kMoreCoins = 1001,
    kExtraPortion = 1002,
    kSlowerBurn = 1003,
};

/// What the dining room's decoration brings.
enum InteriorBenefitCode : int {
    kExtraCustomers = 20001,
    kCustomerPatience = 20002,
    kTipAmount = 20003,
    kTipTime = 20004,
};

} // namespace quillan
