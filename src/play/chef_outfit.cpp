/*
 * Dresses the chef by hiding and showing skeleton slots, which are found by parts of their names.
 * Every change goes through `wearOutfit`, which first clears the part, so outfits can be changed
 * in any order.
 */
#include "play/chef_outfit.h"

#include <span>

#include "core/skeleton_slots.h"
#include "engine/format.h"

namespace quillan {
namespace {

/// By part: what the names of its slots contain. Outfits are numbered from 1.
constexpr const char* kClothes[] = {"Pant%d", "T-Shirt%d"};
constexpr const char* kHair[] = {"Hair%d", "BH%d", "Cap%d"};
constexpr const char* kApron[] = {"Apron%d"};
constexpr const char* kShoes[] = {"Shoes%d"};
constexpr const char* kEarrings[] = {"Earing%d"};
// Indexed by part, so the order here must match the part numbers.
constexpr std::span<const char* const> kSlotNames[kOutfitPartCount] = {kClothes, kHair, kApron, kShoes, kEarrings};

/// Named in full, because the tenth set's names contain the first's.
constexpr const char* kFirstClothes[] = {"Pant1", "T-Shirt1", "T-Shirt1_BackSlive", "T-Shirt1_UpSlive"};

} // namespace

void HideAllSlots(Skeleton& chef) {
    for (int part = 0; part < kOutfitPartCount; ++part)
        wearOutfit(chef, part, kNoOutfit);
    for (const char* slot : {"G1", "G2", "For_developer_L", "for_developer_R"})
        HideSlot(&chef, slot);
}

void wearOutfit(Skeleton& chef, int part, int outfit) {
    // The text before the `%` matches the slots of every outfit of the part: "Pant%d" hides
    // whatever contains "Pant".
    for (const std::string_view pattern : kSlotNames[part])
        HideSlotSubStr(&chef, pattern.substr(0, pattern.find('%')));
    if (part == kClothesPart && outfit == 0) {
        for (const char* slot : kFirstClothes)
            ShowSlot(&chef, slot);
    } else if (outfit != kNoOutfit) {
        // Outfits count from 0 and slot names from 1, so clothes 2 shows "Pant3" and "T-Shirt3".
        for (const char* pattern : kSlotNames[part])
            ShowSlotSubStr(&chef, format(pattern, outfit + 1));
    }
}

void ShowNeededSlots(Skeleton& chef) {
    for (int part = 0; part < kOutfitPartCount; ++part)
        wearOutfit(chef, part, getSelectedDressUp(part));
}

} // namespace quillan
