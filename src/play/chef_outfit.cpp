#include "play/chef_outfit.h"

#include <span>

#include "core/skeleton_slots.h"
#include "engine/format.h"

namespace quillan {
namespace {

/// By part: what the names of its slots contain, followed by the outfit's number from 1.
constexpr const char* kClothes[] = {"Pant", "T-Shirt"};
constexpr const char* kHair[] = {"Hair", "BH", "Cap"};
constexpr const char* kApron[] = {"Apron"};
constexpr const char* kShoes[] = {"Shoes"};
constexpr const char* kEarrings[] = {"Earing"};
constexpr std::span<const char* const> kSlotStems[kOutfitPartCount] = {kClothes, kHair, kApron, kShoes, kEarrings};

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
    for (const char* stem : kSlotStems[part])
        HideSlotSubStr(&chef, stem);
    if (part == kClothesPart && outfit == 0) {
        for (const char* slot : kFirstClothes)
            ShowSlot(&chef, slot);
    } else if (outfit != kNoOutfit) {
        for (const char* stem : kSlotStems[part])
            ShowSlotSubStr(&chef, format("%s%d", stem, outfit + 1));
    }
}

void ShowNeededSlots(Skeleton& chef) {
    for (int part = 0; part < kOutfitPartCount; ++part)
        wearOutfit(chef, part, getSelectedDressUp(part));
}

} // namespace quillan
