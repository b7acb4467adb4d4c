/*
 * Keeps the chef's wardrobe in the store: prices, purchases, loans, the worn outfit of each part
 * and the benefit totals. The set-up writes the starting values once. After that the getters read
 * the records, most of them with a limit on what they return, and the setters go through save,
 * which flushes after each write.
 */
#include "records/outfits.h"

#include "engine/format.h"
#include "engine/store.h"
#include "records/once_flags.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

struct PartDefaults {
    int onOffer;
    int firstPrice = 0;
    // Outfit n costs firstPrice + n * priceStep: apron 3 costs 240, earrings 0 cost 100.
    int priceStep = 0;
    int worn = 0;
};

// One row for each OutfitPart, in its order. Fields left out stay 0, so outfit 0 is free in every
// part but the earrings.
constexpr PartDefaults kPartDefaults[kOutfitPartCount] = {
    {.onOffer = 10, .priceStep = 50},
    {.onOffer = 9, .priceStep = 30},
    {.onOffer = 8, .priceStep = 80},
    {.onOffer = 8, .priceStep = 70},
    {.onOffer = 3, .firstPrice = 100, .priceStep = 100, .worn = kNoOutfit},
};

/// More than the best outfits bring together.
constexpr int kLargestBenefit = 250;

std::string priceKey(int part, int outfit) {
    return format("DS_Update_%d_%d", part, outfit);
}

std::string benefitKey(DressUpBenefitCode benefit) {
    return format("DS_Benefit_%d", static_cast<int>(benefit));
}

void save(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}

} // namespace

std::string outfitPurchaseKey(int part, int outfit) {
    return format("DS_Purchase_%d_%d", part, outfit);
}

std::string outfitOneTimeKey(int part, int outfit) {
    return format("DS_OneTime_%d_%d", part, outfit);
}

std::string selectedOutfitKey(int part) {
    return format("DS_Selected_%d", part);
}

void setDressUpConfig() {
    // Later launches stop here; otherwise the loops below would set every purchase back to 0.
    if (!claimOnce("SetupDressupOnce"))
        return;
    for (int part = 0; part < kOutfitPartCount; ++part) {
        const PartDefaults& defaults = kPartDefaults[part];
        // Covers all 21 numbers of a part, also those beyond onOffer.
        for (int outfit = 0; outfit < kOutfitsPerPart; ++outfit) {
            save(priceKey(part, outfit), defaults.firstPrice + defaults.priceStep * outfit);
            setDressUpPurchase(part, outfit, 0);
            setDressUpOneTime(part, outfit, 0);
        }
        setSelectedDressUp(part, defaults.worn);
    }
    for (const DressUpBenefitCode benefit : kDressUpBenefits)
        setDressUpBenefit(benefit, 0);
}

// The part indexes the table directly, so it must lie between 0 and kOutfitPartCount - 1.
int getOutfitCount(int part) {
    return kPartDefaults[part].onOffer;
}

int getDressUpPrice(int part, int outfit) {
    return storedCount(priceKey(part, outfit));
}

bool isOutfitFree(int part, int outfit) {
    return getDressUpPrice(part, outfit) < 1;
}

// A loan does not make an outfit owned.
bool isOutfitOwned(int part, int outfit) {
    return isOutfitFree(part, outfit) || getDressUpPurchase(part, outfit) == 1;
}

int getDressUpPurchase(int part, int outfit) {
    return store().getInt(outfitPurchaseKey(part, outfit));
}

void setDressUpPurchase(int part, int outfit, int bought) {
    save(outfitPurchaseKey(part, outfit), bought);
}

int getDressUpOneTime(int part, int outfit) {
    return store().getInt(outfitOneTimeKey(part, outfit));
}

void setDressUpOneTime(int part, int outfit, int onLoan) {
    save(outfitOneTimeKey(part, outfit), onLoan);
}

int getSelectedDressUp(int part) {
    const int outfit = store().getInt(selectedOutfitKey(part));
    // A stored kNoOutfit fails the range check too and comes back as the part's default, which is
    // -1 for earrings and 0 for the other parts.
    return outfit >= 0 && outfit < getOutfitCount(part) ? outfit : kPartDefaults[part].worn;
}

void setSelectedDressUp(int part, int outfit) {
    save(selectedOutfitKey(part), outfit);
}

int getDressUpBenefit(DressUpBenefitCode benefit) {
    return storedWithin(benefitKey(benefit), 0, kLargestBenefit);
}

void setDressUpBenefit(DressUpBenefitCode benefit, int value) {
    save(benefitKey(benefit), value);
}

} // namespace quillan
